/*
 * Places one collectible key in a level when the rules call for it, moves it about and books its
 * collection. KeyForLevelStart resets the state for each level, and chestBoxState then stops both
 * moving and counting once the key is taken.
 */
#include "levelend/RewardkeyController.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelplay/HudManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/transform.h"

namespace {

constexpr float kKeyDepth = -0.5f;

void updateHudKeys() {
    if (HudManager* hud = HudManager::instance()) hud->UpdateKeyCollection();
}

}  // namespace

void RewardkeyController::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void RewardkeyController::start() {
    KeyForLevelStart();
}

void RewardkeyController::KeyForLevelStart() {
    // Removed before any early return, so a leftover key cannot survive into a level that has
    // none.
    if (RewardkeyInstance) platform::destroy(*RewardkeyInstance);
    RewardkeyInstance = nullptr;
    if (GameConstants::CurrentGameMode() != GameMode::Classic) return;
    const int level = GameConstants::GetLevelNumber();
    const int held = GameConstants::GetCollectedRewardKeys();
    const bool frontier = level > 3 && level == GenericVariables::getTotalLevelsPassed();
    // Level 6 with 6 levels passed and two keys held gets a key; level 7 fails the even test
    // below, and level 4 replayed with 6 passed is not the frontier. Level 0 skips the frontier
    // rule.
    const bool due = held != kKeysForChest && (frontier || level == 0);
    // Ahead of the return, so the display is refreshed on Classic levels without a key too.
    updateHudKeys();
    if (!due || level % 2 != 0) return;
    chestBoxState = KeyCollectState::uncollected;
    if (!Rewardkey) {
        platform::Log::error("RewardkeyController: Rewardkey is null");
        return;
    }
    RewardkeyInstance = &platform::instantiate(*Rewardkey);
    RewardkeyInstance->setActive(true);
    KeyPositionSetter();
    KeyChanged().raise("spawn", held);
}

void RewardkeyController::KeyPositionSetter() {
    if (chestBoxState == KeyCollectState::collected || !RewardkeyInstance || PositionPoints.empty()) return;
    const auto& spot = PositionPoints[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<int>(PositionPoints.size())))];
    if (!spot) return;
    const glm::vec3 p = spot->transform().localPosition();
    // Only x and y come from the spot; the depth is fixed.
    RewardkeyInstance->transform().setLocalPosition(glm::vec3(p.x, p.y, kKeyDepth));
}

void RewardkeyController::KeyCollected() {
    // A level holds one key: touching it again before it is gone must not count twice.
    if (chestBoxState == KeyCollectState::collected) {
        platform::Log::debug("RewardkeyController.KeyCollected: key already collected");
        return;
    }
    KeysCollected = GameConstants::GetCollectedRewardKeys();
    GameConstants::SetCollectedRewardKeys(KeysCollected + 1);
    chestBoxState = KeyCollectState::collected;
    updateHudKeys();
    platform::destroy(RewardkeyInstance);
    KeyChanged().raise("collect", KeysCollected + 1);
}
