#include "services/PluginCallBackManager.h"

#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>

#include "data/GenericVariables.h"
#include "platform/log.h"

using platform::Log;

void PluginCallBackManager::awake() {
    if (!instance) instance = this;
}

void PluginCallBackManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

PluginCallBackManager::RewardEvent* PluginCallBackManager::EventFor(int code) {
    static RewardEvent* const events[] = {
        &fireRewardAdComplete_,
        &Score2xRewardAdComplete_,
        &SkipLevelRewardAdComplete_,
        &ContinueRewardAdComplete_,
        &CostumeRewardAdComplete_,
        &SkipLevelRewardAdCompleteInGameplay_,
        &FireballRewardAdComplete_,
        &CustomizationUnlockRewardAdComplete_,
        &ChestBoxKeys3xRewardAdComplete_,
        &RewardKickRewardAdComplete_,
        &RewardNotEnoughCoins_,
        &FortuneWheelRewardAdComplete_,
        &CoinsRewardAdComplete_,
        &DiamondsRewardAdComplete_,
        &CoinsRewardAdComplete2_,
        &DiamondsRewardAdComplete2_,
        &RewardNotEnoughCoins_,
        &RewardNotEnoughDiamonds_,
        &InGameFootballRewardAdComplete_,
        &KitRewardAdComplete_,
        &worldCupUnlockRewordComplete_,
        &WorldCupRematchRewordComplete_,
        &multiplayerUnlockRewordComplete_,
        &OfflineEarningClaim2x_,
        &CoinRewardClaim2x_,
        &NewUserReward_,
        &MultiplierReward_,
        &ChampionsLeagueUnlockRewordComplete_,
        &WomensLeagueUnlockRewordComplete_,
        &FlyingFreeReward_,
        &InGameGift_,
        &freeCoinsReward_,
    };
    static_assert(std::size(events) == 32);
    if (code < 0 || code >= static_cast<int>(std::size(events))) return nullptr;
    return events[code];
}

void PluginCallBackManager::GaveReward() {
    const int code = GenericVariables::RewardAdIndex;
    Log::debug("GaveReward called. RewardAdIndex = " + std::to_string(code));
    try {
        if (RewardEvent* event = EventFor(code)) {
            // Nobody offered this reward: nothing may be granted.
            if (!event->hasSubscribers()) throw std::runtime_error("the reward event has no subscriber");
            event->raise();
        } else if (code == 32) {
            // The in-play gift panel claims the gift itself, and there is none to ask.
            Log::error("InGameGiftRewardHandler.Instance is null");
        } else {
            Log::error("Unhandled RewardAdIndex: " + std::to_string(code));
        }
    } catch (const std::exception& e) {
        Log::error("Exception in GaveReward for RewardAdIndex = " + std::to_string(code) + " | " + e.what());
    }
}
