// The display's buttons: the fireball advert, the rewarded skip-level and free-reward buttons, the delayed
// showing of the menu buttons, the menus they open over play and the development builds' win and lose.
#include <algorithm>
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "levelend/LevelFailManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/time.h"
#include "services/AdController.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/PluginCallBackManager.h"

using platform::Log;

namespace {

// Reward codes. A button's click writes its code to the shared RewardAdIndex through
// askRewardedAdvert, and the matching grant sets the index back to -1. A new rewarded button needs
// its own code and a grant that does the same.
constexpr int kSkipLevelCode = 5;
constexpr int kFireballCode = 6;
constexpr int kFreeRewardCode = 29;
constexpr int kFreeRewardCoins = 500;
// Inclusive limit: the challenges button can still appear with 9 missions completed and stays
// hidden from the tenth on.
constexpr int kMissionsBeforeChallengesGo = 9;

// An unset reference is skipped, so callers may pass fields that were not wired, such as a button
// left out of this build.
void show(const HudManager::ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

// Hidden at once; shown after the wait, with its new-item dot exactly when the dot's setting is 1. The
// references are the display's own fields, and its routines end with it.
platform::Routine showAfter(bool active, const HudManager::ObjectRef& button, float seconds,
                            const HudManager::ObjectRef* dot = nullptr, int (*dotSetting)() = nullptr) {
    // Hiding does not reach an earlier showing that is still waiting. Asked to show at 0 s with a
    // 1 s wait and to hide at 0.5 s, the button still comes up at 1 s.
    if (!active) {
        show(button, false);
        co_return;
    }
    co_await platform::WaitForSeconds{seconds};
    show(button, true);
    // The setting is read after the wait, so a change made meanwhile counts. Any value but 1 also
    // hides a dot left over from before.
    if (dot) show(*dot, dotSetting() == 1);
}

void transition(Event_triggers trigger) {
    AnalyticsManagerSkorvo::Instance().Event_Transitions(trigger, Event_State::Gameplay_Events);
}

// The code is written before the advert is asked for, so it is already in place when the result
// comes back.
void askRewardedAdvert(int code) {
    GenericVariables::RewardAdIndex() = code;
    if (AdController* ads = AdController::instance())
        ads->ShowAd(AdType::REWARDED);
    else
        Log::error("HudManager: AdController.instance is null; no rewarded advert");
}

bool isTrophyLevel(int level) {
    const auto& list = GameConstants::TrophiesLevelList;
    return std::find(list.begin(), list.end(), level) != list.end();
}

}  // namespace

// ---- Reward subscriptions -------------------------------------------------------------------------------

void HudManager::onEnable() {
    // Grants reach the display between onEnable and onDisable. Each add here needs a remove with
    // the same method there, or a disabled display would go on receiving rewards.
    PluginCallBackManager::SkipLevelRewardAdCompleteInGameplay_().add(this, &HudManager::giveRewardSkipLevel);
    PluginCallBackManager::FireballRewardAdComplete_().add(this, &HudManager::giveRewardFireball);
    PluginCallBackManager::FlyingFreeReward_().add(this, &HudManager::giveFlyingFreeReward);
}

void HudManager::onDisable() {
    PluginCallBackManager::SkipLevelRewardAdCompleteInGameplay_().remove(this,
                                                                         &HudManager::giveRewardSkipLevel);
    PluginCallBackManager::FireballRewardAdComplete_().remove(this, &HudManager::giveRewardFireball);
    PluginCallBackManager::FlyingFreeReward_().remove(this, &HudManager::giveFlyingFreeReward);
}

// ---- Rewarded buttons -----------------------------------------------------------------------------------

void HudManager::EnableDisableFireball_AdButton(bool active) {
    startRoutine(DelayOnClickFireballButton(active));
}

void HudManager::OnClickSkipLevelButton() {
    transition(Event_triggers::SkipLevel_GameplayButton_Clicked);
    askRewardedAdvert(kSkipLevelCode);
}

void HudManager::OnClickFireballButton() {
    transition(Event_triggers::FireballExtra_GameplayButton_Clicked);
    askRewardedAdvert(kFireballCode);
}

void HudManager::OnClickFreeRewardButton() {
    transition(Event_triggers::FlyingFreeReward_GameplayButton_Clicked);
    askRewardedAdvert(kFreeRewardCode);
}

void HudManager::giveRewardSkipLevel() {
    startRoutine(SkipLevelReward());
}

// Puts the game back to normal speed, clears the reward code and marks the skip as watched before
// it waits. The progress changes and the return to the level menu follow a second later.
platform::Routine HudManager::SkipLevelReward() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    MenuManager::ChangeTimeScale(1.0f);
    GenericVariables::RewardAdIndex() = -1;
    LevelFailManager::SkipLevelAdWatched() = true;
    co_await platform::WaitForSeconds{1.0f};
    // The trophy test runs before UnlockNextLevel, on the progress as it stood before the skip.
    // Say level 10 is a trophy level: with 10 levels passed it counts, with 14 passed it is a
    // replay and adds nothing.
    const int level = GameConstants::GetLevelNumber();
    // A trophy level skipped at the frontier counts its trophy, as winning it would.
    if (isTrophyLevel(level) && level == GenericVariables::getTotalLevelsPassed()) {
        GameConstants::SetTrophyUnlockedNumber(GameConstants::GetTrophyUnlockedNumber() + 1);
        GameConstants::SetSeasonCompleted("Yes");
    }
    // The unlock and the return to the menu do not depend on each other. If one manager is absent
    // its error is logged and the other step still runs.
    if (GamePlayManager* gpm = GamePlayManager::instance())
        gpm->UnlockNextLevel();
    else
        Log::error("HudManager.SkipLevelReward: GamePlayManager.instance is null");
    if (MenuManager* hub = MenuManager::Instance())
        hub->levelSuccessTakeToLevelMenu();
    else
        Log::error("HudManager.SkipLevelReward: MenuManager.Instance is null");
}

