#include "modes/versus/ChallengesOfferDialog.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "kick/KickAreaController.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "menus/MenuManager.h"
#include "modes/cups/MissionMenuScript.h"
#include "platform/log.h"
#include "platform/objects.h"

namespace {

bool inPlay() {
    return platform::SceneLoader::activeSceneIndex() >= screens::kGameplay.buildIndex;
}

}  // namespace

void ChallengesOfferDialog::onEnable() {
    invoke("pause", kPauseDelay, &ChallengesOfferDialog::pause);
}

void ChallengesOfferDialog::pause() {
    if (inPlay()) {
        if (KickAreaController* area = KickAreaController::instance()) area->DisableKickArea();
        MenuManager::ChangeTimeScale(0.0f);
    } else {
        MenuManager::ChangeTimeScale(1.0f);
    }
}

void ChallengesOfferDialog::onDisable() {
    // Closed before its pause, it must not pause play afterwards.
    cancelInvoke("pause");
    if (!inPlay()) return;
    if (HudManager* hud = HudManager::instance()) hud->InterectableOnOffOnscreenButtons(true);
    if (KickAreaController* area = KickAreaController::instance()) area->EnableKickArea();
}

void ChallengesOfferDialog::PlayButtonPressed() {
    MenuManager::ChangeTimeScale(1.0f);
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
    if (inPlay()) GameConstants::missionPlayedVia() = GameConstants::MissionPlayedVia::gameplay;
    if (LevelStartCutscenesManager* cutscenes = LevelStartCutscenesManager::Instance())
        cutscenes->StopActiveCutscene();
    if (MissionMenuScript* list = MissionMenuScript::ofHub())
        list->SetMission(GenericVariables::GetCurrentUnlockedMission());
    else
        platform::Log::error("ChallengesOfferDialog: no missions list; no mission started");
    CloseDialog();
}

void ChallengesOfferDialog::CloseDialog() {
    MenuManager::ChangeTimeScale(1.0f);
    gameObject().setActive(false);
}
