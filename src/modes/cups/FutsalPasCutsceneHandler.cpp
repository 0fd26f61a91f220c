/*
 * Plays the pass build-up before a kick and hands over to the real kick at its end.
 * ActivePassTimeline copies the players, binds them to the timeline's tracks, plays it and
 * schedules the first pause; each pause freezes game time until OnPassButtonClick resumes it and,
 * if presses remain, schedules the next. When the director stops, EndStartCutscene removes the
 * copies and resets camera, keeper and ball. The index of the cutscene, the count of presses, the
 * pending pause and two global flags carry the state between these steps, and startMode clears a
 * pass that is cut short.
 */
#include "modes/cups/FutsalPasCutsceneHandler.h"

#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "kick/CameraManager.h"
#include "kick/GoalKeeper.h"
#include "kick/PlayerScript.h"
#include "kick/Shoot.h"
#include "levelplay/CutsceneNotice.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/cups/FutsalLooks.h"
#include "modes/cups/FutsalStartCutCamHandler.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "services/AdController.h"

using platform::Log;

namespace {

void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Null when there is no HUD or no button; show() accepts that, so callers need no check of their
// own.
platform::GameObject* passButton() {
    HudManager* hud = HudManager::instance();
    return hud ? hud->PassButton.get() : nullptr;
}

void headerAndSettings() {
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->setSettingsButton(true);
        if (!hub->headers.empty()) show(hub->headers[0], true);
    }
}

}  // namespace

bool FutsalPasCutsceneHandler::WaitingForPress() {
    const platform::GameObject* button = passButton();
    // The button must be visible through all its parents: one that is active itself under a hidden
    // parent does not count as waiting.
    return GenericVariables::IsFutsalPassCutcamIsPlaying() && button && button->activeInHierarchy();
}

void FutsalPasCutsceneHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// Subscribed here and removed only in onDestroy, so a mode start is still heard while the
// component is disabled.
void FutsalPasCutsceneHandler::start() {
    GamePlayManager::InPlaceModeStart().add(this, &FutsalPasCutsceneHandler::startMode);
}

void FutsalPasCutsceneHandler::onDisable() {
    // With no director bound no pass has been set up here, so the shared flags are left to whoever
    // set them.
    if (!playableDirector) return;
    unbind();
    GenericVariables::IsFutsalModeCutCamsPlayring() = false;
    GenericVariables::IsFutsalPassCutcamIsPlaying() = false;
}

void FutsalPasCutsceneHandler::onDestroy() {
    GamePlayManager::InPlaceModeStart().remove(this, &FutsalPasCutsceneHandler::startMode);
}

void FutsalPasCutsceneHandler::unbind() {
    if (playableDirector) playableDirector->stopped.remove(this, &FutsalPasCutsceneHandler::EndStartCutscene);
}

// Nothing of a pass under way may outlive the match it belonged to.
void FutsalPasCutsceneHandler::stopPass() {
    // The pending pause goes first: left running, it would later show the button and set the time
    // scale to 0 in the next match.
    if (pause_) stopRoutine(pause_);
    pause_ = {};
    show(passButton(), false);
    // Unbound before the timeline is stopped, so a stopped event raised by that stop cannot reach
    // EndStartCutscene and run the hand-over to a kick.
    unbind();
    futsallooks::stopTimeline(playableDirector);
    futsallooks::destroyAll(PlayerObjectTeam1);
    futsallooks::destroyAll(PlayerObjectTeam2);
    futsallooks::destroyOne(GKPlayerTeam2);
    GenericVariables::IsFutsalPassCutcamIsPlaying() = false;
}

void FutsalPasCutsceneHandler::startMode(GameMode mode) {
    // Must be read before stopPass, which hides the button and clears the flag and so would make
    // the answer false. Time would then stay at 0 for the new mode. Only a pause made by a pass is
    // lifted here.
    const bool waiting = WaitingForPress();
    stopPass();
    if (waiting) MenuManager::ChangeTimeScale(1.0f);
    if (mode != GameMode::Futsal) GenericVariables::IsFutsalModeCutCamsPlayring() = false;
}

