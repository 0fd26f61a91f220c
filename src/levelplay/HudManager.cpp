#include "levelplay/HudManager.h"

#include "platform/objects.h"

void HudManager::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}

void HudManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void HudManager::UpdateDistance() {}
