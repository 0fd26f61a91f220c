/*
 * Plays the shoot-out as a chain of turns driven by _count, the number of results so far: even
 * means the player kicks, odd the opponent. NextTurn resets the kick objects, sets up the side to
 * kick and arms _turnLive. The result comes back through the finish event or the shot clock, and
 * both lead into countResult, which scores it and schedules NextTurn or Finalize. Finalize
 * restarts a draw or hands the result to the game-over manager. Delayed steps are RunAfter tasks
 * tied to this game object, so removing its tasks cancels a pending turn or opponent kick.
 */
#include "modes/versus/MultiplayerMatchLogic.h"

#include <algorithm>

#include "kick/AutoResetAfterShootFinish.h"
#include "kick/CameraManager.h"
#include "kick/GkSwipeInputManager.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperBody.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/PlayerScript.h"
#include "kick/RunAfter.h"
#include "kick/ShootAI.h"
#include "kick/SlowMotion.h"
#include "kick/SwitchCamera.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "levelplay/HudManagerMultiplayer.h"
#include "menus/MenuManager.h"
#include "menus/TutorialManager.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "modes/versus/MutliplayerVersusScreen.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"

using platform::Log;

namespace {

bool isShootOut(GameMode mode) {
    return mode == GameMode::Multiplayer1 || mode == GameMode::Multiplayer2;
}

// Accepts an empty reference, so callers can pass models and scene objects that were not set up.
void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Returns null both for an empty model and for one without a PlayerScript, so one test at the call
// covers both.
PlayerScript* kickerOf(const platform::Ref<platform::GameObject>& model) {
    return model ? model->getComponent<PlayerScript>() : nullptr;
}

}  // namespace

void MultiplayerMatchLogic::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
    // The event is shared beyond this component, so onDestroy has to take the handler off again,
    // as it does for the finish event.
    GamePlayManager::InPlaceModeStart().add(this, &MultiplayerMatchLogic::leaveForOtherMode);
}

// The set-up already starts the first turn, and the finish handler is added right after it in the
// same call. The goalkeeper hint is armed first, as later opponent turns read that flag.
void MultiplayerMatchLogic::start() {
    FirstTimeBeingGoalKeeper = true;
    OnStartMultiplayerMode();
    SelectEnviornment();
}

void MultiplayerMatchLogic::onDestroy() {
    GamePlayManager::InPlaceModeStart().remove(this, &MultiplayerMatchLogic::leaveForOtherMode);
    GoalDetermine::EventFinishShoot().remove(this, &MultiplayerMatchLogic::EventShootFinish);
}

void MultiplayerMatchLogic::OnStartMultiplayerMode() {
    GamePlayManager* gpm = GamePlayManager::instance();
    // Comes before the mode check, so the crowd sound also starts in scenes that play another
    // mode.
    if (gpm) startRoutine(gpm->CrowdSound());
    const GameMode mode = GameConstants::CurrentGameMode();
    if (!isShootOut(mode)) return;
    femaleCheck = opponentIsFemale("MultiplayerMatchLogic");
    if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER);
    Shoot* shoot = Shoot::share();
    if (mode == GameMode::Multiplayer1 && shoot) {
        // This faster range applies to Multiplayer1 alone. leaveForOtherMode sets 18 to 30 when
        // the scene moves on to another mode.
        shoot->_speedMin = 28.0f;
        shoot->_speedMax = 35.0f;
    }
    InstantiatePlayersForMultiplayer();
    if (mode == GameMode::Multiplayer2 && BackCamera) {
        glm::vec3 p = BackCamera->transform().position();
        p.y = 2.0f;
        BackCamera->transform().setPosition(p);
    }
    // Has to be true before play begins, since update and countResult ignore everything while it
    // is false.
    _running = true;
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(true);
    if (HudManager* hud = HudManager::instance()) hud->EnableDisableFireBallButton(false);
    if (HudManagerMultiplayer* versus = HudManagerMultiplayer::instance())
        versus->EnableDisableMultiplayerHud(true);
    _curveLevel = _curveLevels[0];
    _difficultyShootLevel = _difficultyShootLevels[0];
    OnChange_ShootAILevel(0.0f);
    // Comes after the models and levels are in place, because it zeroes the score and goes
    // straight into the first turn, which shows the kicker and mounts the keeper.
    OnClick_RestartGame();
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingLevelStart();
}