void FutsalPasCutsceneHandler::ActivePassTimeline(int i) {
    // Checked before anything is changed: a bad index or an empty entry leaves flags, HUD and
    // copies as they were.
    if (i < 0 || i >= static_cast<int>(passCutsceneData.size()) || !passCutsceneData[i].CutsceneObject) {
        Log::error("FutsalPasCutsceneHandler: no pass cutscene " + std::to_string(i));
        return;
    }
    if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER, false);
    DonePassCount = 0;
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("GamePlayBG", true);
    GenericVariables::IsFutsalModeCutCamsPlayring() = true;
    GenericVariables::IsFutsalPassCutcamIsPlaying() = true;
    if (GamePlayManager* gpm = GamePlayManager::instance()) show(gpm->AreaShoot, false);
    if (LevelStartCutscenesManager* manager = LevelStartCutscenesManager::Instance())
        manager->TurnOnOffComponentsForTimeline(false);
    headerAndSettings();

    // Works on the old playableDirector, so it has to come before the new one is assigned. It also
    // keeps EndStartCutscene from being added twice when the same cutscene plays again.
    unbind();
    cutsceneIndex = i;
    PassCutsceneData& data = passCutsceneData[static_cast<std::size_t>(i)];
    playableDirector = data.CutsceneObject->getComponent<platform::TimelinePlayer>();
    if (playableDirector) playableDirector->stopped.add(this, &FutsalPasCutsceneHandler::EndStartCutscene);
    // Takes over the kit of the start cutscene, so that the opponents are dressed by the same
    // number in both. Without that handler the last value stays.
    if (FutsalStartCutCamHandler* start = FutsalStartCutCamHandler::instance()) tempKit = start->tempKit;

    // Copies from an earlier pass are removed before new ones are made, as the lists are appended
    // to below.
    futsallooks::destroyAll(PlayerObjectTeam1);
    futsallooks::destroyAll(PlayerObjectTeam2);
    futsallooks::destroyOne(GKPlayerTeam2);
    // Ball and camera are switched apart from the cutscene object; EndStartCutscene hides the same
    // three again.
    show(data.LevelsCutsceneBall, true);
    show(data.Camera, true);
    for (const std::string& prefix : data.PlayersTeam1) {
        platform::GameObject* copy = futsallooks::copyKicker(data.Team1Parent);
        // A failed copy is stored as well, so entry k of the list stays the player of prefix k.
        PlayerObjectTeam1.emplace_back(copy);
        if (!copy) continue;
        futsallooks::teammateLooks(*copy);
        if (playableDirector) futsallooks::bind(*playableDirector, prefix, *copy);
    }
    for (const std::string& prefix : data.PlayersTeam2) {
        platform::GameObject* copy = futsallooks::copyKicker(data.Team2Parent);
        PlayerObjectTeam2.emplace_back(copy);
        if (!copy) continue;
        futsallooks::opponentLooks(*copy, tempKit);
        if (playableDirector) futsallooks::bind(*playableDirector, prefix, *copy);
    }
    GKPlayerTeam2 = futsallooks::copyKeeper(data.Team2Parent);
    if (GKPlayerTeam2) {
        if (playableDirector) futsallooks::bind(*playableDirector, data.GkPlayerTeam2, *GKPlayerTeam2);
        futsallooks::passOpponentKeeperLooks(*GKPlayerTeam2);
        Log::debug("FutsalPasCutsceneHandler() In Futsal Mode GK instantiate _1");
    }
    futsallooks::showSelectedFootball(data.LevelsCutsceneBall);
    // Shown and played only once the copies are bound and dressed, so the timeline does not start
    // with empty tracks.
    data.CutsceneObject->setActive(true);
    if (playableDirector) {
        playableDirector->play();
        cutscenes::announce(*playableDirector, CutsceneKind::Pass, CutsceneAction::Start);
    }
    PauseCutcam(kFirstPause);
}

// Replaces a pause that is still pending, so at most one is waiting at a time.
void FutsalPasCutsceneHandler::PauseCutcam(float delay) {
    if (pause_) stopRoutine(pause_);
    pause_ = startRoutine(pauseAfter(delay));
}

