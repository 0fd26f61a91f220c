// Entering a level (a scene load behind the loading screen, or an in-place advance) and leaving it for
// the menus.
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "menus/UITutorialManager.h"
#include "modes/cups/FutsalPasCutsceneHandler.h"
#include "modes/cups/TournamentHandler.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "services/AnalyticsCallingManager.h"

using platform::Log;
using namespace hubsteps;

namespace {

// Closes the celebration if there is one; the exits below call it so that it does not stay over
// the menus.
void endStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
}

void resetLevelScore() {
    if (GamePlayManager* level = GamePlayManager::instance()) level->ResetScore();
}

// Compares by name, whereas SettingsMainButton compares build indices.
bool inScene(const screens::Scene& scene) {
    return platform::SceneLoader::activeSceneName() == scene.name;
}

void keysPanelByFirstKey(HudManager& hud) {
    if (!hud.KeysCollectedArray.empty() && isShown(hud.KeysCollectedArray[0])) setShown(hud.KeysPanel, true);
}

}  // namespace

// Goes straight on to delayLoadLevel; despite that name, no wait lies between them.
void MenuManager::LoadLevel() {
    Log::debug("Game mode is " + GameConstants::GetGameMode());
    delayLoadLevel();
}

// Enters a level in one of two ways. If in-place advance is on, the gameplay scene is active and
// its manager exists, the running scene is reset and reused; otherwise the gameplay scene is
// loaded behind the loading screen.
void MenuManager::delayLoadLevel() {
    // Sent before the paths split, so both report the start once.
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingLevelStart();

    GamePlayManager* level = GamePlayManager::instance();
    if (GameConstants::UseInPlaceLevelAdvance() && inScene(screens::kGameplay) && level) {
        Log::debug("delayLoadLevel: in-place level advance, skipping scene reload/loading screen");
        // A close-all still pending from the last level would otherwise run later and close the
        // panels set up here.
        CancelPendingDisableAllAndCleanupNow();
        setPanels();
        setMain(false);
        setShown(SettingsBackButton, true);
        setShownAt(headers, 0, true);
        // While the tutorial is pending the button is left in the state it had.
        if (GameConstants::getStartGamePlayTutorial() != "Yes") setSettingsButton(true);
        // This path never calls Loading, so StopLoading does not run. The time scale and the
        // kicker's shot, which it would restore after a scene load, are handled here instead.
        ChangeTimeScale(1.0f);
        endStaging();
        level->ResetForNewLevel();
        reloadKickerShot();
        const GameMode mode = GameConstants::CurrentGameMode();
        if (TournamentHandler* tournament = TournamentHandler::instance()) {
            // Both the level type and the Classic mode must match. Without a scene load the
            // handler lives on from the last level, so for any other level it has to be
            // unsubscribed or it would still react to finished shots.
            if (GameConstants::Mode() == GameConstants::kTournamentLevelType && mode == GameMode::Classic) {
                // Subscribed before the tournament starts, so that its first shot is already
                // heard.
                tournament->EnsureShootFinishSubscribed();
                tournament->OnTournamentStart();
                tournament->DrawHappened();
                if (HudManager* hud = HudManager::instance()) {
                    keysPanelByFirstKey(*hud);
                    hud->TournamentHudEnabler();
                }
            } else {
                tournament->EnsureShootFinishUnsubscribed();
            }
        }
        // Every mode controller starts its own mode here as it does when the scene starts.
        GamePlayManager::InPlaceModeStart().raise(mode);
        return;
    }
    setPanels();
    setMain(false);
    setShown(SettingsBackButton, true);
    // The loading screen goes up before the scene load is requested, so it covers the change.
    Loading(true);
    platform::SceneLoader::loadScene(screens::kGameplay.name);
}

// Two real-time waits of 1 s, which a time scale of 0 cannot hold up. After the first the game
// runs again and the shot is reloaded; after the second the screen goes, so the player does not
// see the reload.
platform::Routine MenuManager::StopLoading() {
    co_await platform::WaitForSecondsRealtime{1.0f};
    Log::debug("Time scale " + std::to_string(platform::Time::timeScale()));
    ChangeTimeScale(1.0f);
    if (inScene(screens::kGameplay)) reloadKickerShot();
    co_await platform::WaitForSecondsRealtime{1.0f};
    setShown(LoadingScreen, false);
}