void MultiplayerMatchLogic::SelectEnviornment() {
    if (!isShootOut(GameConstants::CurrentGameMode())) return;
    // A draw of 1 gives environment 0, another value gives environment 4. The number is stored in
    // the shared setting before it is applied.
    GamePlayManager::EnvironmentNumber() = platform::Random::Range(0, 2) == 1 ? 0 : 4;
    if (GamePlayManager* gpm = GamePlayManager::instance())
        gpm->SetEnvironment(GamePlayManager::EnvironmentNumber());
    // Keeps the finish handler added once however often this method is called. leaveForOtherMode
    // clears the flag when it removes the handler, so a later call can add it again.
    if (!_subscribed) {
        _subscribed = true;
        GoalDetermine::EventFinishShoot().add(this, &MultiplayerMatchLogic::EventShootFinish);
    }
}

void MultiplayerMatchLogic::OnChange_ShootAILevel(float value) {
    // Clamps to 0..1, multiplies by 3 and drops the fraction, giving an index of 0 to 3 that fits
    // the four-entry tables. A value of 0.4 becomes 1.2 and picks entry 1, and 0.8 becomes 2.4 and
    // picks entry 2. Entry 3 needs a full 1.0, and values outside the range land on the first or
    // last entry.
    const int index = static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 3.0f);
    _curveLevel = _curveLevels[static_cast<std::size_t>(index)];
    _difficultyShootLevel = _difficultyShootLevels[static_cast<std::size_t>(index)];
}

void MultiplayerMatchLogic::InstantiatePlayersForMultiplayer() {
    GamePlayManager* gpm = GamePlayManager::instance();
    MenuManager* hub = MenuManager::Instance();
    if (!gpm || !hub) {
        Log::error("MultiplayerMatchLogic: no level controller or menu hub for the models");
        return;
    }
    // These two models belong to the level controller and are merely borrowed here. The opponent's
    // two are instantiated below, which is why leaveForOtherMode destroys those and not these.
    PlayerObject = gpm->Player;
    GoalKeeperObject = gpm->GKPlayer;
    // The same index picks the opponent's keeper and kicker, so entry 1 of both hub arrays must
    // hold the female model and entry 0 the other. An array that is too short or has an empty slot
    // leaves that model unset, and the match goes on without it.
    const std::size_t g = femaleCheck ? 1 : 0;
    // A rematch reloads the scene, so models of an earlier set-up are gone with it.
    if (!OpponentGoalKeeperObject && g < hub->GK_CharacterArray.size() && hub->GK_CharacterArray[g]) {
        platform::Transform* mount = gpm->GKPlayer_Parent ? &gpm->GKPlayer_Parent->transform() : nullptr;
        platform::GameObject& keeper = platform::instantiate(*hub->GK_CharacterArray[g], mount);
        keeper.transform().setLocalPosition(glm::vec3(0.0f));
        keeper.transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        keeper.transform().setLocalScale(glm::vec3(1.0f));
        OpponentGoalKeeperObject = &keeper;
    }
    if (!OpponentPlayerObject && g < hub->Players_CharacterArray.size() && hub->Players_CharacterArray[g])
        OpponentPlayerObject = &platform::instantiate(*hub->Players_CharacterArray[g]);
    show(PlayerObject, true);
    show(OpponentPlayerObject, false);
    show(GoalKeeperObject, false);
    show(OpponentGoalKeeperObject, true);
}

