/*
 * Plays a skippable introduction over the gameplay scene and gives the scene back afterwards. On
 * Classic level 1 start() poses the kicker and binds it and the keeper into the timeline;
 * elsewhere it sets plain play state. PlayCutscene puts away the real ball, the main camera, the
 * display panels and touch, then starts the timeline and, beside it, a chain of timed routines for
 * the skip buttons. Those buttons merely move the timeline on. Its stopped event leads through
 * DisableCutscene to SkipButton, which restores play, resets camera, keeper and shot, and calls
 * the tutorial.
 */
#include "levelplay/TimelineCutscene.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/CameraManager.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "levelplay/CutsceneNotice.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/TutorialManager.h"
#include "platform/log.h"
#include "platform/math.h"
#include "services/AnalyticsManagerSkorvo.h"

using platform::Log;

namespace {

void show(const TimelineCutscene::ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

void settingsButton(bool shown) {
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(shown);
}

// The settings button stays away while the gameplay tutorial of the first two levels is still to run.
bool settingsButtonAllowed() {
    // With the tutorial at "Yes", level 2 gives false and level 3 gives true; with another stored
    // value the level does not matter.
    return GameConstants::getStartGamePlayTutorial() != "Yes" || GameConstants::GetLevelNumber() > 2;
}

}  // namespace

void TimelineCutscene::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void TimelineCutscene::onEnable() {
    if (!playableDirector) return;
    playableDirector->played.add(this, [this](platform::TimelinePlayer& d) { announce(d, true); });
    playableDirector->stopped.add(this, [this](platform::TimelinePlayer& d) { announce(d, false); });
    playableDirector->stopped.add(this, &TimelineCutscene::DisableCutscene);
}

// The lambdas added in onEnable cannot be named again, so removal goes by owner and takes all of
// this component's listeners at once.
void TimelineCutscene::onDisable() {
    if (!playableDirector) return;
    playableDirector->played.remove(this);
    playableDirector->stopped.remove(this);
}

// The notice carries the asset's name, or the scene object's when no asset is set. A stop reports
// stoppedAt() instead of the player's current time.
void TimelineCutscene::announce(platform::TimelinePlayer& director, bool started) {
    const auto& asset = director.asset();
    cutscenes::Changed().raise(CutsceneNotice{asset ? asset->name() : director.gameObject().name(),
                                              CutsceneKind::Intro,
                                              started ? CutsceneAction::Start : CutsceneAction::Stop,
                                              started ? director.time() : director.stoppedAt()});
}

// Prepares the scene without playing. The kicker and keeper come from the GamePlayManager, so
// without one nothing is bound and both references stay as they were.
void TimelineCutscene::start() {
    if (!(GameConstants::GetLevelNumber() == 1 && GameConstants::CurrentGameMode() == GameMode::Classic)) {
        NoCutsceneLevel();
        return;
    }
    GamePlayManager* gpm = GamePlayManager::instance();
    if (!gpm) {
        Log::error("TimelineCutscene: GamePlayManager.instance is null");
        return;
    }
    PlayerObject = gpm->Player;
    if (PlayerObject) {
        platform::Transform& kicker = PlayerObject->transform();
        kicker.setLocalPosition({-0.48f, 0.01268f, -19.11f});
        // The glm constructor takes w first, so this is the identity rotation: the kicker is left
        // unturned against its parent.
        kicker.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        kicker.setLocalScale(glm::vec3(1.15f));
        SetCharacter("KickPlayer", *PlayerObject);
    }
    GoalKeeperObject = gpm->GKPlayer;
    if (GoalKeeperObject) SetCharacter("GKPlayer", *GoalKeeperObject);
}

void TimelineCutscene::NoCutsceneLevel() {
    GameConstants::CutsceneIsOn() = false;
    show(MainCamera, true);
    show(BallReal, true);
    show(BallCutscene, false);
    show(CutscenePanel, false);
    show(TimeLineObjects, false);
    if (settingsButtonAllowed()) settingsButton(true);
}

void TimelineCutscene::SetCharacter(std::string_view characterType, platform::GameObject& character) {
    if (playableDirector) playableDirector->bindByPrefix(characterType, character);
}

// ---- Playing ----------------------------------------------------------------------------------------------

void TimelineCutscene::PlayCutscene() {
    show(SkipButtonObj1, false);
    show(SkipButtonObj2, false);
    // The skip windows run on their own waits, not on the timeline's clock. Without a click the
    // first button shows from about 3.5 s to 25.5 s after this call and the second from about 29 s
    // to 37 s.
    startRoutine(firstSkipWindow());
    show(MainCameraBrain, true);
    show(MainCamera, false);
    settingsButton(false);
    show(TimeLineObjects, true);
    GameConstants::CutsceneIsOn() = true;
    // SkipButton switches this object off at the hand-over, so another showing has to switch it on
    // again before play().
    if (playableDirector) playableDirector->gameObject().setActive(true);
    for (const ObjectRef& camera : CutsceneCams)
        show(camera, true);
    // Touch stays off for the whole introduction; SkipButton turns it back on.
    if (Shoot* shoot = Shoot::share()) shoot->_enableTouch = false;
    show(BallReal, false);
    show(BallCutscene, true);
    show(CutscenePanel, true);
    ActivateHudPanels(false);
    if (playableDirector)
        playableDirector->play();
    else
        Log::error("TimelineCutscene.PlayCutscene: no timeline player");
}

void TimelineCutscene::ActivateHudPanels(bool state) {
    const HudManager* hud = HudManager::instance();
    // Read before the loop switches any panel. activeSelf asks for the key's own state, so a
    // hidden parent does not count as a missing key. Without a HudManager or a first key the
    // answer is false.
    const bool firstKeyShown = hud && !hud->KeysCollectedArray.empty() && hud->KeysCollectedArray[0] &&
                               hud->KeysCollectedArray[0]->activeSelf();
    for (std::size_t i = 0; i < HudPanels.size(); ++i) {
        const ObjectRef& panel = HudPanels[i];
        if (!panel) continue;
        panel->setActive(state);
        // Each panel first takes the requested state, then two may be switched off again. With
        // state true, 0 fireballs and the first key shown, item 1 ends hidden while item 3 stays.
        // The item numbers are fixed here, so reordering HudPanels would move these rules to other
        // panels.
        const bool noFireballs = i == 1 && GenericVariables::getFireRemaining() <= 0;
        const bool noKeys = i == 3 && state && !firstKeyShown;
        if (noFireballs || noKeys) {
            panel->setActive(false);
            Log::debug(std::string("Fire Object in TimelinCutScene Script : ") +
                       (panel->activeInHierarchy() ? "True" : "False"));
            Log::debug("Fire Object Name in TimelinCutScene Script : " + panel->name());
        }
    }
}

// ---- Skip windows ---------------------------------------------------------------------------------------

platform::Routine TimelineCutscene::firstSkipWindow() {
    co_await platform::WaitForSeconds{kSkipButtonDelay};
    show(SkipButtonObj1, true);
    // The handle is kept because this routine also opens the second window, which a click on the
    // first button does by itself.
    closingRoutine = startRoutine(closeFirstSkipWindow());
}

platform::Routine TimelineCutscene::closeFirstSkipWindow() {
    co_await platform::WaitForSeconds{kFirstWindow};
    show(SkipButtonObj1, false);
    startRoutine(secondSkipWindow());
}

// Reached either from the first window running out or from a click on the first button; the wait
// counts from that moment.
platform::Routine TimelineCutscene::secondSkipWindow() {
    co_await platform::WaitForSeconds{kSkipButtonDelay};
    show(SkipButtonObj2, true);
    startRoutine(closeSecondSkipWindow());
}

// No handle is kept: a click on the second button hides it early, and this routine hides it once
// more when its wait ends.
platform::Routine TimelineCutscene::closeSecondSkipWindow() {
    co_await platform::WaitForSeconds{kSecondWindow};
    show(SkipButtonObj2, false);
}

// The time is absolute: a click at 10 s and one at 25 s both land on the same second. Without a
// player there is neither a jump nor a notice.
void TimelineCutscene::jumpTo(float seconds) {
    if (!playableDirector) return;
    playableDirector->setTime(seconds);
    const auto& asset = playableDirector->asset();
    cutscenes::Changed().raise(CutsceneNotice{asset ? asset->name() : playableDirector->gameObject().name(),
                                              CutsceneKind::Intro, CutsceneAction::Jump, seconds});
}

void TimelineCutscene::OnClickSkipButton1() {
    AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::Cutscene_Skip1,
                                                         Event_State::Gameplay_Events);
    jumpTo(kFirstJump);
    show(SkipButtonObj1, false);
    // Left running, the closing routine would open the second window again. After a click at 10 s
    // that window runs from 13.5 s to 21.5 s, and the old routine would start another at 25.5 s.
    if (closingRoutine) stopRoutine(closingRoutine);
    startRoutine(secondSkipWindow());
}

