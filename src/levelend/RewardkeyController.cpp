#include "levelend/RewardkeyController.h"

#include "data/GameConstants.h"
#include "levelplay/HudManager.h"
#include "platform/log.h"
#include "platform/objects.h"

void RewardkeyController::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void RewardkeyController::KeyPositionSetter() {}

void RewardkeyController::KeyCollected() {
    // A level holds one key: touching it again before it is gone must not count twice.
    if (chestBoxState == KeyCollectState::collected) {
        platform::Log::debug("RewardkeyController.KeyCollected: key already collected");
        return;
    }
    KeysCollected = GameConstants::GetCollectedRewardKeys();
    GameConstants::SetCollectedRewardKeys(KeysCollected + 1);
    chestBoxState = KeyCollectState::collected;
    if (HudManager* hud = HudManager::instance()) hud->UpdateKeyCollection();
    platform::destroy(RewardkeyInstance);
}