// Both sides' keeper models share one rig, GKPlayer_Parent, so the one going out is detached
// before the other is mounted. The detaching happens even when there is no rig or no keeper to
// mount. The mounted model is placed at the origin, turned 180 degrees about the vertical axis,
// and its look is passed to the rig's GoalKeeperBody.
void MultiplayerMatchLogic::AssignOpponentGKToIKAniamtionParent(const ObjectRef& keeper,
                                                                const ObjectRef& detach) {
    GamePlayManager* gpm = GamePlayManager::instance();
    if (detach) detach->transform().setParent(nullptr);
    if (!gpm || !gpm->GKPlayer_Parent || !keeper) return;
    platform::GameObject& rig = *gpm->GKPlayer_Parent;
    keeper->transform().setParent(&rig.transform());
    keeper->transform().setPosition(glm::vec3(0.0f));
    keeper->transform().setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    if (auto* body = rig.getComponent<GoalKeeperBody>()) body->wearLook(keeper->transform());
}

void MultiplayerMatchLogic::OnClick_RestartGame() {
    // With _count back at 0 the next turn is the player's, and both shot numbers point at the
    // first score slot again.
    _count = _countGoalMe = _countGoalAI = AiShootNumber = PlayerShootnumber = 0;
    show(multiplayerDirectionalLight, false);
    // The HUD update calls below take no score, so the shared scores are cleared before them.
    GameConstants::MultiplayerOpponentScore() = 0;
    GameConstants::MultiplayerPlayerScore() = 0;
    HudManagerMultiplayer* versus = HudManagerMultiplayer::instance();
    if (versus) {
        versus->UpdatePlayerScore();
        versus->UpdateOpponentScore();
    }
    // Drops turns and opponent kicks still pending from before the restart. It must precede
    // NextTurn, which may queue a task of its own.
    RunAfter::removeTasks(gameObject());
    NextTurn();
    MultiplayerLevelEndBool = false;
    if (versus) versus->GoalMultiplayerReset();
}

void MultiplayerMatchLogic::NextTurn() {
    // Reset picks the ball placement from _count, so _count must already stand for the new turn.
    // countResult raises it before scheduling this call.
    Reset();
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    SwitchCamera* cameras = SwitchCamera::share();
    // With _count at 3, three kicks are done: the remainder is 1, so the opponent takes kick 4.
    const bool opponent = _count % 2 == 1;
    Log::debug(opponent ? "Next Shoot turn is Opponent " : "Next Shoot turn is Player ");
    // The keeper is computer-controlled while the player kicks and handed to the player on the
    // opponent's turn. The camera side follows the same rule.
    if (fly) fly->IsAIControl(!opponent);
    if (cameras) cameras->SetIsFront(!opponent);
    _turnLive = true;
    TurnStarted().raise(TurnInfo{_count + 1, opponent ? Side::opponent : Side::player});
    if (opponent) {
        OpponentTurnToShoot();
        // Gives the player resetShootAfter seconds, 1.2 by default, to get ready in goal before
        // the opponent kicks. The task is cancelled if the match is restarted or left in the
        // meantime.
        RunAfter::runAfter(
            gameObject(), [this] { DoShootAI(); }, resetShootAfter);
    } else {
        PlayerTurnToShoot();
    }
}

void MultiplayerMatchLogic::Reset() {
    timer = kShotClock;
    timerRunning = true;
    if (HudManagerMultiplayer* versus = HudManagerMultiplayer::instance()) {
        versus->UpdatePlayerTimerSlider(kShotClock);
        versus->UpdateOpponentTimerSlider(kShotClock);
    }
    // The kick core would place a ball of its own after the result; this turn's placement replaces it.
    if (AutoResetAfterShootFinish* autoReset = AutoResetAfterShootFinish::instance()) autoReset->OnNewTurn();
    if (Shoot* shoot = Shoot::share()) {
        // On the opponent's turn the ball is reset to the position Shoot currently holds; on the
        // player's turn the placement is left to Shoot's own reset without arguments.
        if (_count % 2 == 1) {
            shoot->reset(shoot->_ballPostitionX, shoot->_ballPostitionZ);
        } else {
            Log::debug("Shoot.share.reset();");
            shoot->reset();
        }
    }
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share()) fly->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
    if (GoalDetermine* goal = GoalDetermine::share()) goal->reset();
    if (CameraManager* camera = CameraManager::share()) camera->reset();
    if (SlowMotion* slow = SlowMotion::share()) slow->reset();
}

