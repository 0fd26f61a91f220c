// The dialogs during and after a cup's matches: the rematch, the pause alert and the exit menu.
#include <string>

#include "data/CupKeys.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "modes/cups/CupDialogs.h"
#include "modes/cups/WorldCupHandlerGameplay.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;
using platform::Log;

namespace {

void fullReset() {
    if (WorldCupManager* cups = WorldCupManager::instance()) cups->resetAllPrevousDetails();
}

// False as well when there is no hub, no manager or no active cup, since panel() then gives null.
bool shown(CupPanel kind) {
    const platform::GameObject* p = cupscreens::panel(kind);
    return p && p->activeSelf();
}

}  // namespace

// ---- Rematch --------------------------------------------------------------------------------------------

void WorldCupTornamentRematchMenu::onEnable() {
    // Listening just while the dialog is open keeps a late reward from replaying a match the
    // player has already given up.
    PluginCallBackManager::WorldCupRematchRewordComplete_().add(this, &WorldCupTornamentRematchMenu::rematch);
}

void WorldCupTornamentRematchMenu::onDisable() {
    PluginCallBackManager::WorldCupRematchRewordComplete_().remove(this);
}

void WorldCupTornamentRematchMenu::onClickRematch() {
    // The dialog stays open after this; rematch() closes it when the reward arrives.
    cupscreens::askRewardedAdvert(kRewardCode, "WorldCupTornamentRematchMenu");
}

// The lost match is handed to the match handler as a draw, which is how it comes to be played
// again. The dialog closes even if there is no handler.
void WorldCupTornamentRematchMenu::rematch() {
    GenericVariables::RewardAdIndex() = -1;
    if (WorldCupHandlerGameplay* match = WorldCupHandlerGameplay::instance())
        match->DrawHappened();
    else
        Log::error("WorldCupTornamentRematchMenu: WorldCupHandlerGameplay.instance is null; no rematch");
    gameObject().setActive(false);
}

void WorldCupTornamentRematchMenu::onClickNoThanks() {
    WorldCupHandlerGameplay* match = WorldCupHandlerGameplay::instance();
    if (!match) {
        Log::error("WorldCupTornamentRematchMenu: WorldCupHandlerGameplay.instance is null");
    } else if (gc::getLeaguesStage() == "Final") {
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->LevelEndBool = true;
        match->delayKnockOutStageFailedPopUpShow();
        match->TournamentFailed();
        gc::setLeaguesStage("WorldCupFail");
        gc::setLeaguesStartStatus("NotInProgress");
    } else {
        match->TournamentFailed();
    }
    gameObject().setActive(false);
}

// ---- Pause alert ----------------------------------------------------------------------------------------

void WorldCupPauseAlertMenu::onEnable() {
    // The knockout screen's home hides that screen just after opening this alert.
    openedOver_ = shown(CupPanel::GroupStage)      ? cupscreens::panel(CupPanel::GroupStage)
                  : shown(CupPanel::KnockoutStage) ? cupscreens::panel(CupPanel::KnockoutStage)
                                                   : nullptr;
}

void WorldCupPauseAlertMenu::OnHomeButtonClick() {
    MenuManager* hub = MenuManager::Instance();
    // Checked before any score or count is touched, so an alert that cannot leave the cup changes
    // nothing.
    if (!hub) {
        Log::error("WorldCupPauseAlertMenu: MenuManager.Instance is null; the cup cannot be left");
        return;
    }
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    // Opponent indices 0 to 2 take the abandoned-match path below; from 3 on the whole cup is
    // reset.
    if (gc::getLeagues_CurrentOppositionTeamIndex_GroupStage() > 2) {
        fullReset();
    } else if (WorldCupManager* cups = WorldCupManager::instance()) {
        // The abandoned group match counts as lost.
        const int count = gc::getLeaguesStageCount() + 1;
        gc::setLeaguesStageCount(count);
        Log::debug("User Exit tornament count : " + std::to_string(count));
        // Read before simulateMatchday(), so the points go to the opponent of the match being
        // abandoned.
        const int opponent = cups->currentOpponent();
        // The win is worth 3 points: an opponent on 4 goes to 7. An index that is no valid team is
        // kept out of the points store.
        if (cups::validTeam(opponent))
            gc::setLeaguesGroupATeamsPoints(opponent, gc::getLeaguesGroupATeamsPoints(opponent) + 3);
        Log::debug("delayTournamentLevelFailedPopUp");
        cups->simulateMatchday();
    }
    // Sits after both branches, so the player's own kicker and keeper come back whether the cup
    // was reset or just left.
    cupscreens::restoreAfterWomensLeague();
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
    hub->settingBackbutton();
    hub->setMain(true);
    if (hub->SettingsBackButton) hub->SettingsBackButton->setActive(false);
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
    hub->LevelMenuLoadBool = false;
    // The alert comes from the pause menu, so time is set running before the loading screen and
    // the scene change.
    MenuManager::ChangeTimeScale(1.0f);
    hub->Loading(true);
    gameObject().setActive(false);
    hub->sceneChange();
}

void WorldCupPauseAlertMenu::OnCloseButtonClick() {
    // Taken into a local before the field is cleared, since the screen is shown again at the very
    // end. The field is emptied even when there is no hub.
    const platform::Ref<platform::GameObject> back = openedOver_;
    openedOver_ = nullptr;
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    // Everything is hidden first and the cup screen shown last, so that this call cannot hide it
    // again. The alerts of the three cups are then closed whichever cup is active.
    hub->DisableAll();
    for (const auto* alert : {&hub->WorldCupPauseALertMenu, &hub->ChampionsLeaguePauseALertMenu,
                              &hub->WomensLeaguePauseALertMenu})
        if (*alert) (*alert)->setActive(false);
    // Opened over a cup screen, the player gets that screen back: else nothing is left to press.
    if (back) back->setActive(true);
}

// ---- Exit -----------------------------------------------------------------------------------------------

void WorldCupExitMenu::OnClickContinueButton() {
    // panel() looks the screen up by the active cup, so it is asked before the reset and the
    // leaving touch the cup's state.
    if (platform::GameObject* knockout = cupscreens::panel(CupPanel::KnockoutStage))
        knockout->setActive(false);
    fullReset();
    // Follows the reset, so the player reaches the Classic level or the menus with the lost cup
    // already cleared.
    cupscreens::leaveCup();
    gameObject().setActive(false);
}
