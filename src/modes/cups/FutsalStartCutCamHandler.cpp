/*
 * Runs the cutscene that opens a futsal match and hands over to play once its timeline stops.
 * startMode, reached from start and from the in-place mode event, clears the previous run, takes
 * the entry at cutsceneIndex, copies and dresses both teams, binds them to the timeline and plays
 * it. The timeline's stopped event then leads to EndPassCutscene, which removes the copies and
 * sets off a pass cutscene and the match's target. Both ends share takeDown, so it also has to
 * cope with a run that built nothing.
 */
#include "modes/cups/FutsalStartCutCamHandler.h"

#include "data/GenericVariables.h"
#include "levelplay/CutsceneNotice.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/cups/FutsalLooks.h"
#include "modes/cups/FutsalMatchHandler.h"
#include "modes/cups/FutsalPasCutsceneHandler.h"
#include "modes/cups/FutsalUiHandler.h"
#include "platform/log.h"
#include "platform/random.h"

using platform::Log;

namespace {

void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void FutsalStartCutCamHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// The event brings later mode changes within the scene; the mode already current is handled by the
// direct call.
void FutsalStartCutCamHandler::start() {
    GamePlayManager::InPlaceModeStart().add(this, &FutsalStartCutCamHandler::startMode);
    startMode(GameConstants::CurrentGameMode());
}

void FutsalStartCutCamHandler::onDisable() {
    if (!playableDirector) return;
    // With the listener gone, a timeline that stops while this component is disabled does not set
    // off the pass cutscene.
    unbind();
    GenericVariables::IsFutsalModeCutCamsPlayring() = false;
}

void FutsalStartCutCamHandler::onDestroy() {
    GamePlayManager::InPlaceModeStart().remove(this, &FutsalStartCutCamHandler::startMode);
}

void FutsalStartCutCamHandler::unbind() {
    if (playableDirector) playableDirector->stopped.remove(this, &FutsalStartCutCamHandler::EndPassCutscene);
}

void FutsalStartCutCamHandler::takeDown() {
    // A mode change within the two seconds of kComponentsOffDelay would otherwise let the pending
    // call switch components off in the new mode.
    cancelInvoke("OffCompnent");
    // Unbound before the cutscene object is hidden, so a stop raised by hiding it cannot come back
    // into EndPassCutscene.
    unbind();
    if (cutsceneIndex >= 0 && cutsceneIndex < static_cast<int>(startCutseneData.size())) {
        StartCutsceneData& data = startCutseneData[static_cast<std::size_t>(cutsceneIndex)];
        show(data.LevelsCutsceneBall, false);
        show(data.Camera, false);
        show(data.CutsceneObject, false);
    }
    futsallooks::destroyAll(PlayerObjectTeam1);
    futsallooks::destroyAll(PlayerObjectTeam2);
    futsallooks::destroyOne(GKPlayerTeam1);
    futsallooks::destroyOne(GKPlayerTeam2);
}

void FutsalStartCutCamHandler::startMode(GameMode mode) {
    takeDown();
    // Cleared only after takeDown, which needs the old director to remove the listener from it.
    playableDirector = nullptr;
    if (mode != GameMode::Futsal) {
        GenericVariables::IsFutsalModeCutCamsPlayring() = false;
        return;
    }
    // The default index 1 needs at least two entries. A bad index or an entry without its object
    // leaves here, before the environment, music or HUD is touched.
    if (cutsceneIndex < 0 || cutsceneIndex >= static_cast<int>(startCutseneData.size()) ||
        !startCutseneData[static_cast<std::size_t>(cutsceneIndex)].CutsceneObject) {
        Log::error("FutsalStartCutCamHandler: no start cutscene " + std::to_string(cutsceneIndex));
        return;
    }
    GamePlayManager* gpm = GamePlayManager::instance();
    if (gpm) gpm->SetEnvironment(0);
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("RooftopBG", true);
    FutsalUiHandler* ui = FutsalUiHandler::instance();
    if (ui) {
        ui->SetTeamNames();
        show(ui->teamtitle, true);
    }
    HudManager* hud = HudManager::instance();
    if (hud) show(hud->HudScreen, false);
    if (MenuManager* hub = MenuManager::Instance(); hub && !hub->headers.empty())
        show(hub->headers[0], false);

    StartCutsceneData& data = startCutseneData[static_cast<std::size_t>(cutsceneIndex)];
    playableDirector = data.CutsceneObject->getComponent<platform::TimelinePlayer>();
    if (playableDirector) {
        playableDirector->stopped.add(this, &FutsalStartCutCamHandler::EndPassCutscene);
        Log::debug("FutsalStartCutCamHandler() Binding End start cutcam");
    }
    // Drawn before any copy is made, because each opponent is dressed from tempKit; it is also
    // stored globally for use beyond this cutscene.
    tempKit = futsallooks::drawOpponentKit();
    Log::debug("FutsalStartCutCamHandler() Opponent kit number" + std::to_string(tempKit));
    GenericVariables::OppkitNumber() = tempKit;

    show(data.LevelsCutsceneBall, true);
    show(data.Camera, true);
    // Makes one copy for each prefix, dresses it and binds it to the timeline under that prefix. A
    // null copy still takes its place in the list but is neither dressed nor bound. Without a
    // director the copies are still made and dressed.
    auto team = [&](const std::vector<std::string>& prefixes, const ObjectRef& parent,
                    std::vector<ObjectRef>& copies, bool opponent) {
        for (const std::string& prefix : prefixes) {
            platform::GameObject* copy = futsallooks::copyKicker(parent);
            copies.emplace_back(copy);
            if (!copy) continue;
            if (opponent)
                futsallooks::opponentLooks(*copy, tempKit);
            else
                futsallooks::teammateLooks(*copy);
            if (playableDirector) futsallooks::bind(*playableDirector, prefix, *copy);
        }
    };
    team(data.PlayersTeam1, data.Team1Parent, PlayerObjectTeam1, false);
    GKPlayerTeam1 = futsallooks::copyKeeper(data.Team1Parent);
    if (GKPlayerTeam1) {
        if (playableDirector) futsallooks::bind(*playableDirector, data.GkPlayerTeam1, *GKPlayerTeam1);
        futsallooks::ownKeeperLooks(*GKPlayerTeam1);
        Log::debug("FutsalStartCutCamHandler() In Futsal Mode GK instantiate _2");
    }
    team(data.PlayersTeam2, data.Team2Parent, PlayerObjectTeam2, true);
    GKPlayerTeam2 = futsallooks::copyKeeper(data.Team2Parent);
    if (GKPlayerTeam2) {
        if (playableDirector) futsallooks::bind(*playableDirector, data.GkPlayerTeam2, *GKPlayerTeam2);
        futsallooks::opponentKeeperLooks(*GKPlayerTeam2);
        Log::debug("In Futsal Mode GK instantiate _3");
    }

    futsallooks::showSelectedFootball(data.LevelsCutsceneBall);
    // Shown and played only after the binding above, so the timeline starts with the copied
    // players already in its tracks.
    data.CutsceneObject->setActive(true);
    if (playableDirector) {
        playableDirector->play();
        cutscenes::announce(*playableDirector, CutsceneKind::FutsalStart, CutsceneAction::Start);
    }
    GenericVariables::IsFutsalModeCutCamsPlayring() = true;
    Log::debug("FutsalStartCutCamHandler() Play Start CutCam");
    if (hud) hud->enableFutsalStartCutCamUI();
    // The name must stay the same as the one takeDown passes to cancelInvoke, or the pending call
    // could not be withdrawn.
    invoke("OffCompnent", kComponentsOffDelay, &FutsalStartCutCamHandler::OffCompnent);
}

void FutsalStartCutCamHandler::OffCompnent() {
    if (LevelStartCutscenesManager* manager = LevelStartCutscenesManager::Instance())
        manager->TurnOnOffComponentsForTimeline(false);
}

void FutsalStartCutCamHandler::EndPassCutscene(platform::TimelinePlayer& director) {
    // Ignores a stop from any director but the current one, such as one replaced by a restart.
    if (&director != playableDirector.get()) return;
    cutscenes::announce(director, CutsceneKind::FutsalStart, CutsceneAction::Stop);
    // Also removes the listener, so a second stop of the same director does not repeat the
    // handover.
    takeDown();
    if (HudManager* hud = HudManager::instance()) show(hud->FutsalUIPenel, false);
    if (FutsalPasCutsceneHandler* passes = FutsalPasCutsceneHandler::instance())
        passes->ActivePassTimeline(platform::Random::Range(0, FutsalMatchHandler::kPassCutscenes));
    if (FutsalMatchHandler* match = FutsalMatchHandler::instance()) match->GetTarget();
    // Swaps the title bar that startMode showed for the running score.
    if (FutsalUiHandler* ui = FutsalUiHandler::instance()) {
        show(ui->scoringPenal, true);
        show(ui->teamtitle, false);
    }
}
