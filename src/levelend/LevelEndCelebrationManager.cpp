/*
 * Stages the scene that follows a match: a win, a loss or a trophy. GameWon, GameLost and
 * TrophyWon each take the current characters, record the result in LevelWon, put up the screen and
 * start a routine that waits out the delay before it clears obstacles and sets the scene. The
 * trophy scene is a timeline; once it stops, DisableObjectRoutine hands both characters back to
 * the pitch and starts the kicker's celebration. The skip handlers bring the pending result
 * forward, in part by stopping its routine and starting it again with no delay. DisableLevelEnd
 * ends a staging and has to run before the next match uses the characters.
 */
#include "levelend/LevelEndCelebrationManager.h"

#include <string>

#include "data/CupKeys.h"
#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/HurdlesSetter.h"
#include "kick/GoalKeeper.h"
#include "kick/PlayerScript.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/TutorialManager.h"
#include "modes/cups/TournamentHandler.h"
#include "modes/cups/WorldCupHandlerGameplay.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/timeline.h"
#include "platform/transform.h"

using platform::Log;

namespace {

// The slot that celebrate() overrides with a clip. It is not the animator state, which is played
// under the name "Celebration".
constexpr const char* kCelebrationSlot = "Celebrate";

// An empty reference is passed over, so a staging with an unassigned scene object still runs its
// remaining steps.
void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void hideSettingsAndItemMenu() {
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(false);
    if (HudManager* hud = HudManager::instance()) hud->DisableExtraObjectFromScreen();
}

void removeObstacles() {
    if (HurdlesSetter* hurdles = HurdlesSetter::instance()) hurdles->HurdleInstanceDestroyer2();
}

void turnOffGameplayTutorial() {
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->TurnOffGameplayTutorial();
}

// The given kicker is asked for its script only when there is no PlayerScript instance.
void stopKickerCycle(const platform::Ref<platform::GameObject>& kicker) {
    if (PlayerScript* script = PlayerScript::instance())
        script->LevelEndStopAnim();
    else if (kicker)
        if (auto* script2 = kicker->getComponent<PlayerScript>()) script2->LevelEndStopAnim();
}

void play(const platform::Ref<platform::Animator>& animator, std::string_view state) {
    if (animator) animator->play(state);
}

// Used by the skips, which can do nothing without a level and so log an error. The stagings fetch
// the instance themselves and pass over a null quietly. Callers still have to check the result.
GamePlayManager* level() {
    GamePlayManager* gpm = GamePlayManager::instance();
    if (!gpm) Log::error("LevelEndCelebrationManager: GamePlayManager.instance is null");
    return gpm;
}

}  // namespace

void LevelEndCelebrationManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void LevelEndCelebrationManager::start() {
    setShown(Camera, false);
    setShown(Camera2, false);
    setShown(Screen, false);
    takeCharacters();
}

// With no GamePlayManager the references from the previous call stay as they are.
void LevelEndCelebrationManager::takeCharacters() {
    // Taken again at every staging: a character chosen between levels replaces the kicker.
    if (GamePlayManager* gpm = GamePlayManager::instance()) {
        PlayerObj = gpm->Player;
        GoalkeeperObj = gpm->GKPlayer;
        PlayerAnimator = PlayerObj ? PlayerObj->getComponent<platform::Animator>() : nullptr;
        // The keeper's animator sits on the parent object, not on GoalkeeperObj, while the
        // kicker's sits on PlayerObj itself. Moving GoalkeeperObj therefore does not move the
        // object that plays "Win" or "Lose".
        GoalKeeperAnimator =
            gpm->GKPlayer_Parent ? gpm->GKPlayer_Parent->getComponent<platform::Animator>() : nullptr;
    }
}

// Looked up anew on each call, and null when either the object or its component is absent, so
// callers check it.
platform::TimelinePlayer* LevelEndCelebrationManager::director() const {
    return playableDirector ? playableDirector->getComponent<platform::TimelinePlayer>() : nullptr;
}