void TimelineCutscene::OnClickSkipButton2() {
    AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::Cutscene_Skip2,
                                                         Event_State::Gameplay_Events);
    jumpTo(kSecondJump);
    show(SkipButtonObj2, false);
}

// ---- Hand-over ------------------------------------------------------------------------------------------

void TimelineCutscene::DisableCutscene(platform::TimelinePlayer& director) {
    // Stops of other players are ignored. The loading view is raised before the cameras, balls and
    // panels are switched; a direct call to SkipButton does not raise it.
    if (&director != playableDirector.get()) return;
    if (MenuManager* hub = MenuManager::Instance()) hub->Loading(true);
    SkipButton();
}

// Does not depend on the timeline having stopped, and each missing object or manager is passed
// over. The tutorial comes last, once the play objects are back and the resets are done.
void TimelineCutscene::SkipButton() {
    show(MainCamera, true);
    if (Shoot* shoot = Shoot::share()) shoot->_enableTouch = true;
    GameConstants::CutsceneIsOn() = false;
    show(BallReal, true);
    show(BallCutscene, false);
    show(CutscenePanel, false);
    for (const ObjectRef& camera : CutsceneCams)
        show(camera, false);
    ActivateHudPanels(true);
    if (CameraManager* camera = CameraManager::share()) camera->reset();
    // The timeline was bound to this very object and may have moved it, so it goes back to the
    // zero position, turned half a circle about the y axis, before the keeper's own reset.
    if (GoalKeeperObject)
        GoalKeeperObject->transform().setPositionAndRotation(
            glm::vec3(0.0f), glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
    Log::debug("Shoot.share.reset();");
    if (Shoot* shoot = Shoot::share()) shoot->reset();
    if (playableDirector) playableDirector->gameObject().setActive(false);
    show(TimeLineObjects, false);
    SkipToTutorial();
}

// If the tutorial is still at "Yes" on level 1, the settings button that PlayCutscene hid stays
// hidden here.
void TimelineCutscene::SkipToTutorial() {
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->TurnOnGameplayTutorial();
    if (settingsButtonAllowed()) settingsButton(true);
}
