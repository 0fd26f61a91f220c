// The hub's steps at the end of a level and on entering a mode: the summary and its unlock, the end
// panels, the retries in place, the display resets of missions and reward kicks, the practice start, the
// tournament tree and the delayed menu openings.
#include <algorithm>
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "data/Screens.h"
#include "kick/CameraManager.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelend/RewardShotEndMenu.h"
#include "levelend/RewardedTimeManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/CustomisationItemToBuy.h"
#include "menus/CustomizationScript.h"
#include "menus/HubSteps.h"
#include "menus/LevelButtonsController.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/UIAnimations.h"
#include "modes/cups/MissionMenuScript.h"
#include "modes/cups/TournamentHandler.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/FirebaseDataFetcher.h"

using platform::Log;
using namespace hubsteps;

namespace {

void header0(MenuManager& hub, bool shown) {
    setShownAt(hub.headers, 0, shown);
}

// A linear search; an empty list means no level counts as a bonus level.
bool inBonusList(int level) {
    const auto& list = GameConstants::BonusLevelList;
    return std::find(list.begin(), list.end(), level) != list.end();
}

void showLabel(const platform::Ref<platform::ui::Text>& text, bool shown) {
    if (text) text->gameObject().setActive(shown);
}

// Keys panel shown when the first collected-key image is.
void keysPanelByFirstKey(HudManager& hud) {
    // This can only switch the panel on. With no key image shown the panel keeps the state it had.
    if (!hud.KeysCollectedArray.empty() && isShown(hud.KeysCollectedArray[0])) setShown(hud.KeysPanel, true);
}

// Puts ball, camera and keeper back for a new kick. Each is optional, so one that is absent does
// not stop the others from being reset.
void resetKickCore() {
    if (Shoot* shoot = Shoot::share()) shoot->reset();
    if (CameraManager* camera = CameraManager::share()) camera->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
}

// A reload already in progress is left to run, so callers may ask after every energy check.
void startEnergyReloadUnlessRunning() {
    if (RewardedTimeManager* timers = RewardedTimeManager::instance();
        timers && !timers->ReloadEnengyTimerInProgress)
        timers->EnergyConsumedReloadEnergy();
}

void writeCoins(const platform::Ref<platform::ui::Text>& text, int coins) {
    if (text) text->setText(std::to_string(coins));
}

}  // namespace

// ---- The summary ----------------------------------------------------------------------------------------

platform::Routine MenuManager::ActiveLevelSuccessPanel(int Coins) {
    // Touch and header go off at once, while the summary, the unlock and the ad request wait for
    // the delay below.
    kickTouchOff();
    header0(*this, false);
    if (CustomizationScript* looks = CustomizationScript::instance()) {
        Log::debug(std::string("NewCelebrationBought ") + (looks->NewCelebrationBought ? "True" : "False"));
        looks->NewCelebrationBought = false;
    }

    // The number is read once, before the wait. The bonus test and the ad step therefore judge the
    // level that just ended, even if the unlock changes the current number.
    const int level = GameConstants::GetLevelNumber();
    const int fastLimit = remoteInt(remoteIndex::kFastLevelEndLimit);
    const bool fastEnd = remoteBool(remoteIndex::kFastLevelEnd);
    // Both conditions must hold for the short wait. With a limit of 20 and the switch on, level 12
    // waits 0.5 s and level 20 waits 2 s; with the switch off both wait 2 s.
    co_await platform::WaitForSeconds{level < fastLimit && fastEnd ? 0.5f : 2.0f};

    ShowPopUp(screens::LevelComplete);
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance()) writeCoins(summary->CoinsText, Coins);

    if (GamePlayManager* gpm = GamePlayManager::instance()) {
        // The remote switch and the list must agree. A level in the list is treated as an ordinary
        // one while the switch is off.
        gpm->BonusLevel = remoteBool(remoteIndex::kBonusLevels) && inBonusList(level);
        gpm->isRewardLevel = false;
        // A bonus level does not open the next level from here.
        if (!gpm->BonusLevel) gpm->UnlockNextLevel();
        // Cleared before the in-app step below, so EnableInAppMenu takes its untimed path and
        // leaves TimerLevelCheck alone.
        gpm->timerbool = false;
    } else {
        Log::error("MenuManager.ActiveLevelSuccessPanel: GamePlayManager.instance is null");
    }
    EnableInAppMenuForLevelEnd();

    // With a limit of 20 this covers levels 5 to 19. Levels below 5 get the short wait but no ad
    // request from this step.
    if (fastEnd && level >= 5 && level < fastLimit) {
        Log::debug("==>. ShowAdDiretcly");
        requestInterstitial();
    }
}