void LevelEndCelebrationManager::onEnable() {
    if (platform::TimelinePlayer* d = director())
        d->stopped.add(this, &LevelEndCelebrationManager::DisableCutscene);
}

// Mirrors onEnable. The director is looked up again here, so playableDirector has to be the same
// object as when the handler was added, or the removal misses it.
void LevelEndCelebrationManager::onDisable() {
    if (platform::TimelinePlayer* d = director())
        d->stopped.remove(this, &LevelEndCelebrationManager::DisableCutscene);
}

// ---- Stagings -------------------------------------------------------------------------------------------

void LevelEndCelebrationManager::GameWon(float delay) {
    // DisableObjectRoutine reads this to tell a running staging from a level that is being left.
    staged_ = true;
    takeCharacters();
    // The skip button may be pressed before the scene step: it must find this staging's result.
    LevelWon = true;
    setShown(SkipButton, false);
    setShown(Screen, true);
    if (MenuManager* hub = MenuManager::Instance()) hub->DisableAll();
    startRoutine(DelayGameWon(delay));
}

platform::Routine LevelEndCelebrationManager::DelayGameWon(float delay) {
    // Both override controllers are built before the wait, from the controller the kicker holds
    // now; celebrate() puts one of them to use after it.
    PlayerAnimatorSetter(PlayerAnimator.get());
    hideSettingsAndItemMenu();
    co_await platform::WaitForSeconds{delay};

    removeObstacles();
    // Set a second time because a skip during the wait may have cleared it, as SkipButtonPressed
    // does in Classic mode.
    LevelWon = true;
    // Started, not awaited, so its delay runs alongside the scene and holds nothing up.
    startRoutine(DisableSkipButton());
    if (GamePlayManager* gpm = GamePlayManager::instance()) setShown(gpm->CelebrationParticles, true);
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("Celebration", true);
    turnOffGameplayTutorial();
    hideWall();
    // The kick cycle is stopped first, so that the celebration is the last thing asked of the
    // kicker's animator.
    stopKickerCycle(PlayerObj);
    if (platform::Animator* kicker = PlayerAnimator.get()) celebrate(*kicker);
    standAt(PlayerObj, PlayerStandPos);
    standKeeperAt(GKStandPos);
    play(GoalKeeperAnimator, "Lose");
    setShown(Camera, true);
}

void LevelEndCelebrationManager::GameLost(float delay) {
    staged_ = true;
    takeCharacters();
    LevelWon = false;
    setShown(SkipButton, false);
    setShown(Screen, true);
    if (MenuManager* hub = MenuManager::Instance()) hub->DisableAll();
    startRoutine(DelayGameLost(delay));
}

platform::Routine LevelEndCelebrationManager::DelayGameLost(float delay) {
    hideSettingsAndItemMenu();
    co_await platform::WaitForSeconds{delay};

    LevelWon = false;
    removeObstacles();
    startRoutine(DisableSkipButton());
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound("Crowd_Out", false);
    turnOffGameplayTutorial();
    hideWall();
    standAt(PlayerObj, PlayerStandPos);
    stopKickerCycle(PlayerObj);
    // No override controller is built for a loss: the kicker plays "Lose" from whatever controller
    // it holds.
    play(PlayerAnimator, "Lose");
    standKeeperAt(GKStandPos);
    play(GoalKeeperAnimator, "Win");
    setShown(Camera, true);
}

void LevelEndCelebrationManager::TrophyWon(float delay) {
    staged_ = true;
    takeCharacters();
    LevelWon = true;
    setShown(SkipButton, false);
    // The delay for this button counts from the call, not from the start of the timeline, which
    // has a delay of its own.
    startRoutine(enableSkipTrophyCutsceneButton());
    setShown(Screen, true);
    if (MenuManager* hub = MenuManager::Instance()) hub->DisableAll();
    // Progress is stored at once, before the delay, so a skip or an early exit cannot lose it. The
    // count rises by one per call, say from 2 to 3, so call this once per trophy won.
    GameConstants::SetTrophyUnlockedNumber(GameConstants::GetTrophyUnlockedNumber() + 1);
    GameConstants::SetTrophyMenuNotification(1);
    GameConstants::SetSeasonCompleted("Yes");
    startRoutine(DelayTrophyWon(delay));
}

