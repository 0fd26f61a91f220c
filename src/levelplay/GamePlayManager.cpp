#include "levelplay/GamePlayManager.h"

#include "platform/objects.h"

GamePlayManager::~GamePlayManager() {
    if (sInstance == this) sInstance = nullptr;
}

void GamePlayManager::awake() {
    if (sInstance && sInstance != this) {
        platform::destroy(gameObject());
        return;
    }
    sInstance = this;
}

void GamePlayManager::restoreGKDifficulty() {
    // The keeper's difficulty levels come with the level set-up.
}