// Unlike the success panel this opens without a wait, which is why a close-all may still be
// pending when it runs.
void MenuManager::ActiveLevelFailPanel() {
    header0(*this, false);
    // A skipped staging opens the panel before the close-all it asked for has run; that must not close it.
    CancelPendingDisableAllAndCleanupNow();
    ShowPopUp(screens::LevelFail);
    kickTouchOff();
}

// ---- The fail panel's retry -----------------------------------------------------------------------------

void MenuManager::LevelFailedRestartGame() {
    // The banner and the restart count come before the energy check, so a press that cannot be
    // paid for is counted too.
    if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER);
    ++GameConstants::NumberOfRestarts();

    GamePlayManager* gpm = GamePlayManager::instance();
    HudManager* hud = HudManager::instance();
    // Paying one energy is the gate for the whole retry. If it fails, the level state stays as it
    // is and only the two steps after this block run.
    if (GenericVariables::RemoveEnergy(1)) {
        if (gpm) gpm->LevelRestart = true;
        if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
            staging->DisableLevelEnd();
        CancelPendingDisableAllAndCleanupNow();
        ChangeTimeScale(1.0f);
        if (gpm) gpm->LevelEndBool = false;

        const int level = GameConstants::GetLevelNumber();
        // Read before the bonus branch sets the number to 0, so type still describes the level
        // being retried.
        const int type = GameConstants::Mode();
        if (level >= 3 && GameConstants::CurrentGameMode() != GameMode::PracticeMode) {
            if (hud) {
                setShown(hud->CustomizeButton, true);
                setShown(hud->InAppsButton, true);
            }
            if (CustomisationItemToBuy* quickBuy = CustomisationItemToBuy::Instance())
                quickBuy->EnableQuickBuyItemButton();
            if (hud) {
                // One of the two buttons is shown, never both. Level 7 with 4 missions completed
                // gets challenges; level 8, or level 7 with 10 completed, gets multiplayer.
                const bool challenges = level % 2 == 1 && GameConstants::GetTotalMissionsCompleted() < 10;
                setShown(hud->MultiplayerButton, !challenges);
                setShown(hud->ChallengesButton, challenges);
            }
        }
        const bool bonus = type == GameConstants::kBonusLevelType;
        // The number stays 0 through the load, the details, the HUD and the analytics below, and
        // is put back to the played level only at the end of the retry.
        if (bonus) {
            GameConstants::SetLevelNumber(0);
            LoadLevel();
        }
        if (gpm) {
            gpm->LevelDetailsSetter();
            gpm->ResetScore();
        }
        if (hud && type == GameConstants::kOnScreenTextLevelType) hud->EnableLevelDetailOnscreenTexts();
        // A tournament level draws its own HUD, so the score, stars, target panel and kick count
        // are refreshed only for the other types. The tournament is started before its draw, the
        // same order as in delayLoadLevel.
        if (type == GameConstants::kTournamentLevelType) {
            if (TournamentHandler* tournament = TournamentHandler::instance()) {
                tournament->OnTournamentStart();
                tournament->DrawHappened();
            }
            if (hud) {
                keysPanelByFirstKey(*hud);
                hud->TournamentHudEnabler();
            }
        } else if (hud) {
            hud->updateScore();
            hud->StarsHudDisplayReset();
            setShown(hud->TargetScoringPanel, true);
            keysPanelByFirstKey(*hud);
            hud->UpdateKickRemaining("Increment");
        }
        if (hud) {
            hud->FireButtonEnableDisableInGamePlay();
            showLabel(hud->DistanceText, true);
        }
        // Raises the loading screen, which StopLoading takes down again after about two seconds.
        // The resets that follow happen behind it.
        Loading(true);
        resetKickCore();
        if (hud) {
            // The two test buttons follow the licence check on every retry, so they are hidden
            // again when it says no.
            const bool testing = AdConstants::isTestingLicenseAvailable();
            setShown(hud->WinLevelButton, testing);
            setShown(hud->LoseLevelButton, testing);
        }
        // These flags are static and outlive an attempt, so both are cleared before the new one
        // begins.
        HudManager::TestingWinButtonPressedBool() = false;
        HudManager::TestingLoseButtonPressedBool() = false;
        if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
            analytics->AnalyticsCallingLevelRestart();
        // The bonus level is played under the number of the level won before it; its summary moves on
        // from that number. Its reload announced the attempt already.
        if (bonus)
            GameConstants::SetLevelNumber(GameConstants::LevelNumberPlayed());
        else if (gpm)
            gpm->announceLevelStart();
    }
    // This runs for a refused retry as well. Paying with the last energy leaves 0 and starts the
    // reload here.
    if (GenericVariables::GetEnergy() == 0) startEnergyReloadUnlessRunning();
    if (gpm) setShown(gpm->GamePlaySceneCanvas, true);
}