void HudManager::giveRewardFireball() {
    startRoutine(FireballReward());
}

// The index is cleared before the wait, the fireball is added after it, and UpdateFireballs comes
// last so that it works from the new count.
platform::Routine HudManager::FireballReward() {
    MenuManager::ChangeTimeScale(1.0f);
    GenericVariables::RewardAdIndex() = -1;
    co_await platform::WaitForSeconds{1.0f};
    GenericVariables::AddFire(1);
    UpdateFireballs();
}

void HudManager::giveFlyingFreeReward() {
    // The code goes back as with every other grant, so no later advert pays the bubble again.
    GenericVariables::RewardAdIndex() = -1;
    // Paid on the spot, without the routine and the one-second wait of the other two grants.
    GenericVariables::AddCoins(kFreeRewardCoins);
    show(flyingFreeRewardButton, false);
}

// ---- Delayed showing ------------------------------------------------------------------------------------

void HudManager::EnableDisableCustomizeButton(bool active) {
    startRoutine(DelayEnableDisableCustomizeButton(active));
}

platform::Routine HudManager::DelayEnableDisableCustomizeButton(bool active) {
    // A plain function that passes on showAfter's routine. A co_await added here would not compile
    // beside this return; put further steps into showAfter or turn the whole body into a
    // coroutine.
    return showAfter(active, CustomizeButton, 1.0f, &CustomizeButton_Notificaiton,
                     &GameConstants::GetNewNotification_CustomizationButton_InGamePlay);
}

void HudManager::EnableDisableMultiplayerButton(bool active) {
    startRoutine(DelayEnableDisableMultiplayerButton(active));
}

