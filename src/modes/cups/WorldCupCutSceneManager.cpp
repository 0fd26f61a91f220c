/*
 * Plays the trophy-won or trophy-lost timeline at the end of a cup. A request raises the overlay
 * and starts one routine, which waits out the delay, clears the hurdles, moves the current kicker
 * and keeper under the timeline's root, binds them to its tracks and plays it. When the timeline's
 * player reports its stop, the matching handler starts the match's end routine and hides the root.
 * The flow therefore hangs on the stop events, and Stop unsubscribes from them for a moment to put
 * everything away silently.
 */
#include "modes/cups/WorldCupCutSceneManager.h"

#include "data/HurdlesSetter.h"
#include "kick/Shoot.h"
#include "levelplay/CutsceneNotice.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/TutorialManager.h"
#include "modes/cups/WorldCupHandlerGameplay.h"
#include "platform/log.h"
#include "platform/timeline.h"
#include "platform/transform.h"

using platform::Log;

namespace {

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The notice carries the timeline asset's name, or the name of the player's object when no asset
// is set. The stop time is filled in for a Stop; a Start carries 0.
void announce(const platform::TimelinePlayer& director, CutsceneAction action) {
    const auto& asset = director.asset();
    cutscenes::Changed().raise(CutsceneNotice{asset ? asset->name() : director.gameObject().name(),
                                              CutsceneKind::Trophy, action,
                                              action == CutsceneAction::Stop ? director.stoppedAt() : 0.0f});
}

}  // namespace

void WorldCupCutSceneManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void WorldCupCutSceneManager::start() {
    takeCharacters();
    setShown(Screen, false);
}

void WorldCupCutSceneManager::onEnable() {
    for (platform::TimelinePlayer* d :
         {WorldCupWonPlayableDirector.get(), WorldCupFailPlayableDirector.get()})
        if (d) {
            // The handlers are registered under this component, which is the key onDisable removes
            // them by. The two methods must stay a matching pair, since Stop also calls them to
            // silence the events and restore them.
            d->played.add(this, [](platform::TimelinePlayer& p) { announce(p, CutsceneAction::Start); });
            d->stopped.add(this, [](platform::TimelinePlayer& p) { announce(p, CutsceneAction::Stop); });
        }
    if (WorldCupWonPlayableDirector)
        WorldCupWonPlayableDirector->stopped.add(this, &WorldCupCutSceneManager::WorldCupWon);
    if (WorldCupFailPlayableDirector)
        WorldCupFailPlayableDirector->stopped.add(this, &WorldCupCutSceneManager::WorldCupFail);
}

void WorldCupCutSceneManager::onDisable() {
    for (platform::TimelinePlayer* d :
         {WorldCupWonPlayableDirector.get(), WorldCupFailPlayableDirector.get()})
        if (d) {
            d->played.remove(this);
            d->stopped.remove(this);
        }
}

// Taken again at every start: the level controller spawns new models when the kicker changes.
void WorldCupCutSceneManager::takeCharacters() {
    if (GamePlayManager* gpm = GamePlayManager::instance()) {
        PlayerObj = gpm->Player;
        GoalkeeperObj = gpm->GKPlayer;
    }
}

WorldCupCutSceneManager::Set WorldCupCutSceneManager::set(bool won) const {
    if (won)
        return {WorldCupWonLevelEndTimelineObject, WorldCupWonTimelineMainCamera,
                WorldCupWonPlayableDirector};
    return {WorldCupFailLevelEndTimelineObject, WorldCupFailTimelineMainCamera, WorldCupFailPlayableDirector};
}

void WorldCupCutSceneManager::WorldCupTrophyWon(float delay) {
    begin(true, delay);
}

void WorldCupCutSceneManager::WorldCupTrophyFail(float delay) {
    begin(false, delay);
}

void WorldCupCutSceneManager::begin(bool won, float delay) {
    MenuManager* hub = MenuManager::Instance();
    if (hub) hub->EnableInRangeCustomisationItemMenu(false);
    setShown(Screen, true);
    if (hub) hub->DisableAll();
    // At most one timeline waits to play: a second request, even for the other result, stops the
    // first routine and starts its own delay from zero.
    if (pending_) stopRoutine(pending_);
    pending_ = startRoutine(play(won, delay));
}