platform::Routine LevelEndCelebrationManager::DelayTrophyWon(float delay) {
    co_await platform::WaitForSeconds{delay};
    removeObstacles();
    if (Shoot* shoot = Shoot::share()) shoot->HurdleInstanceDestroyer();
    setShown(LevelEndTimelineObject, true);
    setShown(TimelineMainCamera, true);
    // Without a timeline object the stage is null and both characters are simply taken off their
    // parents. DisableObjectRoutine mounts them again afterwards.
    platform::Transform* stage = LevelEndTimelineObject ? &LevelEndTimelineObject->transform() : nullptr;
    if (PlayerObj) PlayerObj->transform().setParent(stage, true);
    if (GoalkeeperObj) GoalkeeperObj->transform().setParent(stage, true);
    // Of the virtual cameras, just the one at index 1 is aimed at the kicker; the size check
    // covers a shorter list.
    if (VirtualCameraArray.size() > 1 && VirtualCameraArray[1] && PlayerObj)
        VirtualCameraArray[1]->transform().lookAt(PlayerObj->transform());
    // Both characters are bound before the timeline plays, so it starts with the ones taken for
    // this staging.
    SetCharacter("KickPlayer", PlayerObj.get());
    SetCharacter("GKPlayer", GoalkeeperObj.get());
    PlayCutscene_TrophyWon();
    hideSettingsAndItemMenu();
    LevelWon = true;
    if (GamePlayManager* gpm = GamePlayManager::instance()) setShown(gpm->CelebrationParticles, true);
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("Celebration", true);
    turnOffGameplayTutorial();
    hideWall();
}

void LevelEndCelebrationManager::PlayCutscene_TrophyWon() {
    // The clean-up hides this object after a run, so it has to be shown again before play() is
    // called.
    setShown(playableDirector, true);
    if (platform::TimelinePlayer* d = director()) d->play();
}

void LevelEndCelebrationManager::SetCharacter(const std::string& characterType,
                                              platform::GameObject* character) {
    platform::TimelinePlayer* d = director();
    if (!d || !d->asset()) return;
    // Tracks are matched by prefix: "KickPlayer" would bind both a track "KickPlayer" and a track
    // "KickPlayerMove" to the same character. Renaming a track's beginning in the timeline breaks
    // its binding without any message.
    for (const std::string& stream : d->asset()->tracks())
        if (stream.starts_with(characterType)) d->setBinding(stream, character);
}

// ---- Animator swaps -------------------------------------------------------------------------------------

void LevelEndCelebrationManager::PlayerAnimatorSetter(platform::Animator* animator) {
    if (!animator || !animator->controller()) return;
    // Both wrap the controller the animator holds now. This one gets no overrides and is what
    // ApplyOrginalAnimator and DisableLevelEnd put back; the second takes the celebration clip.
    animatorOverrideControllerOrginal =
        std::make_shared<platform::OverrideController>("OrginalAnimator", animator->controller());
    animatorOverrideController =
        std::make_shared<platform::OverrideController>("CelebrationAnimator", animator->controller());
}

int LevelEndCelebrationManager::GetRandomCelebrationIndex() const {
    // With three clips the call is Range(0, 3), and celebrate() checks the result against the list
    // before using it.
    if (!AnimationList.empty()) return platform::Random::Range(0, static_cast<int>(AnimationList.size()));
    Log::warning("LevelEndCelebrationManager: AnimationList is empty, falling back to equipped celebration.");
    return GenericVariables::getcurrCelebration();
}