platform::Routine FutsalPasCutsceneHandler::pauseAfter(float delay) {
    co_await platform::WaitForSeconds{delay};
    // The handle is dropped because this routine is past its wait and about to end; a later
    // stopRoutine then has nothing stale to act on.
    pause_ = {};
    show(passButton(), true);
    MenuManager::ChangeTimeScale(0.0f);
    if (playableDirector) cutscenes::announce(*playableDirector, CutsceneKind::Pass, CutsceneAction::Pause);
}

void FutsalPasCutsceneHandler::OnPassButtonClick() {
    // Time runs again before any of the checks below, so an early return cannot leave the game
    // frozen.
    MenuManager::ChangeTimeScale(1.0f);
    show(passButton(), false);
    if (cutsceneIndex < 0 || cutsceneIndex >= static_cast<int>(passCutsceneData.size())) return;
    const PassCutsceneData& data = passCutsceneData[static_cast<std::size_t>(cutsceneIndex)];
    // Presses that are followed by another pause, one less than the presses asked. With 3 passes
    // the first press uses pauseTime[0], the second pauseTime[1], and the third finds
    // DonePassCount at 2 and lets the timeline run out. Values other than 2 and 3 give 0, so a
    // single press is enough.
    const int last = data.NumberOfPasses == 3 ? 2 : data.NumberOfPasses == 2 ? 1 : 0;
    if (DonePassCount >= last) return;
    const auto entry = static_cast<std::size_t>(DonePassCount);
    // With a gap missing from the data the cutscene simply plays on to its end without another
    // stop.
    if (entry >= data.pauseTime.size()) {
        Log::error("FutsalPasCutsceneHandler: no pause time " + std::to_string(DonePassCount));
        return;
    }
    PauseCutcam(data.pauseTime[entry]);
    ++DonePassCount;
}

void FutsalPasCutsceneHandler::EndStartCutscene(platform::TimelinePlayer& director) {
    // Only the director of the current pass counts, and only in the gameplay scene, since what
    // follows shows the HUD and resets the kick there.
    if (&director != playableDirector.get()) return;
    if (platform::SceneLoader::activeSceneName() != screens::kGameplay.name) return;
    cutscenes::announce(director, CutsceneKind::Pass, CutsceneAction::Stop);
    headerAndSettings();
    if (PlayerScript* kicker = PlayerScript::instance()) kicker->ReloadShootAnim();
    if (LevelStartCutscenesManager* manager = LevelStartCutscenesManager::Instance())
        manager->TurnOnOffComponentsForTimeline(true);
    GenericVariables::IsFutsalModeCutCamsPlayring() = false;
    GenericVariables::IsFutsalPassCutcamIsPlaying() = false;
    // A pause still pending at the end would freeze the game during the kick, with no pass left to
    // play.
    if (pause_) stopRoutine(pause_);
    pause_ = {};
    if (cutsceneIndex >= 0 && cutsceneIndex < static_cast<int>(passCutsceneData.size())) {
        PassCutsceneData& data = passCutsceneData[static_cast<std::size_t>(cutsceneIndex)];
        show(data.LevelsCutsceneBall, false);
        show(data.Camera, false);
        show(data.CutsceneObject, false);
    }
    futsallooks::destroyAll(PlayerObjectTeam1);
    futsallooks::destroyAll(PlayerObjectTeam2);
    futsallooks::destroyOne(GKPlayerTeam2);
    // Last, after the cutscene's camera, ball and copies are gone, the real camera, keeper and
    // ball are put back for the kick.
    if (CameraManager* camera = CameraManager::share()) camera->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
    if (Shoot* ball = Shoot::share()) ball->reset();
}

void FutsalPasCutsceneHandler::enablesounds() {
    // The crowd routine is started on GamePlayManager and not on this component; after it sound
    // and music are set to the player's own settings.
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->startRoutine(gpm->CrowdSound());
    if (SoundManagerNew* sound = SoundManagerNew::instance()) {
        sound->OnOffSound(MenuManager::SoundBool());
        sound->OnOffMusic(MenuManager::MusicBool());
    }
}