platform::Routine HudManager::DelayEnableDisableMultiplayerButton(bool active) {
    // Waits 2 s, so when both are asked for together this button comes up a second after the
    // customise button.
    return showAfter(active, MultiplayerButton, 2.0f, &MultiplayerButton_Notificaiton,
                     &GameConstants::GetNewNotification_MultiplayerButton_inGameplay);
}

void HudManager::EnableDisableChallengesButton(bool active) {
    startRoutine(DelayEnableDisableChallengesButton(active));
}

// Does not use showAfter: here hiding waits the second too, and the mission count is read after
// the wait, so a mission completed in that second is counted.
platform::Routine HudManager::DelayEnableDisableChallengesButton(bool active) {
    co_await platform::WaitForSeconds{1.0f};
    show(ChallengesButton,
         active && GameConstants::GetTotalMissionsCompleted() <= kMissionsBeforeChallengesGo);
}

void HudManager::EnableDisableFreeFlyingRewardButton(bool active) {
    startRoutine(DelayEnableDisableFreeFlyingRewardButton(active));
}

platform::Routine HudManager::DelayEnableDisableFreeFlyingRewardButton(bool active) {
    // No dot is passed, so the dot's setting is never asked for.
    return showAfter(active, flyingFreeRewardButton, 1.0f);
}

// ---- Menus over play ------------------------------------------------------------------------------------

void HudManager::OnClickMultiplayerButton() {
    // The other buttons are switched off first, so a second press cannot open another menu over
    // the dialog.
    InterectableOnOffOnscreenButtons(false);
    transition(Event_triggers::MultplayerPenalty_GameplayButton_Clicked);
    // Play stands still behind the dialog. This handler does not start it again; whatever closes
    // the dialog has to restore the time scale and the buttons.
    MenuManager::ChangeTimeScale(0.0f);
    if (MenuManager* hub = MenuManager::Instance())
        show(hub->UIMultiplayerOfferDialog, true);
    else
        Log::error("HudManager.OnClickMultiplayerButton: MenuManager.Instance is null");
    // Opening the offer uses up its dot. With the setting at 0, the next delayed showing of the
    // button leaves the dot hidden.
    if (GameConstants::GetNewNotification_MultiplayerButton_inGameplay() == 1) {
        GameConstants::SetNewNotification_MultiplayerButton_inGameplay(0);
        show(MultiplayerButton_Notificaiton, false);
    }
}

void HudManager::OnClickChallengesButton() {
    // Leaves the time scale alone, unlike the versus button; the hub alone is told to open the
    // dialog.
    InterectableOnOffOnscreenButtons(false);
    if (MenuManager* hub = MenuManager::Instance())
        hub->EnableChallengesOfferDialog(true);
    else
        Log::error("HudManager.OnClickChallengesButton: MenuManager.Instance is null");
}

void HudManager::OcClickInAppMenuButton() {
    if (MenuManager* hub = MenuManager::Instance())
        hub->EnableInAppMenu();
    else
        Log::error("HudManager.OcClickInAppMenuButton: MenuManager.Instance is null");
}

// ---- Development builds ---------------------------------------------------------------------------------

#if TOPBIN_DEV_TOOLS
void HudManager::OnClickWinLevelTestButton() {
    GamePlayManager* gpm = GamePlayManager::instance();
    if (!gpm) {
        Log::error("HudManager.OnClickWinLevelTestButton: GamePlayManager.instance is null");
        return;
    }
    // Set after the manager check, so the flag is not left standing when no win can be started,
    // and before LevelComplete, so it can already be read during that call.
    TestingWinButtonPressedBool() = true;
    gpm->LevelComplete(gpm->WaitGameWon);
}

void HudManager::OnClickLoseLevelTestButton() {
    GamePlayManager* gpm = GamePlayManager::instance();
    if (!gpm) {
        Log::error("HudManager.OnClickLoseLevelTestButton: GamePlayManager.instance is null");
        return;
    }
    gpm->LevelFailed(gpm->WaitGameLost);
}
#endif