void LevelEndCelebrationManager::celebrate(platform::Animator& kicker) {
    // Needs PlayerAnimatorSetter, or the trophy variant of it, to have run first; otherwise the
    // kicker keeps its controller and nothing is played.
    if (!animatorOverrideController) return;
    // With no clips the slot keeps the controller's own celebration: the equipped index does not
    // address the list.
    const int index = GetRandomCelebrationIndex();
    // An empty list fails this check for any index: an equipped celebration of 2 gives 2 < 0, so
    // no clip is overridden.
    if (index >= 0 && index < static_cast<int>(AnimationList.size()))
        animatorOverrideController->setOverride(kCelebrationSlot,
                                                AnimationList[static_cast<std::size_t>(index)]);
    // The clip is already in its slot when the controller is handed over, and play() comes last so
    // that it addresses the new controller.
    kicker.setController(animatorOverrideController);
    kicker.play("Celebration");
}

void LevelEndCelebrationManager::PlayerAnimatorSetterAfterTrophyTimelineComplete(
    platform::Animator* playerAnimator, platform::Animator* keeperAnimator) {
    // The trophy staging builds no override controllers before its timeline, so they are made
    // here. Without a kicker controller the whole step is dropped, Camera2 included; a missing
    // keeper animator merely leaves out the keeper's part.
    if (!playerAnimator || !playerAnimator->controller()) return;
    animatorOverrideControllerOrginal =
        std::make_shared<platform::OverrideController>("OrginalAnimator", playerAnimator->controller());
    animatorOverrideController =
        std::make_shared<platform::OverrideController>("CelebrationAnimator", playerAnimator->controller());
    stopKickerCycle(PlayerObj);
    celebrate(*playerAnimator);
    if (keeperAnimator) keeperAnimator->play("Lose");
    setShown(Camera2, true);
}

void LevelEndCelebrationManager::ApplyOrginalAnimator(platform::Animator* animator) {
    if (animator && animatorOverrideControllerOrginal)
        animator->setController(animatorOverrideControllerOrginal);
}

// ---- Placement ------------------------------------------------------------------------------------------

void LevelEndCelebrationManager::standAt(const ObjectRef& who, const ObjectRef& where) {
    if (!who) return;
    // The move comes before the turn, because the direction to LookAtObject depends on where the
    // character stands.
    if (where) who->transform().setPosition(where->transform().position());
    if (LookAtObject) {
        glm::vec3 target = LookAtObject->transform().position();
        // The target is brought to the character's own height so the body turns without tilting:
        // standing at y 0 and facing an object at y 1.5, it looks at y 0.
        target.y = who->transform().position().y;
        who->transform().lookAt(target);
    }
}

void LevelEndCelebrationManager::standKeeperAt(const ObjectRef& where) {
    // Off the keeper in goal, whose body would otherwise pull its look back; the next level mounts it again.
    if (GoalkeeperObj) GoalkeeperObj->transform().setParent(nullptr, true);
    standAt(GoalkeeperObj, where);
}

void LevelEndCelebrationManager::hideWall() {
    setShown(Wall, false);
}

// ---- Leaving the staging --------------------------------------------------------------------------------

void LevelEndCelebrationManager::DisableLevelEnd() {
    // What the staging still had to show belongs to the match being left.
    stopAllRoutines();
    // Cleared so that a timeline clean-up started after this point still mounts the characters but
    // begins no celebration.
    staged_ = false;
    setShown(Camera, false);
    setShown(Camera2, false);
    setShown(Screen, false);
    // Takes the celebration controller off the kicker. Nothing is put back if no override
    // controllers were ever built.
    if (platform::Animator* kicker = PlayerAnimator.get(); kicker && animatorOverrideControllerOrginal)
        kicker->setController(animatorOverrideControllerOrginal);
    // Hidden directly, since stopping the routines also stopped any DisableSkipButton still
    // waiting.
    setShown(SkipButton, false);
    GamePlayManager* gpm = GamePlayManager::instance();
    if (gpm && gpm->GKPlayer_Parent && gpm->GKPlayer_Parent->activeInHierarchy()) {
        const glm::quat facing = platform::eulerToQuat(glm::vec3(0.0f, 180.0f, 0.0f));
        // Parent and keeper are given the same position and facing before the mount, so there is
        // no offset between them when the keeper is attached.
        gpm->GKPlayer_Parent->transform().setPosition(glm::vec3(0.0f));
        gpm->GKPlayer_Parent->transform().setRotation(facing);
        if (GoalkeeperObj) {
            GoalkeeperObj->transform().setPosition(glm::vec3(0.0f));
            GoalkeeperObj->transform().setRotation(facing);
            // Back on the keeper in goal, whose body poses it again.
            GoalkeeperObj->transform().setParent(&gpm->GKPlayer_Parent->transform(), true);
        }
    }
}