// Shows one side's kicker with the other side's keeper, then swaps the keepers on the shared rig.
// The first argument of the mounting call goes onto the rig, the second comes off it.
void MultiplayerMatchLogic::showTurnModels(bool playerKicks) {
    show(PlayerObject, playerKicks);
    show(OpponentGoalKeeperObject, playerKicks);
    show(OpponentPlayerObject, !playerKicks);
    show(GoalKeeperObject, !playerKicks);
    if (playerKicks)
        AssignOpponentGKToIKAniamtionParent(OpponentGoalKeeperObject, GoalKeeperObject);
    else
        AssignOpponentGKToIKAniamtionParent(GoalKeeperObject, OpponentGoalKeeperObject);
}

// Switches the HUD's control area, this component's own area and the swipe component together. It
// goes on in OpponentTurnToShoot and off as soon as that turn's result is counted, so the player's
// turn need not touch it.
void MultiplayerMatchLogic::setKeeperInput(bool on) {
    if (HudManagerMultiplayer* versus = HudManagerMultiplayer::instance()) show(versus->Area_GK_Control, on);
    show(Area_GK_Control, on);
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share())
        if (auto* input = fly->getComponent<GkSwipeInputManager>()) input->setEnabled(on);
}

void MultiplayerMatchLogic::PlayerTurnToShoot() {
    showTurnModels(true);
    if (PlayerScript* kicker = kickerOf(PlayerObject)) kicker->ReloadShootAnim();
    show(multiplayerDirectionalLight, false);
}

void MultiplayerMatchLogic::OpponentTurnToShoot() {
    showTurnModels(false);
    if (PlayerScript* kicker = kickerOf(OpponentPlayerObject)) kicker->ReloadShootAnim();
    // Tested on each opponent turn, so the hint is requested again until the flag is cleared.
    if (FirstTimeBeingGoalKeeper) {
        // The hint clears the flag; without a tutorial in the scene there is no hint to wait for.
        if (TutorialManager* tutorial = TutorialManager::instance())
            tutorial->TutorialGoalkeeperEnabler(true);
        else
            FirstTimeBeingGoalKeeper = false;
    }
    show(multiplayerDirectionalLight, true);
    setKeeperInput(true);
}

void MultiplayerMatchLogic::DoShootAI() {
    if (PlayerScript* kicker = kickerOf(OpponentPlayerObject)) kicker->ApplyShootAnim();
    // The kick uses the curve and difficulty last chosen by OnChange_ShootAILevel. Its outcome
    // comes back later through EventShootFinish.
    if (ShootAI* shooter = ShootAI::shareAI())
        shooter->shoot(Direction::Both, _curveLevel, _difficultyShootLevel);
    else
        Log::error("MultiplayerMatchLogic: ShootAI.shareAI is null");
}

void MultiplayerMatchLogic::update() {
    if (!_running || !timerRunning || MultiplayerLevelEndBool) return;
    timer -= platform::Time::deltaTime();
    HudManagerMultiplayer* versus = HudManagerMultiplayer::instance();
    // On the opponent's turn the clock just moves the slider; the turn ends with the finish event,
    // not with time running out.
    if (_count % 2 == 1) {
        if (versus) versus->UpdateOpponentTimerSlider(timer);
        return;
    }
    if (versus) versus->UpdatePlayerTimerSlider(timer);
    const Shoot* shoot = Shoot::share();
    // Running out of time counts as a miss unless the ball is already on its way. For a shot
    // launched at 9.8 seconds the timer passes zero without effect, and the finish event decides
    // the result.
    if (timer <= 0.0f && !(shoot && shoot->BallShot)) countResult(false, Area::None, true);
}