platform::Routine WorldCupCutSceneManager::play(bool won, float delay) {
    co_await platform::WaitForSeconds{delay};
    // Hurdles are removed through both HurdlesSetter and Shoot, and only after the delay, so they
    // stay in view until the timeline takes over.
    if (HurdlesSetter* hurdles = HurdlesSetter::instance()) {
        hurdles->HurdleInstanceDestroyer2();
        hurdles->HurdleInstanceDestroyer();
    }
    if (Shoot* shoot = Shoot::share()) shoot->HurdleInstanceDestroyer();
    const Set s = set(won);
    setShown(s.root, true);
    setShown(s.camera, true);
    takeCharacters();
    platform::Transform* stage = s.root ? &s.root->transform() : nullptr;
    // Under the timeline's root the models show and hide together with it. With no root, the
    // parent passed is null.
    if (PlayerObj) PlayerObj->transform().setParent(stage, true);
    if (GoalkeeperObj) GoalkeeperObj->transform().setParent(stage, true);
    // The prefixes pick the tracks of kicker and keeper. Binding comes before play so that the
    // timeline moves the scene's current models from its start.
    auto bind = won ? &WorldCupCutSceneManager::WorldCupWonSetCharacter
                    : &WorldCupCutSceneManager::WorldCupFailSetCharacter;
    (this->*bind)("KickPlayer", PlayerObj.get());
    (this->*bind)("GKPlayer", GoalkeeperObj.get());
    if (won)
        WorldCupWon_PlayCutscene_TrophyWon();
    else
        WorldCupFail_PlayCutscene_TrophyWon();
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(false);
    if (HudManager* hud = HudManager::instance()) hud->DisableExtraObjectFromScreen();
    // A lost trophy ends here; the particles, the celebration music and switching off the tutorial
    // belong to a win.
    if (!won) co_return;
    if (GamePlayManager* gpm = GamePlayManager::instance()) setShown(gpm->CelebrationParticles, true);
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("Celebration", true);
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->TurnOffGameplayTutorial();
}

namespace {

void bindTracks(platform::TimelinePlayer* director, std::string_view prefix,
                platform::GameObject* character) {
    if (director && character) director->bindByPrefix(prefix, *character);
}

void playDirector(platform::TimelinePlayer* director) {
    // The hand-over to the match hangs on this player's stop event, so a missing player is logged
    // as an error and not passed over quietly.
    if (!director) {
        Log::error("WorldCupCutSceneManager: a trophy timeline has no player");
        return;
    }
    director->gameObject().setActive(true);
    director->play();
}

}  // namespace

void WorldCupCutSceneManager::WorldCupWonSetCharacter(std::string_view characterType,
                                                      platform::GameObject* character) {
    bindTracks(WorldCupWonPlayableDirector.get(), characterType, character);
}

void WorldCupCutSceneManager::WorldCupFailSetCharacter(std::string_view characterType,
                                                       platform::GameObject* character) {
    bindTracks(WorldCupFailPlayableDirector.get(), characterType, character);
}

void WorldCupCutSceneManager::WorldCupWon_PlayCutscene_TrophyWon() {
    playDirector(WorldCupWonPlayableDirector.get());
}

void WorldCupCutSceneManager::WorldCupFail_PlayCutscene_TrophyWon() {
    playDirector(WorldCupFailPlayableDirector.get());
}

void WorldCupCutSceneManager::WorldCupWon(platform::TimelinePlayer& director) {
    if (&director != WorldCupWonPlayableDirector.get()) return;
    Log::debug("World Cup Won Cut Cap Stop");
    // The routine is the match's but runs on this component, so the match is given both the
    // component and the handle. The delay is 0 because the timeline has already taken its time.
    if (WorldCupHandlerGameplay* match = WorldCupHandlerGameplay::instance())
        match->recordEndRoutine(*this, startRoutine(match->delayTournamentWon(0.0f)));
    setShown(WorldCupWonLevelEndTimelineObject, false);
}

void WorldCupCutSceneManager::WorldCupFail(platform::TimelinePlayer& director) {
    Log::debug("World cup fail cut cam stop 1");
    if (&director != WorldCupFailPlayableDirector.get()) return;
    Log::debug("World cup fail cut cam stop 2");
    if (WorldCupHandlerGameplay* match = WorldCupHandlerGameplay::instance())
        match->recordEndRoutine(*this, startRoutine(match->delayTournamentFailed(0.0f)));
    setShown(WorldCupFailLevelEndTimelineObject, false);
}

void WorldCupCutSceneManager::Stop() {
    if (pending_) stopRoutine(pending_);
    // This covers a timeline still in its delay; one already playing is put away below by hiding
    // its camera and root.
    pending_ = {};
    setShown(Screen, false);
    // Hidden first, so that a timeline stopped on the way hands nothing over.
    onDisable();
    for (bool won : {true, false}) {
        const Set s = set(won);
        setShown(s.camera, false);
        setShown(s.root, false);
    }
    // Subscribes again; otherwise the next timeline would play to its end without raising notices
    // or handing over to the match.
    onEnable();
}
