/*
 * Connects the advert controller's notifications to what the player gets. While enabled, the
 * manager listens for three of them, and the answer methods pass them on only if it is the
 * published instance. A finished advert leads to GaveReward, which reads the pending code and
 * raises the matching session event, or calls the gift panel for code 32. The other two open
 * dialogs.
 */
#include "services/PluginCallBackManager.h"

#include <exception>
#include <iterator>
#include <string>

#include "data/GenericVariables.h"
#include "levelplay/InGameGiftRewardHandler.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"

using platform::Log;

// The result is not used: a later copy stays alive, and the instance tests in the answer methods
// keep it silent.
void PluginCallBackManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

// The table holds pointers to members, not events, so it can be static while sessionPart supplies
// the current session's object. The position in the list is the reward code, so an entry must
// never be moved; RewardNotEnoughCoins_ stands at both 10 and 16.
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
    // Catches an added or lost entry, but not two that were swapped.
    static_assert(std::size(events) == 32);
    // Code 32 falls outside the table and gives null here; GaveReward handles it separately.
    if (code < 0 || code >= static_cast<int>(std::size(events))) return nullptr;
    return &(sessionPart<SessionState>().*events[code]);
}

void PluginCallBackManager::onEnable() {
    AdController::gaveRewardMethod().add(this, &PluginCallBackManager::answerGaveReward);
    AdController::noRewardedVideoMethod().add(this, &PluginCallBackManager::answerNoRewardedVideo);
    AdController::reviewDialogMethod().add(this, &PluginCallBackManager::answerReviewDialog);
}

void PluginCallBackManager::onDisable() {
    AdController::gaveRewardMethod().remove(this, &PluginCallBackManager::answerGaveReward);
    AdController::noRewardedVideoMethod().remove(this, &PluginCallBackManager::answerNoRewardedVideo);
    AdController::reviewDialogMethod().remove(this, &PluginCallBackManager::answerReviewDialog);
}

void PluginCallBackManager::answerGaveReward() {
    if (instance() == this) GaveReward();
}
void PluginCallBackManager::answerNoRewardedVideo() {
    if (instance() == this) NoRewardedVideo();
}
void PluginCallBackManager::answerReviewDialog() {
    if (instance() == this) promptReviewDialog();
}

void PluginCallBackManager::GaveReward() {
    // Read once and captured by the logger, so errors name this reward even if a handler changes
    // the pending code.
    const int code = GenericVariables::RewardAdIndex();
    Log::debug("GaveReward called. RewardAdIndex = " + std::to_string(code));
    auto failed = [code](std::string_view what) {
        Log::error("Exception in GaveReward for RewardAdIndex = " + std::to_string(code) + " | " +
                   std::string(what));
    };
    if (RewardEvent* event = EventFor(code)) {
        // Nobody offered this reward: nothing may be granted.
        if (!event->hasSubscribersBesides(AnalyticsCallingManager::Instance())) {
            failed("the reward event has no subscriber");
            return;
        }
        // Announced before the grant runs, so listeners hear the code even if a handler then
        // fails.
        RewardDispatched().raise(code);
        event->raiseGuarded(failed);
    } else if (code == 32) {
        InGameGiftRewardHandler* gift = InGameGiftRewardHandler::Instance();
        // Checked before the dispatch is raised, so a missing panel never announces a reward.
        if (!gift) {
            Log::error("InGameGiftRewardHandler.Instance is null");
            return;
        }
        RewardDispatched().raise(code);
        try {
            gift->OnClickGetNowButton();
        } catch (const std::exception& e) {
            failed(e.what());
        }
    } else {
        Log::error("Unhandled RewardAdIndex: " + std::to_string(code));
    }
}

void PluginCallBackManager::NoRewardedVideo() {
    Log::debug("No Rewards");
    MenuManager* hub = MenuManager::Instance();
    platform::GameObject* dialog = hub ? hub->NoRewardAdDialog.get() : nullptr;
    if (!dialog) {
        Log::warning("PluginCallBackManager.NoRewardedVideo: the hub has no NoRewardAdDialog to show");
        return;
    }
    // Activating the object enables its NoRewardAd component, which stops time during gameplay.
    dialog->setActive(true);
}

void PluginCallBackManager::promptReviewDialog() {
    Log::debug("Rate event called");
    // If the template cannot be loaded, no dialog opens and nothing more is logged.
    if (platform::GameObject* dialog =
            platform::Resources::load<platform::GameObject>("NativeAndroidRateDialogMenuVimbly"))
        platform::instantiate(*dialog);
}

void PluginCallBackManager::LoadScene() {
    Log::debug("Scene Loading");
    // The next scene is picked by index: from scene 2 it goes to scene 3.
    platform::SceneLoader::loadSceneAsync(platform::SceneLoader::activeSceneIndex() + 1);
}