void MultiplayerMatchLogic::EventShootFinish(bool isGoal, Area area) {
    countResult(isGoal, area, false);
}

void MultiplayerMatchLogic::countResult(bool isGoal, Area area, bool clock) {
    // One result per turn: a second one (a late swipe after the clock) would be credited to the next side.
    if (!_running || !_turnLive) return;
    _turnLive = false;
    timerRunning = false;
    if (clock)
        if (Shoot* shoot = Shoot::share())
            shoot->_enableTouch = false;  // nothing launches until the next turn
    // Clears leftover tasks before the next turn is queued below, so two turns can't be pending at
    // once.
    RunAfter::removeTasks(gameObject());
    if (AutoResetAfterShootFinish* autoReset = AutoResetAfterShootFinish::instance()) autoReset->OnNewTurn();
    HudManagerMultiplayer* versus = HudManagerMultiplayer::instance();
    GamePlayManager* gpm = GamePlayManager::instance();
    // Read before _count goes up, so it still names the side that has just kicked.
    const bool opponent = _count % 2 == 1;
    if (opponent) {
        setKeeperInput(false);
        if (isGoal) {
            if (gpm) gpm->GoalNetAnimationCaller(static_cast<int>(area));
            // The goal count is raised first and the shared score takes the new value, ready for
            // the HUD update.
            GameConstants::MultiplayerOpponentScore() = ++_countGoalAI;
            if (versus) {
                versus->UpdateOpponentScore();
                // The shot number is a zero-based slot that goes up after both goals and misses.
                // Kick 6 has _count 5 and is the opponent's third, so it fills slot 2.
                versus->AIGoalMultiplayerUpdate(AiShootNumber);
            }
        } else if (versus) {
            versus->AIGoalMissMultiplayerUpdate(AiShootNumber);
        }
        ++AiShootNumber;
    } else {
        if (isGoal) {
            if (gpm) gpm->GoalNetAnimationCaller(static_cast<int>(area));
            GameConstants::MultiplayerPlayerScore() = ++_countGoalMe;
            if (versus) {
                versus->UpdatePlayerScore();
                versus->PlayerGoalMultiplayerUpdate(PlayerShootnumber);
            }
            if (gpm) gpm->GoalScoreFloatingTextShow();
        } else if (versus) {
            versus->PlayerGoalMissMultiplayerUpdate(PlayerShootnumber);
        }
        ++PlayerShootnumber;
    }
    // Raised with the score already updated but _count not yet, so the kick number matches the one
    // TurnStarted gave for this turn. The area is passed on for goals and replaced by None for
    // misses.
    ResultCounted().raise(ResultInfo{_count + 1, opponent ? Side::opponent : Side::player, isGoal,
                                     isGoal ? area : Area::None, clock, _countGoalMe, _countGoalAI});
    ++_count;
    // Integer division ends the match only after both sides have kicked equally often. With
    // maxTurn 5, a _count of 9 gives 4 and play goes on, while 10 gives 5 and ends it. The score
    // is not looked at here, so the remaining kicks are taken even when the lead can't be caught
    // up.
    if (_count / 2 >= maxTurn)
        startRoutine(Finalize());
    else
        RunAfter::runAfter(
            gameObject(), [this] { NextTurn(); }, resetShootAfter);
}