platform::Routine LevelEndCelebrationManager::DisableSkipButton() {
    co_await platform::WaitForSeconds{kSkipButtonHideDelay};
    setShown(SkipButton, false);
}

platform::Routine LevelEndCelebrationManager::enableSkipTrophyCutsceneButton() {
    co_await platform::WaitForSeconds{kTrophySkipButtonDelay};
    setShown(SkipButtonTrophyCutscene, true);
}

// ---- Skips ----------------------------------------------------------------------------------------------

void LevelEndCelebrationManager::skipClassicLevel(bool won) {
    GamePlayManager* gpm = level();
    if (!gpm) return;
    // A late skip would stop the summary's own routine and open it again.
    if (!gpm->LevelResultPending()) {
        Log::debug("LevelEndCelebrationManager: the result of this level is already open");
        return;
    }
    // The waiting routine is stopped before its zero-delay twin starts, or the result would open
    // twice. The new one runs on this manager, so DisableLevelEnd would stop it as well.
    gpm->StopDelayLevelWonCoroutine();
    if (won) {
        startRoutine(gpm->DelayLevelComplete(0.0f));
        Log::debug("Progress DelayLevelComplete() Called from Here : ");
    } else {
        startRoutine(gpm->DelayLevelFailed(0.0f));
    }
}

void LevelEndCelebrationManager::SkipButtonPressed() {
    setShown(SkipButton, false);
    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::Classic) {
        // Tournament matches also run under Classic mode, so the level type is checked before the
        // match is treated as an ordinary level.
        if (GameConstants::Mode() == GameConstants::kTournamentLevelType) {
            skipTournament();
            return;
        }
        skipClassicLevel(LevelWon);
        // Cleared after the skip has read it, and also when the skip was refused because the
        // result was already open.
        LevelWon = false;
        return;
    }
    if (mode == GameMode::Missions || mode == GameMode::RewardShot2) {
        skipModeResult(mode == GameMode::Missions);
        return;
    }
    if (mode == GameMode::Multiplayer1 || mode == GameMode::Multiplayer2) {
        MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance();
        if (!over || !over->ScreenPending()) {
            Log::debug("LevelEndCelebrationManager: the result of this match is already open");
            return;
        }
        over->SkipToScreen(LevelWon);
        return;
    }
    if (mode == GameMode::WorldCup) {
        // Here the stored stage, not LevelWon, decides the result. A missing stage becomes an
        // empty string, and any stage other than these two leaves the press without effect.
        const std::string stage = GameConstants::getLeaguesStage().value_or("");
        if (stage == "WorldCupWon" || stage == "WorldCupFail") skipCup(stage == "WorldCupWon");
    }
}

void LevelEndCelebrationManager::skipCup(bool won) {
    WorldCupHandlerGameplay* cup = WorldCupHandlerGameplay::instance();
    if (!cup) {
        Log::debug("LevelEndCelebrationManager: no cup match to skip to");
        return;
    }
    // Same order as for a Classic level: stop the waiting routine, then start the chosen one with
    // no delay.
    cup->StopDelayTournamentCoroutine();
    startRoutine(won ? cup->delayTournamentWon(0.0f) : cup->delayTournamentFailed(0.0f));
}