// ---- Missions and reward kicks --------------------------------------------------------------------------

void MenuManager::ActiveMissionSuccessPanel(int Coins) {
    // Order matters here: the pending close-all is settled first, then the pop-up opens, then its
    // coin text is filled in. The text is found by its object name among the pop-up's children, so
    // renaming that object leaves the old text standing.
    header0(*this, false);
    // The staging's close-all runs 0.5 s after a mission ends, after this pop-up opened: it must not close
    // it.
    CancelPendingDisableAllAndCleanupNow();
    ShowPopUp(screens::MissionSuccess);
    kickTouchOff();
    if (platform::GameObject* panel = at(popUps, screens::MissionSuccess))
        for (platform::Transform* child : panel->transform().children())
            if (child->gameObject().name() == "MissionSuccessCoinsText")
                if (auto* text = child->gameObject().getComponent<platform::ui::Text>())
                    text->setText(std::to_string(Coins));
}

// Keeps the order of the success panel, with the close-all settled before the pop-up opens.
void MenuManager::ActiveMissionFailPanel() {
    header0(*this, false);
    CancelPendingDisableAllAndCleanupNow();
    ShowPopUp(screens::MissionFail);
    kickTouchOff();
}

void MenuManager::MissionFailedRestartGame() {
    requestInterstitial();
    // The penalty mission plays again only once its energy is paid.
    if (GenericVariables::GetEnergy() >= 5 && GenericVariables::RemoveEnergy(5)) {
        // Mission 3 goes through LoadLevel, whose in-place path announces the current game mode.
        // The mode therefore has to be set before the call.
        if (GameConstants::GetMissionNumber() == 3) {
            GameConstants::SetMissionMode(3);
            GameConstants::SetGameMode("Missions");
            LoadLevel();
            setShownAt(popUps, screens::MissionsPopUp, false);
        }
        Log::debug("MissionFailedRestartGame");
        if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER);
        if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
            analytics->AnalyticsCallingLevelRestart();
        if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
            staging->DisableLevelEnd();
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->MissionEndBool = false;
        // The panels are closed first, then the HUD is rebuilt and the kick reset, and last the
        // loading screen goes up.
        DisableAll();
        MissionHudReseter();
        resetKickCore();
        Loading(true);
    }
    // 4 or less cannot pay for another try. Starting from 7, a paid retry leaves 2 and starts the
    // reload; starting from 12 it leaves 7 and does not.
    if (GenericVariables::GetEnergy() <= 4) startEnergyReloadUnlessRunning();
}

// Shared reset for missions and reward kicks. The caller passes the GamePlayManager method that
// applies its details, and byMissionKind tells whether the goal kind decides which counters are
// refreshed.
void MenuManager::hudReset(void (GamePlayManager::*details)(), bool byMissionKind) {
    HudManager* hud = HudManager::instance();
    if (hud) {
        setShown(hud->TargetScoringPanel, true);
        setShown(hud->KeysPanel, false);
        showLabel(hud->DistanceText, true);
    }
    if (GamePlayManager* gpm = GamePlayManager::instance()) {
        // The score is cleared and the details applied before any counter below is redrawn, so the
        // texts are built from the new attempt's values.
        gpm->ResetScore();
        (gpm->*details)();
    }
    // Checked only now, so that score and details are reset even without a HUD.
    if (!hud) return;
    // A mission's goal kind is known only once its details are applied.
    const auto kind = GameConstants::_MissionModeState();
    // Reward kicks pass false and get the goal counters whatever the mission state holds. A score
    // mission gets the score texts, and a mission of another kind only the kick count.
    if (!byMissionKind || kind == GameConstants::missionMode::goalTarget) {
        hud->UpdateMissionTargetGoals();
        hud->UpdateMissionGoalScored();
    } else if (kind == GameConstants::missionMode::scoreTarget) {
        hud->updateScore();
        hud->UpdateMissionTargetScore();
    }
    hud->UpdateKickRemaining("Increment");
}

