#include "services/PluginCallBackManager.h"

#include <exception>
#include <iterator>
#include <stdexcept>
#include <string>

#include "data/GenericVariables.h"
#include "platform/log.h"

using platform::Log;

void PluginCallBackManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

PluginCallBackManager::RewardEvent* PluginCallBackManager::EventFor(int code) {
    // One table for every session: members of the session state by reward code.
    static constexpr RewardEvent SessionState::*events[] = {
        &SessionState::fireRewardAdComplete_,
        &SessionState::Score2xRewardAdComplete_,
        &SessionState::SkipLevelRewardAdComplete_,
        &SessionState::ContinueRewardAdComplete_,
        &SessionState::CostumeRewardAdComplete_,
        &SessionState::SkipLevelRewardAdCompleteInGameplay_,
        &SessionState::FireballRewardAdComplete_,
        &SessionState::CustomizationUnlockRewardAdComplete_,
        &SessionState::ChestBoxKeys3xRewardAdComplete_,
        &SessionState::RewardKickRewardAdComplete_,
        &SessionState::RewardNotEnoughCoins_,
        &SessionState::FortuneWheelRewardAdComplete_,
        &SessionState::CoinsRewardAdComplete_,
        &SessionState::DiamondsRewardAdComplete_,
        &SessionState::CoinsRewardAdComplete2_,
        &SessionState::DiamondsRewardAdComplete2_,
        &SessionState::RewardNotEnoughCoins_,
        &SessionState::RewardNotEnoughDiamonds_,
        &SessionState::InGameFootballRewardAdComplete_,
        &SessionState::KitRewardAdComplete_,
        &SessionState::worldCupUnlockRewordComplete_,
        &SessionState::WorldCupRematchRewordComplete_,
        &SessionState::multiplayerUnlockRewordComplete_,
        &SessionState::OfflineEarningClaim2x_,
        &SessionState::CoinRewardClaim2x_,
        &SessionState::NewUserReward_,
        &SessionState::MultiplierReward_,
        &SessionState::ChampionsLeagueUnlockRewordComplete_,
        &SessionState::WomensLeagueUnlockRewordComplete_,
        &SessionState::FlyingFreeReward_,
        &SessionState::InGameGift_,
        &SessionState::freeCoinsReward_,
    };
    static_assert(std::size(events) == 32);
    if (code < 0 || code >= static_cast<int>(std::size(events))) return nullptr;
    return &(sessionPart<SessionState>().*events[code]);
}

void PluginCallBackManager::GaveReward() {
    const int code = GenericVariables::RewardAdIndex();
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