void LevelEndCelebrationManager::skipTournament() {
    if (TournamentHandler* tournament = TournamentHandler::instance())
        tournament->SkipToEnd();
    else
        Log::debug("LevelEndCelebrationManager: no tournament to skip to");
    LevelWon = false;
}

void LevelEndCelebrationManager::skipModeResult(bool mission) {
    GamePlayManager* gpm = level();
    if (!gpm) return;
    if (!gpm->ModeResultPending()) {
        Log::debug("LevelEndCelebrationManager: the result of this match is already open");
        return;
    }
    // Missions and the reward shot share this stop call with Classic levels, but are guarded by
    // ModeResultPending instead of LevelResultPending.
    gpm->StopDelayLevelWonCoroutine();
    if (mission) {
        if (LevelWon)
            startRoutine(gpm->DelayMissionComplete(0.0f));
        else
            startRoutine(gpm->DelayMissionFailed(0.0f));
    } else if (gpm->RewardKickPrizePending()) {
        // The routine that was pending, whatever the staging showed: a miss is staged as a win and a
        // prize worth nothing as a loss, and each pays what it pays unskipped.
        startRoutine(gpm->DelayRewardShotComplete2(0.0f));
    } else {
        startRoutine(gpm->DelayRewardShotFailed2(0.0f));
    }
    // Reached only when a result was started; the early returns above leave LevelWon as it was.
    LevelWon = false;
}

// Belongs to the trophy timeline, so it passes a win outright instead of reading LevelWon. After
// passing the skip on, it starts the clean-up itself without waiting for the timeline to end.
void LevelEndCelebrationManager::SkipButtonTrophyTimeline() {
    if (GameConstants::CurrentGameMode() == GameMode::WorldCup)
        skipCup(true);
    else if (GameConstants::CurrentGameMode() == GameMode::Classic &&
             GameConstants::Mode() == GameConstants::kTournamentLevelType)
        skipTournament();
    else
        skipClassicLevel(true);
    LevelWon = false;
    startRoutine(DisableObjectRoutine());
}

// ---- Trophy timeline clean-up ---------------------------------------------------------------------------

void LevelEndCelebrationManager::DisableCutscene(platform::TimelinePlayer& d) {
    // Ignores the stop of any timeline other than the one currently assigned.
    if (&d != director()) return;
    startRoutine(DisableObjectRoutine());
}

void LevelEndCelebrationManager::DisableObjectOnCutsceneEnd() {
    startRoutine(DisableObjectRoutine());
}

platform::Routine LevelEndCelebrationManager::DisableObjectRoutine() {
    // Waiting a frame keeps the re-parenting and hiding below out of the timeline's own stopped
    // callback.
    co_await platform::NextFrame{};
    setShown(SkipButtonTrophyCutscene, false);
    if (GamePlayManager* gpm = GamePlayManager::instance()) {
        if (gpm->FootballCore && PlayerObj) {
            // The kicker goes back beside the ball, under the same parent as FootballCore, and is
            // positioned by its script after that.
            PlayerObj->transform().setParent(gpm->FootballCore->transform().parent(), true);
            PlayerObj->setActive(true);
            if (auto* script = PlayerObj->getComponent<PlayerScript>()) script->updatePlayerPosition();
        }
        if (gpm->GKPlayer_Parent && GoalkeeperObj) {
            GoalkeeperObj->transform().setParent(&gpm->GKPlayer_Parent->transform(), true);
            GoalkeeperObj->setActive(true);
            if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
        }
    }
    setShown(playableDirector, false);
    for (auto& camera : VirtualCameraArray)
        setShown(camera, false);
    // Hidden after the characters have been moved out: during the timeline they are its children
    // and would disappear along with it.
    setShown(LevelEndTimelineObject, false);
    setShown(TimelineMainCamera, false);
    // Leaving the level hides the timeline, which stops it: the next level gets no celebration.
    if (staged_ && PlayerAnimator && GoalKeeperAnimator)
        PlayerAnimatorSetterAfterTrophyTimelineComplete(PlayerAnimator.get(), GoalKeeperAnimator.get());
}