// Besides showing or hiding the screen this starts StopLoading each time, so callers need not take
// the screen down themselves.
void MenuManager::Loading(bool active) {
    setShownAt(headers, 0, true);
    setShown(LoadingScreen, active);
    // Three outcomes: with the tutorial pending on level 2 in the menus the settings button is
    // hidden, pending anywhere else it is left alone, and once the tutorial is no longer pending
    // it is shown.
    const bool tutorialPending = GameConstants::getStartGamePlayTutorial() == "Yes";
    if (tutorialPending && GameConstants::GetLevelNumber() <= 3 && inScene(screens::kMenus))
        setSettingsButton(false);
    else if (!tutorialPending)
        setSettingsButton(true);
    startRoutine(StopLoading());
}

void MenuManager::sceneChange() {
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

// The same change as sceneChange, but after half a second of game time.
platform::Routine MenuManager::DelaySceneChange() {
    co_await platform::WaitForSeconds{0.5f};
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

// ---- Home from the pause menu ---------------------------------------------------------------------------

void MenuManager::SettingsMainButton() {
    // The guards from here to the animator check each log and leave, so game state and scene are
    // untouched when the pause panel cannot be used.
    if (popUps.empty()) {
        Log::error("SettingsMainButton: popUps array is null.");
        return;
    }
    // The panel sits at index 3, so the list needs at least four entries.
    if (popUps.size() <= screens::SettingsOrPause) {
        Log::error("SettingsMainButton: popUps does not contain index 3. Length = " +
                   std::to_string(popUps.size()));
        return;
    }
    platform::GameObject* settings = at(popUps, screens::SettingsOrPause);
    if (!settings) {
        Log::error("SettingsMainButton: popUps[3] is null.");
        return;
    }
    // Starts the panel's way out; a false result is taken to mean that it has no Animator.
    if (!setBackPressed(settings, true)) {
        Log::error("SettingsMainButton: Animator missing on popUps[3].");
        return;
    }

    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::Futsal) {
        // These flags are static and would survive the scene change, so the next mode would still
        // see a futsal cutscene as playing.
        GenericVariables::IsFutsalModeCutCamsPlayring() = false;
        GenericVariables::IsFutsalPassCutcamIsPlaying() = false;
        GenericVariables::IsFutsalModesPlaying() = false;
        FutsalPasCutsceneHandler* passes = FutsalPasCutsceneHandler::instance();
        // Detached so that a director stopping while the level is left no longer calls
        // EndStartCutscene.
        if (passes && passes->playableDirector)
            passes->playableDirector->stopped.remove(passes,
                                                     &FutsalPasCutsceneHandler::EndStartCutscene);
        else
            Log::warning(
                "SettingsMainButton: FutsalPasCutsceneHandler.instance or playableDirector is null.");
    }

    // Decides how home is reached. Ordinary modes leave for the menus directly, versus modes and
    // the cups first swap the pause panel for a menu of their own, and the level is not left from
    // here.
    const int scene = platform::SceneLoader::activeSceneIndex();
    const bool versus = mode == GameMode::Multiplayer1 || mode == GameMode::Multiplayer2 ||
                        mode == GameMode::QuickShootsMultiplayer;
    if (scene >= screens::kGameplay.buildIndex && !versus && mode != GameMode::WorldCup) {
        endStaging();
        settingBackbutton();
        setMain(true);
        if (SettingsBackButton)
            SettingsBackButton->setActive(false);
        else
            Log::warning("SettingsMainButton: SettingsBackButton is null.");
        if (GamePlayManager* level = GamePlayManager::instance())
            level->ResetScore();
        else
            Log::error("SettingsMainButton: GamePlayManager.instance is null.");
        // False for the ways home, true only in levelSuccessTakeToLevelMenu; it is set before the
        // menus scene is requested.
        LevelMenuLoadBool = false;
        ChangeTimeScale(1.0f);
        Loading(true);
        platform::SceneLoader::loadScene(screens::kMenus.name);
    } else if (scene >= screens::kMenus.buildIndex && versus) {
        // No score reset or scene load on this branch; only the panels change places.
        settings->setActive(false);
        if (UIMultiplayerPauseMenu)
            UIMultiplayerPauseMenu->setActive(true);
        else
            Log::error("SettingsMainButton: UIMultiplayerPauseMenu is null.");
    } else if (mode == GameMode::WorldCup) {
        settings->setActive(false);
        WorldCupManager* cups = WorldCupManager::instance();
        if (!cups) {
            Log::error("SettingsMainButton: WorldCupManager.instance is null.");
            return;
        }
        auto alert = [](const ObjectRef& menu, const char* missing) {
            if (menu)
                menu->setActive(true);
            else
                Log::error(missing);
        };
        // One alert per league, each logged if it is not set. Any other state opens nothing, and
        // the pause panel is closed by then.
        switch (cups->_leagueState) {
            case LeagueState::WorldCup:
                alert(WorldCupPauseALertMenu, "SettingsMainButton: WorldCupPauseALertMenu is null.");
                break;
            case LeagueState::ChampionsLeague:
                alert(ChampionsLeaguePauseALertMenu,
                      "SettingsMainButton: ChampionsLeaguePauseALertMenu is null.");
                break;
            case LeagueState::WomensLeague:
                alert(WomensLeaguePauseALertMenu, "SettingsMainButton: WomensLeaguePauseALertMenu is null.");
                break;
            default:
                break;
        }
    }
}

// ---- Leaving a finished or failed level -----------------------------------------------------------------

void MenuManager::leaveLevelCommon() {
    // Shared by both exits from a won level. The claim buttons are made clickable again so that
    // the next summary does not open with them disabled.
    resetLevelScore();
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance()) {
        if (summary->ClaimButton) summary->ClaimButton->setInteractable(true);
        if (summary->ClaimButton2x) summary->ClaimButton2x->setInteractable(true);
    }
}