platform::Routine MultiplayerMatchLogic::Finalize() {
    if (_countGoalMe == _countGoalAI) {
        // Nothing can be counted during this wait, since countResult has already cleared _turnLive
        // and stopped the clock.
        co_await platform::WaitForSeconds{1.0f};
        Restarted().raise();
        OnClick_RestartGame();
        co_return;
    }
    const bool won = _countGoalMe > _countGoalAI;
    Log::debug(won ? "Multiplayer Won _____________" : "Multiplayer Lost _____________");
    // Set before observers and the game-over manager are told, so they already find the match
    // marked as ended.
    MultiplayerLevelEndBool = true;
    startRoutine(LevelEndPlayersToShow(true));
    MatchDecided().raise(EndInfo{GameConstants::CurrentGameMode(), won, _countGoalMe, _countGoalAI});
    if (MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance()) {
        if (won)
            over->MultiplayerWon();
        else
            over->MultiplayerLost();
    } else {
        Log::error("MultiplayerMatchLogic: no MultiplayerGameOverManager for the result");
    }
    co_await platform::WaitForSeconds{1.2f};
}

// Stops both kickers' animations at once but changes the models only after 1.2 seconds. With check
// true the player's kicker and the opponent's keeper remain in view.
platform::Routine MultiplayerMatchLogic::LevelEndPlayersToShow(bool check) {
    for (const ObjectRef* model : {&PlayerObject, &OpponentPlayerObject})
        if (PlayerScript* kicker = kickerOf(*model)) kicker->LevelEndStopAnim();
    co_await platform::WaitForSeconds{1.2f};
    show(multiplayerDirectionalLight, false);
    show(PlayerObject, check);
    show(OpponentGoalKeeperObject, check);
    show(OpponentPlayerObject, !check);
    show(GoalKeeperObject, !check);
    // The last kick was the opponent's, which left the player's keeper on the rig, so the
    // opponent's keeper has to be mounted again for the closing view.
    AssignOpponentGKToIKAniamtionParent(OpponentGoalKeeperObject, GoalKeeperObject);
}

void MultiplayerMatchLogic::leaveForOtherMode(GameMode mode) {
    // Starting a shoot-out mode is ignored here, and so is a call when no match is running.
    if (!_running || isShootOut(mode)) return;
    // The scene now plays another mode: a plain Classic scene, with nothing of the match left running.
    _running = false;
    _turnLive = false;
    timerRunning = false;
    MultiplayerLevelEndBool = false;
    RunAfter::removeTasks(gameObject());
    // Also ends a Finalize that is waiting to restart a draw, which would otherwise begin a new
    // turn in the other mode.
    stopAllRoutines();
    if (_subscribed) {
        _subscribed = false;
        GoalDetermine::EventFinishShoot().remove(this, &MultiplayerMatchLogic::EventShootFinish);
    }
    setKeeperInput(false);
    show(multiplayerDirectionalLight, false);
    // If the match is left during an opponent turn, the keeper is still the player's to steer and
    // the camera is behind the goal. Both go back to the state of a player's turn.
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share()) fly->IsAIControl(true);
    if (SwitchCamera* cameras = SwitchCamera::share()) cameras->SetIsFront(true);
    if (HudManagerMultiplayer* versus = HudManagerMultiplayer::instance())
        versus->EnableDisableMultiplayerHud(false);
    if (Shoot* shoot = Shoot::share()) {
        shoot->_speedMin = 18.0f;
        shoot->_speedMax = 30.0f;
    }
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    // The player's own keeper goes back in goal; the opponent's models leave with the match.
    show(GoalKeeperObject, true);
    show(PlayerObject, true);
    // Takes the opponent's keeper off the rig and puts the player's back on it before the loop
    // below destroys the opponent's models.
    AssignOpponentGKToIKAniamtionParent(GoalKeeperObject, OpponentGoalKeeperObject);
    for (ObjectRef* model : {&OpponentPlayerObject, &OpponentGoalKeeperObject}) {
        // Clearing the references lets InstantiatePlayersForMultiplayer create fresh models, as it
        // skips a model whose reference is still set.
        if (*model) platform::destroy(**model);
        *model = nullptr;
    }
}
