/*
 * Ties one shared flag, a plain value without a count, to this component's enabled state.
 */
#include "levelplay/SetIdleAdsCutscene.h"

#include "data/GameConstants.h"

void SetIdleAdsCutscene::onEnable() {
    GameConstants::isCutScene() = true;
}

void SetIdleAdsCutscene::onDisable() {
    GameConstants::isCutScene() = false;
}