// Passes true because missions differ in what they count: goals, score or neither.
void MenuManager::MissionHudReseter() {
    hudReset(&GamePlayManager::MissionDetailsSetter, true);
}

void MenuManager::RewardShot2HudReseter() {
    hudReset(&GamePlayManager::RewardShot2DetailsSetter, false);
}

void MenuManager::RewardShotHudReseter() {
    hudReset(&GamePlayManager::RewardShotDetailsSetter, false);
}

// Opens its own end menu instead of a pop-up from the list, then writes the coins if that menu has
// an instance.
void MenuManager::ActiveRewardKickCompletePanel(int Coins) {
    header0(*this, false);
    setShown(RewardKick_End_Menu, true);
    kickTouchOff();
    if (RewardShotEndMenu* end = RewardShotEndMenu::instance()) writeCoins(end->CoinsText, Coins);
}

void MenuManager::MissionButtonClicked() {
    setShownAt(popUps, screens::MissionsPopUp, true);
    if (MainMenuScript* home = MainMenuScript::instance())
        home->UIPlayerPositionReset_SpinLogicEnableDisable(false);
    // The argument is one less than the stored mission, so a stored 1 is passed on as 0.
    if (MissionMenuScript* missions = MissionMenuScript::ofHub())
        missions->UnlockMissions(GenericVariables::GetCurrentUnlockedMission() - 1);
}

platform::Routine MenuManager::delayMissionPopUp() {
    co_await platform::WaitForSeconds{0.4f};
    MissionButtonClicked();
}

// The home screen opens at once and the missions pop-up follows 0.4 s later from the routine.
void MenuManager::EnableMissionPopUpMenu() {
    setMain(true);
    startRoutine(delayMissionPopUp());
}

platform::Routine MenuManager::delayShopTab() {
    co_await platform::WaitForSeconds{0.6f};
    if (UIAnimations* tabs = UIAnimations::instance()) tabs->MainButton(screens::Shop);
}

// Headers and back button appear immediately; the shop tab is pressed 0.6 s later, once they are
// up.
void MenuManager::EnableShopMenu() {
    setShownAt(headers, 0, true);
    setShownAt(headers, 1, true);
    setShown(mainBack, true);
    startRoutine(delayShopTab());
}

void MenuManager::StartPracticeMode() {
    AnalyticsManagerSkorvo::Instance().KnockDownModeAnalystics(GameConstants::GetKnockDownModeCount(),
                                                               LevelStates::started);
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->ClickSound();
    const int level = platform::Random::Range(305, 309);
    // The drawn number is stored before the details setter runs, because the setter gets no
    // argument. The same number goes to selectedlevel, so both places agree on the level.
    GameConstants::SetLevelNumber(level);
    Log::debug("SetLevelNumber() Value ..... " + std::to_string(level));
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    LevelButtonsController::selectedlevel() = level;
    // Has to be set before LoadLevel, which logs the mode and, on the in-place path, starts the
    // controllers with it.
    GameConstants::SetGameMode(GenericVariables::PracticeMode);
    setShown(otherModesMenu, false);
    LoadLevel();
}

// ---- The tournament tree --------------------------------------------------------------------------------

platform::Routine MenuManager::delayTournamentPopUpDisable(int index, float delay) {
    // The pop-up is already marked as going back, and this wait keeps it active a little longer
    // before it is switched off.
    co_await platform::WaitForSeconds{delay};
    setShownAt(popUps, index, false);
}

