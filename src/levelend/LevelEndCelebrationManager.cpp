#include "levelend/LevelEndCelebrationManager.h"

void LevelEndCelebrationManager::awake() {
    if (!instance) instance = this;
}

void LevelEndCelebrationManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelEndCelebrationManager::DisableLevelEnd() {}
