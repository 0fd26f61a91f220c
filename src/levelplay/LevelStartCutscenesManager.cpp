#include "levelplay/LevelStartCutscenesManager.h"

void LevelStartCutscenesManager::awake() {
    if (!Instance) Instance = this;
}

void LevelStartCutscenesManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelStartCutscenesManager::ReplayLevelStartCutscenes() {}
