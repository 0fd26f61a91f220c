#include "levelplay/GamePlayManager.h"

#include "platform/objects.h"

void GamePlayManager::awake() {
    if (sInstance && sInstance != this) {
        platform::destroy(gameObject());
        return;
    }
    sInstance = this;
}

void GamePlayManager::onDestroy() {
    if (sInstance == this) sInstance = nullptr;
}
