#include "levelplay/LevelStartCutscenesManager.h"

void LevelStartCutscenesManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void LevelStartCutscenesManager::ReplayLevelStartCutscenes() {}
