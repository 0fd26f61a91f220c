/*
 * Leaves the running level for the current unlocked mission, then resumes and hides the dialog
 * through its base class.
 */
#include "modes/versus/ChallengesOfferDialog.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "menus/MenuManager.h"
#include "modes/cups/MissionMenuScript.h"
#include "modes/versus/VersusEntry.h"
#include "platform/log.h"

void ChallengesOfferDialog::PlayButtonPressed() {
    // The dialog may have frozen play, so time runs again before anything else is started.
    MenuManager::ChangeTimeScale(1.0f);
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
    if (versusentry::inGameplay())
        GameConstants::missionPlayedVia() = GameConstants::MissionPlayedVia::gameplay;
    if (LevelStartCutscenesManager* cutscenes = LevelStartCutscenesManager::Instance())
        cutscenes->StopActiveCutscene();
    if (MissionMenuScript* list = MissionMenuScript::ofHub())
        list->SetMission(GenericVariables::GetCurrentUnlockedMission());
    else
        platform::Log::error("ChallengesOfferDialog: no missions list; no mission started");
    // Reached without a missions list too, so the dialog never stays open over play.
    CloseDialog();
}

void ChallengesOfferDialog::CloseDialog() {
    resumeAndHide();
}