// Leaves a won level for the home screen. The menu state is set before the load, and the loading
// screen hides the switch.
void MenuManager::levelSuccessTakeToMainMenu() {
    endStaging();
    setMain(true);
    setShown(SettingsBackButton, false);
    leaveLevelCommon();
    LevelMenuLoadBool = false;
    if (UITutorialManager* tutorial = UITutorialManager::instance()) {
        tutorial->EnableUpperBottomPanelBlackShader();
        tutorial->FortuneWheelClaimTutorial();
    }
    Loading(true);
    DisableAll();
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

// The same exit as above but with the level menu opened and LevelMenuLoadBool true.
void MenuManager::levelSuccessTakeToLevelMenu() {
    endStaging();
    DisableAll();
    setPanels();
    setLevelMenu(true);
    setShown(SettingsBackButton, false);
    leaveLevelCommon();
    LevelMenuLoadBool = true;
    Loading(true);
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

// Resets the score directly instead of through leaveLevelCommon, since the claim buttons belong to
// the success summary.
void MenuManager::LevelFailedHomeButton() {
    DisableAll();
    endStaging();
    setMain(true);
    resetLevelScore();
    LevelMenuLoadBool = false;
    ChangeTimeScale(1.0f);
    Loading(true);
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

// The ad is requested first and the loading screen follows one second of game time later.
platform::Routine MenuManager::quickShootHome() {
    requestInterstitial();
    co_await platform::WaitForSeconds{1.0f};
    Loading(true);
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

void MenuManager::MainMenuFromQuickShootPressed() {
    endStaging();
    settingBackbutton();
    setMain(true);
    setShown(SettingsBackButton, false);
    resetLevelScore();
    LevelMenuLoadBool = false;
    // Must come before the routine starts: its wait counts game time and would not end at a time
    // scale of 0.
    ChangeTimeScale(1.0f);
    startRoutine(quickShootHome());
}