// Closes every tree pop-up in the range that exists. The first one stays for firstDelay and the
// others for 0.1 s, each timed by its own routine, so the loop itself does not wait.
void MenuManager::tournamentTreeNext(float firstDelay, bool raiseDelayEvent) {
    for (int index = screens::TournamentTreeFirst; index <= screens::TournamentTreeLast; ++index) {
        platform::GameObject* tree = at(popUps, index);
        if (!tree) continue;
        setBackPressed(tree, true);
        startRoutine(
            delayTournamentPopUpDisable(index, index == screens::TournamentTreeFirst ? firstDelay : 0.1f));
        // Tied to the first tree, so the event is raised at most once per call, and not at all
        // without subscribers or without that tree.
        if (index == screens::TournamentTreeFirst && raiseDelayEvent &&
            _TournamentDelayButtonPressed().hasSubscribers())
            _TournamentDelayButtonPressed().raise();
    }
    // The staging screen goes at once, without waiting for the delayed pop-ups.
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        setShown(staging->Screen, false);
}

// The only caller that raises the delay event; it also keeps the first tree up for 0.5 s rather
// than 0.1 s.
void MenuManager::NextButtonQuarterTournamentTreePanel() {
    tournamentTreeNext(0.5f, true);
}

void MenuManager::NextButtonTournamentTreePanel() {
    tournamentTreeNext(0.1f, false);
    // The round before turned touch off; the next round is kicked from a fresh turn.
    resetKickCore();
}

// The pass screen is switched off in the same call, with no delay, before the tournament is told
// that the round is over.
void MenuManager::NextClickTournamentLevelPassScreen() {
    platform::GameObject* pass = at(popUps, screens::TournamentLevelPass);
    setBackPressed(pass, true);
    if (pass) pass->setActive(false);
    if (TournamentHandler* tournament = TournamentHandler::instance()) tournament->RoundEnd();
}

// ---- Delayed openings -----------------------------------------------------------------------------------

void MenuManager::EnableInAppMenu() {
    // Read into a local because the flag is cleared below. A timed opening uses it up and sets
    // TimerLevelCheck, so the next opening is untimed unless something sets it again.
    GamePlayManager* gpm = GamePlayManager::instance();
    const bool timed = gpm && gpm->timerbool;
    Log::debug(std::string("EnableInAppMenu") + (timed ? "True" : "False"));
    setShown(InAppMenu, true);
    if (timed) {
        gpm->timerbool = false;
        GameConstants::TimerLevelCheck() = true;
    }
    if (gpm) setShown(gpm->AreaShoot, false);
}

void MenuManager::EnableInAppMenuForLevelEnd() {
    const int level = GameConstants::GetLevelNumber();
    // In Classic this lets through levels 15, 20, 25 and so on; 10 is too low and 12 is not a
    // multiple of 5. Tournament levels are left out even when the number fits.
    if (GameConstants::CurrentGameMode() == GameMode::Classic && level > 11 && level % 5 == 0 &&
        GameConstants::Mode() != GameConstants::kTournamentLevelType)
        EnableInAppMenu();
}

platform::Routine MenuManager::HalloweenWelcomePopUpEnableDisable() {
    // A real-time wait, so the pop-up still comes while the game is paused.
    co_await platform::WaitForSecondsRealtime{0.5f};
    constexpr const char* kKey = "HalloweenFirstTimePopUp";
    // The stored key makes this a one-time step: after it has been set, later calls end here.
    if (platform::Prefs::GetInt(kKey, 0) != 0) co_return;
    if (GameConstants::HalloweenFlow() == 1) {
        platform::Prefs::SetInt(kKey, 1);
        setShown(halloweenWelcomPopUp, true);
    } else if (platform::SceneLoader::activeSceneName() == screens::kGameplay.name) {
        platform::Prefs::SetInt(kKey, 1);
        if (HudManager* hud = HudManager::instance()) hud->OnClickCustomizeButton();
    }
}

void MenuManager::NewUserRewardGive() {
    // The stored answer changes from "No" to "Yes" as the menu opens, so a second call does
    // nothing.
    if (GameConstants::displayNewUserReward() && GameConstants::getNewUserReward() == "No") {
        setShown(NewBonusMenu, true);
        GameConstants::setNewUserReward("Yes");
    }
}

platform::Routine MenuManager::ShowRateUs(float time) {
    co_await platform::WaitForSeconds{time};
}
