/*
 * Counts rewarded adverts towards opening the versus modes. The watch button asks for an advert,
 * and the reward event, heard only while the dialog is enabled, leads to unlockMultiplayer. That
 * adds one to the stored count and either redraws the progress or, at the threshold, stores the
 * unlocked status and moves the player on. Count and status share one stored key, so the status
 * has to be tested before the count is read.
 */
#include "modes/versus/MultiplayerUnlockDialogMenu.h"

#include <cmath>
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "menus/MenuManager.h"
#include "modes/versus/AdvertProgress.h"
#include "modes/versus/VersusEntry.h"
#include "platform/log.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using platform::Log;

namespace {

bool unlocked() {
    return GameConstants::getMultiplayerUnlockStatus() == "UnLocked";
}

}  // namespace

// A share of 0.125 gives 12.5 and shows as "12%", while 1 of 3 adverts gives 33.33 and shows as
// "33%".
std::string MultiplayerUnlockDialogMenu::percentText(float share) {
    const float percent = share * 100.0f;
    // A share past any sensible count (or not a number) must not reach the integer conversion.
    if (!std::isfinite(percent) || std::fabs(percent) > 1.0e6f) return "100%";
    return std::to_string(static_cast<long>(std::nearbyint(percent))) + "%";
}

void MultiplayerUnlockDialogMenu::start() {
    if (advertprogress::firstStart(GameConstants::TotalNoOfAdsInMultiplayer(), parts()))
        GameConstants::setMultiplayerUnlockStatus("UnLocked");
}

void MultiplayerUnlockDialogMenu::onEnable() {
    // Paired with the removal in onDisable. The base class calls must stay in both overrides, as
    // they schedule and cancel the pause.
    PluginCallBackManager::multiplayerUnlockRewordComplete_().add(
        this, &MultiplayerUnlockDialogMenu::unlockMultiplayer);
    PausingOfferDialog::onEnable();
    showProgress(unlocked() ? 0 : GameConstants::getMultiplayerUnlockStatusCount());
}

void MultiplayerUnlockDialogMenu::onDisable() {
    PluginCallBackManager::multiplayerUnlockRewordComplete_().remove(this);
    PausingOfferDialog::onDisable();
}

void MultiplayerUnlockDialogMenu::onClickWatchAdButton() {
    // Set before the advert is requested, so the code is already in place when the reward arrives.
    GenericVariables::RewardAdIndex() = kRewardCode;
    if (AdController* ads = AdController::instance())
        ads->ShowAd(AdType::REWARDED);
    else
        Log::error("MultiplayerUnlockDialogMenu: AdController.instance is null; no rewarded advert");
}

void MultiplayerUnlockDialogMenu::onClickCrossButton() {
    resumeAndHide();
}

// With a threshold of 3 and a stored count of 2, the count becomes 3 and the modes unlock. From 0
// it becomes 1, and the dialog stays open with the new progress.
void MultiplayerUnlockDialogMenu::unlockMultiplayer() {
    const float n = GameConstants::TotalNoOfAdsInMultiplayer();
    // Already unlocked (another dialog, the main menu): the key holds the text, not a count to add to.
    int count = 0;
    if (!unlocked()) {
        count = GameConstants::getMultiplayerUnlockStatusCount() + 1;
        GameConstants::setMultiplayerUnlockStatusCount(count);
    }
    // An earlier unlock passes on the first test with the count still 0. A threshold of 1 or less
    // is met by the first advert.
    if (unlocked() || n <= static_cast<float>(count)) {
        GameConstants::setMultiplayerUnlockStatus("UnLocked");
        MenuManager::ChangeTimeScale(1.0f);
        MenuManager* hub = MenuManager::Instance();
        if (!hub) {
            Log::error("MultiplayerUnlockDialogMenu: MenuManager.Instance is null");
        } else if (versusentry::inGameplay()) {
            // Over play there is no picker step: the level is left first, then free kicks are
            // stored and their matchmaking is shown.
            versusentry::leaveLevel(*hub);
            versusentry::storeMode(versusentry::kFreeKicks);
            versusentry::showMatchmaking(*hub, versusentry::kFreeKicks);
        } else if (hub->MultiplayerModeMenu) {
            hub->MultiplayerModeMenu->setActive(true);
        }
        gameObject().setActive(false);
        return;
    }
    Log::debug("Multiplayer Unlock Status Count......." + std::to_string(count));
    Log::debug("Total Number of Ads in Multiplayer......." + std::to_string(n));
    showProgress(count);
    Log::debug("Watch ad count....." + std::to_string(watchAdCount));
}

advertprogress::Parts MultiplayerUnlockDialogMenu::parts() const {
    return {AdSlider.get(), AdImage.get(), WtachAdCounttxt.get()};
}

void MultiplayerUnlockDialogMenu::showProgress(int count) {
    watchAdCount = advertprogress::show(count, GameConstants::TotalNoOfAdsInMultiplayer(), parts());
}
