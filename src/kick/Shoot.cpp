/*
 * Turns a finger swipe into a shot and prepares the ball for each turn. Update reads the pointer:
 * a press and its moves are cast into the scene, a swipe that leaves the kick area launches the
 * ball, and later moves only gather bend, which fixedUpdate applies. _isShooting means the turn is
 * live and _isShoot that the ball has been struck; the finish event ends the turn. A turn reset
 * opens the kick area, picks a placement by game mode and re-arms the kicker, so placement goes
 * through the distance limits that the mode setters write.
 */
#include "kick/Shoot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "data/GameConstants.h"
#include "kick/BallKick.h"
#include "kick/CameraManager.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/KickAreaController.h"
#include "kick/PlayerScript.h"
#include "levelend/RewardkeyController.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/TutorialManager.h"
#include "modes/cups/FutsalPasCutsceneHandler.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/routine.h"

using platform::Log;

namespace {

constexpr float kShadowHeight = 0.015f;
constexpr float kBallSpinDegreesPerSecond = 1000.0f;

// Matched by object name, so renaming the kick area in the scene would stop swipes from starting.
bool isKickArea(const Shoot::FingerHit& hit) {
    return hit.hit && hit.object && hit.object->name() == "kickArea";
}

// A missing level controller or area counts as not shown.
bool kickAreaShown() {
    const GamePlayManager* gpm = GamePlayManager::instance();
    return gpm && gpm->AreaShoot && gpm->AreaShoot->activeInHierarchy();
}

bool endFlagSet(const GamePlayManager& gpm) {
    return gpm.LevelEndBool || gpm.MissionEndBool || gpm.RewardShotEndBool;
}

void playState(const platform::Ref<platform::GameObject>& object, const char* state) {
    if (!object) return;
    if (auto* animator = object->getComponent<platform::Animator>()) animator->play(state);
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool isFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// ---- Lifecycle ------------------------------------------------------------------------------------------

void Shoot::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    _cachedTrans = &transform();
    _isShooting = true;
    if (!_ball) _ball = getComponent<platform::Rigidbody>();
    // The ball's parent is the pivot whose rotation turns shot and bend velocities into world
    // space.
    if (platform::Rigidbody* body = _ball.get()) _ballParent = body->transform().parent();
    // These overwrite limits set before awake; several mode setters narrow them again before
    // drawing a position.
    _distanceMaxZ = 30.0f;
    _distanceMinX = -15.0f;
    _distanceMaxX = 15.0f;
}

void Shoot::start() {
    if (CameraManager* cameras = CameraManager::share())
        _mainCam = cameras->_cameraMainComponent;
    else
        Log::error("Shoot.start: CameraManager.share is null");
    platform::TimeState& time = platform::Engine::current().time();
    time.maximumDeltaTime = 0.2;
    // 0.008 s is 125 physics steps a second, and the 0.2 s frame limit above is worth 25 of them.
    time.fixedDeltaTime = 0.008;
    orientation = platform::Screen::orientation();
    calculateFactors();
    EventChangeBallLimit().raise(_ballControlLimit);
    // Run before the camera and keeper resets, so that they come after any new ball placement.
    reset();
    if (CameraManager::share()) CameraManager::share()->reset();
    if (GameConstants::CurrentGameMode() != GameMode::QuickShootsMultiplayer && GoalKeeper::share())
        GoalKeeper::share()->reset();
    GoalDetermine::EventFinishShoot().add(this, &Shoot::goalEvent);
}

void Shoot::onDestroy() {
    GoalDetermine::EventFinishShoot().remove(this, &Shoot::goalEvent);
}

void Shoot::remapReferences(const platform::CloneMap& map) {
    for (TransformRef* r : {&_goalKeeper, &_ballTarget, &_tutorialTargetLeft, &_tutorialTargetCenter,
                            &_tutorialTargetRight, &_ballShadow, &_cachedTrans, &_ballParent})
        map.remap(*r);
    for (ObjectRef* r : {&PenaltySpot, &GoalPost, &GoalDetermineComponents, &GoalKeeperObject, &Player,
                         &ParentLevelHurdles, &BallRenderObject, &PoleGlow, &DartBoardMoving, &_hitkickarea})
        map.remap(*r);
    map.remap(_ball);
    map.remap(_effect);
    map.remap(HurdleInstance);
}

void Shoot::goalEvent(bool isGoal, Area) {
    // With this off, update returns at once and fixedUpdate stops holding the ball; _isShoot is
    // not touched here.
    _isShooting = false;
    _canControlBall = false;
    GoalScoredBool = isGoal;
    _enableTouch = false;
}

void Shoot::update() {
    if (!_isShooting) return;

    if (_enableTouch && !_isInTutorial) {
        const glm::vec2 p = platform::Input::primaryPosition();
        // Press is tested before hold, so the first frame of a touch sets the swipe's origin and
        // is not also taken as a move.
        if (platform::Input::primaryDown())
            mouseBegin(glm::vec3(p, 0.0f));
        else if (platform::Input::primaryHeld())
            mouseMove(glm::vec3(p, 0.0f));
        else if (platform::Input::primaryUp())
            TouchonFootball = false;
    }

    // This block runs on each frame from the launch to the end of the turn, so what it calls has
    // to bear repeating; PlayerScript does so through its shootDone flag.
    if (_isShoot) {
        GamePlayManager* gpm = GamePlayManager::instance();
        if (gpm && gpm->Player)
            if (auto* kicker = gpm->Player->getComponent<PlayerScript>()) kicker->ApplyShootAnim();
        if (GamePlayManager::FireBallActive() && gpm) {
            setShown(gpm->FireParticle, true);
            setShown(gpm->FireParticle2, false);
        }
        BallShot = true;
        if (BallRenderObject)
            BallRenderObject->transform().rotate(glm::vec3(0.0f, 1.0f, 0.0f),
                                                 kBallSpinDegreesPerSecond * platform::Time::deltaTime());
        // The tutorial is absent outside its levels.
        if (TutorialManager* tutorial = TutorialManager::instance(); tutorial && tutorial->TutorialScreen)
            tutorial->TurnOffGameplayTutorial();
    }
}

void Shoot::fixedUpdate() {
    platform::Rigidbody* body = _ball.get();
    if (!body) return;
    // Moves arrive per frame and forces per physics step, so bend is summed in between. It is
    // applied once and cleared, and a step without new input adds nothing.
    if (_pendingBend != glm::vec3(0.0f) || _pendingSpin != 0.0f) {
        body->addForce(_pendingBend, platform::ForceMode::VelocityChange);
        body->addTorque(glm::vec3(0.0f, _pendingSpin, 0.0f), platform::ForceMode::VelocityChange);
        _pendingBend = glm::vec3(0.0f);
        _pendingSpin = 0.0f;
    }
    // Holding applies only before the kick; afterwards it would fight the shot.
    if (_isShooting && !_isShoot) holdOnSpot(*body);
    ballVelocity = body->velocity();
    if (_ballShadow) {
        // The shadow follows the ball on x and z but keeps its own height, so it stays down while
        // the ball rises.
        const glm::vec3 p = body->transform().position();
        _ballShadow->setPosition(glm::vec3(p.x, kShadowHeight, p.z));
    }
}

void Shoot::holdOnSpot(platform::Rigidbody& body) {
    // The contacts with the ground nudge a resting ball; over a long wait it would roll off its spot and the
    // swipe would meet another ball. Only that creep is held: a ball that is knocked or thrown moves on.
    constexpr float kCreepSpeed = 0.05f;  // units a second
    constexpr float kCreepReach = 0.05f;  // units from the spot
    platform::Transform& ball = body.transform();
    const glm::vec3 p = ball.position();
    const glm::vec3 v = body.velocity();
    const glm::vec2 off(p.x - _ballPostitionX, p.z - _ballPostitionZ);
    // A ball 0.01 off the spot moving at 0.02 is put back; one moving at 0.2, or already 0.1 away,
    // is left alone.
    if (glm::length(glm::vec2(v.x, v.z)) > kCreepSpeed || glm::length(off) > kCreepReach) return;
    // Height and vertical speed are kept in this and the next line, so the ball can still settle
    // onto the ground.
    if (off != glm::vec2(0.0f)) ball.setPosition(glm::vec3(_ballPostitionX, p.y, _ballPostitionZ));
    if (v.x != 0.0f || v.z != 0.0f) body.setVelocity(glm::vec3(0.0f, v.y, 0.0f));
    if (body.angularVelocity() != glm::vec3(0.0f)) body.setAngularVelocity(glm::vec3(0.0f));
}

void Shoot::lateUpdate() {
    // followScreen stands first in the test, so it runs even when there is no camera manager.
    if (ballkick::followScreen(*this) && CameraManager::share()) CameraManager::share()->reset();
}

// ---- Touch ----------------------------------------------------------------------------------------------

void Shoot::enableTouch() {
    _enableTouch = true;
}

// The closing is left to a ballkick routine, and is skipped when the pivot is missing or inactive.
void Shoot::disableTouch() {
    platform::Transform* pivot = _ballParent.get();
    if (!pivot || !pivot->gameObject().activeInHierarchy()) return;
    startRoutine(ballkick::clearTouchAtEndOfFrame(this));
}

// Accepts a press on the shown kick area, which starts a swipe, or one anywhere the ray hits while
// the ball can be steered. Other presses leave the stored positions alone.
void Shoot::mouseBegin(glm::vec3 pos) {
    if (!castFingerRay(pos)) return;
    if (isKickArea(_hit) && kickAreaShown()) {
        TouchonFootball = true;
    } else if (!_canControlBall) {
        return;
    }
    // All three start equal, so the first move is measured from the press and not from an earlier
    // touch.
    _curPos = _prePos = beginPos = pos;

    // From level 3 in Classic mode an accepted press also clears the menu buttons away from the
    // play view.
    if (GameConstants::GetLevelNumber() >= 3 && GameConstants::CurrentGameMode() == GameMode::Classic) {
        HudManager* hud = HudManager::instance();
        if (!hud) {
            Log::error("Shoot.mouseBegin: HudManager.instance is null");
            return;
        }
        setShown(hud->MultiplayerButton, false);
        setShown(hud->flyingFreeRewardButton, false);
        playState(hud->ChallengesButton, "GamePlayButtonCloseAnim");
        playState(hud->InAppsButton, "GamePlayButtonCloseAnim");
        playState(hud->ItemBuyButton, "ItemCloseAnim");
        playState(hud->CustomizeButton, "CustomizeCloseAnim");
    }
}

void Shoot::mouseMove(glm::vec3 pos) {
    const glm::vec3 step = pos - _curPos;
    // The length is squared, so this skips steps shorter than 0.00001 and keeps _prePos from
    // collapsing onto _curPos while the finger rests.
    if (glm::dot(step, step) < 1e-10f) return;
    _prePos = _curPos;
    _curPos = pos;
    rayCastEmerge = castFingerRay(pos);

    if (!_isShoot) {
        // A finger that went down elsewhere can still take hold by sliding into the area.
        if (rayCastEmerge && !TouchonFootball && isKickArea(_hit) && kickAreaShown()) TouchonFootball = true;
        const glm::vec3 d = pos - beginPos;
        // The swipe must go upwards, be long enough and have left the kick area for something else
        // the ray hits, since that point is the aim. With a minDistance of 50, (30, 40) passes
        // with length 50, while (30, -40) fails on direction.
        if (d.y > 0.0f && glm::length(d) >= minDistance && rayCastEmerge && TouchonFootball &&
            !isKickArea(_hit))
            launch(d);
        return;
    }

    if (!_canControlBall) return;
    platform::Transform* ball = ballTransform();
    if (!ball) return;
    // The goal lies towards positive z. With a limit of 8 the ball can be bent at z = -12, but at
    // z = -7 control ends and does not come back through this method.
    if (ball->position().z < -_ballControlLimit) {
        const float dx = _curPos.x - _prePos.x;
        const float dy = _curPos.y - _prePos.y;
        _pendingBend +=
            pivotRotation() *
            ballkick::bendVelocity(dx, dy, factorLeftRight, factorLeftRightMultiply, factorUp, factorDown);
        _pendingSpin += dx * factorLeftRight;
    } else {
        _canControlBall = false;
    }
}

void Shoot::mouseEnd() {
    TouchonFootball = false;
}

// Marks the ball as struck, sets its velocity and tells the listeners, in that order. The tutorial
// aims at a fixed target; other shots aim at the point under the finger.
void Shoot::launch(const glm::vec3& d) {
    _isShoot = true;
    glm::vec3 velocity;
    if (GameConstants::IsLevelOneTutorial()) {
        // Must come before the velocity call, which reads the target chosen here.
        PrepareLevelOneTutorialTarget(d.x, d.y, d.z);
        velocity = GetLevelOneTutorialShotVelocity();
        // A tutorial shot cannot be steered in flight, and further touches are shut out.
        _canControlBall = false;
        _enableTouch = false;
    } else {
        velocity = normalShotVelocity(_hit.point, d);
    }
    if (platform::Rigidbody* body = _ball.get()) {
        const glm::vec3 world = pivotRotation() * velocity;
        // A NaN or infinite velocity is kept away from the physics body. The event below is still
        // raised, so listeners see a shot in either case.
        if (isFinite(world)) {
            // Drops bend left from before the launch, so the next physics step does not add it to
            // the new velocity.
            _pendingBend = glm::vec3(0.0f);
            _pendingSpin = 0.0f;
            body->setVelocity(world);
            // Side spin about the vertical axis equals the sideways speed before the pivot's
            // rotation.
            body->setAngularVelocity(glm::vec3(0.0f, velocity.x, 0.0f));
        } else {
            Log::error("Shoot.launch: launch velocity is not finite");
        }
    }
    EventShoot().raise();
}

// Forward speed is fixed, height comes from the swipe and side speed from the aim point. A d.y of
// 200 with a factorUp of 0.04 gives an upward speed of 8.
glm::vec3 Shoot::normalShotVelocity(const glm::vec3& aimPoint, const glm::vec3& d) const {
    const platform::Transform* ball = ballTransform();
    const float lateral = ball ? ballkick::lateralSpeed(*ball, aimPoint, _zVelocity) : 0.0f;
    return glm::vec3(lateral, d.y * factorUp, _zVelocity);
}

void Shoot::calculateFactors() {
    ballkick::calculateFactors(*this, "Shoot");
}

void Shoot::enableEffect() {
    if (platform::TrailRenderer* trail = _effect.get()) {
        trail->setEnabled(true);
        trail->setTime(0.3f);
    }
}

// ---- Level-one tutorial shot ----------------------------------------------------------------------------

void Shoot::PrepareLevelOneTutorialTarget(float swipeX, float, float) {
    // Zero stands for no target; the velocity method then falls back to the goal centre.
    _levelOneTutorialTargetPosition = glm::vec3(0.0f);
    GoalDetermine* goal = GoalDetermine::share();
    if (!goal) return;
    const glm::vec3 centre = goal->GetGoalCenterPosition();
    const glm::vec3 right = goal->transform().right();
    // The threshold leaves a dead zone in the middle: at 50, a swipeX of 80 goes right, -80 left
    // and 20 to the centre. Each side prefers its scene marker and otherwise steps out from the
    // goal centre.
    if (swipeX > _tutorialTargetSwipeThreshold) {
        _levelOneTutorialTargetSide = TutorialTargetSide::Right;
        _levelOneTutorialTargetPosition =
            _tutorialTargetRight ? _tutorialTargetRight->position() : centre + right * _tutorialTargetOffsetX;
    } else if (swipeX < -_tutorialTargetSwipeThreshold) {
        _levelOneTutorialTargetSide = TutorialTargetSide::Left;
        _levelOneTutorialTargetPosition =
            _tutorialTargetLeft ? _tutorialTargetLeft->position() : centre - right * _tutorialTargetOffsetX;
    } else {
        _levelOneTutorialTargetSide = TutorialTargetSide::Center;
        _levelOneTutorialTargetPosition = _tutorialTargetCenter ? _tutorialTargetCenter->position() : centre;
    }
}

// Works out the launch that reaches the aim at the fixed forward speed, in the pivot's frame.
// Without a ball, or with the aim not clearly in front, it returns a plain straight shot.
glm::vec3 Shoot::GetLevelOneTutorialShotVelocity() {
    platform::Transform* ball = ballTransform();
    if (!ball) return glm::vec3(0.0f, 6.0f, _zVelocity);
    const glm::vec3 ballPos = ball->position();
    const glm::quat rot = pivotRotation();
    // Used only when there is no goal detector; the lines below replace it otherwise.
    glm::vec3 aim = _ballTarget ? _ballTarget->position() : ballPos + rot * glm::vec3(0.0f, 1.0f, _zVelocity);
    if (GoalDetermine* goal = GoalDetermine::share())
        aim = _levelOneTutorialTargetPosition == glm::vec3(0.0f) ? goal->GetGoalCenterPosition()
                                                                 : _levelOneTutorialTargetPosition;
    // The aim is kept at least one unit above the ball, so the shot has a rise to work with.
    const float h = std::max(aim.y, ballPos.y + 1.0f);
    const glm::vec3 delta = glm::inverse(rot) * (glm::vec3(aim.x, h, aim.z) - ballPos);
    // Also keeps the flight time below from being zero or negative, since the lift divides by it.
    if (delta.z <= 0.1f) return glm::vec3(0.0f, 6.0f, _zVelocity);
    const float t = delta.z / _zVelocity;
    const platform::Rigidbody* body = _ball.get();
    // Half of gravity, which is negative when it pulls down, ready to be multiplied by the time
    // squared; zero for a body without gravity.
    const float g = body && body->useGravity() ? platform::Physics::gravity().y * 0.5f : 0.0f;
    // Solves height = lift * t + g * t * t for the lift. With 20 units to go at speed 20, t is 1;
    // a rise of 1 under gravity of -9.8 needs 1 + 4.9 = 5.9. The clamp wins over the aim, so a
    // needed lift of 9 becomes 7.
    const float lift = std::clamp((h - ballPos.y - g * t * t) / t, 5.0f, 7.0f);
    return glm::vec3(delta.x / delta.z * _zVelocity, lift, _zVelocity);
}

// ---- Turn reset and placement ---------------------------------------------------------------------------

void Shoot::reset() {
    // Comes ahead of the early returns below, so the area is opened even where no ball gets
    // placed.
    if (KickAreaController* area = KickAreaController::instance())
        area->EnableKickArea();
    else
        Log::error("Shoot.reset: KickAreaController.instance is null");
    BallShot = false;
    TouchonFootball = false;

    GamePlayManager* gpm = GamePlayManager::instance();
    if (!gpm) {
        Log::error("Shoot.reset: GamePlayManager.instance is null");
        return;
    }
    if (!gpm->Football)
        Log::error("Shoot.reset: GamePlayManager.instance.Football is null");
    else if (auto* collider = gpm->Football->getComponent<platform::Collider>())
        collider->setEnabled(true);
    else
        Log::error("Shoot.reset: Football collider is missing");
    if (gpm->FireBallTriger)
        gpm->FireBallTriger->setActive(false);
    else
        Log::error("Shoot.reset: FireBallTriger is null");

    // Outside the gameplay scene, or once an end flag is set, the turn stops here: no placement,
    // no re-armed kicker and no new distance on the HUD.
    if (platform::SceneLoader::activeSceneName() != GameplaySceneName) return;
    if (endFlagSet(*gpm)) return;

    const GameMode mode = GameConstants::CurrentGameMode();
    // The order of the branches matters: the modes named before the penalty test keep their own
    // placement even while a penalty is requested.
    if (mode == GameMode::Classic || mode == GameMode::PracticeMode) {
        BallPositionResetterAccordingToMode();
    } else if (mode == GameMode::RewardShot) {
        BallPositionSetterRewardShot();
    } else if (mode == GameMode::RewardShot2) {
        BallPositionSetterRewardShot2();
    } else if (mode == GameMode::Multiplayer2) {
        BallPositionSetterMultiplayer2();
    } else if (GameConstants::_distanceMode() == GameConstants::DistanceMode::Penalty) {
        // The request is used up before placing, so the next turn is drawn by game mode again. The
        // limits written below stay until another setter changes them.
        GameConstants::_distanceMode() = GameConstants::DistanceMode::none;
        _distanceMinZ = 16.0f;
        _distanceMaxZ = 18.0f;
        _distanceMinX = -2.0f;
        _distanceMaxX = 2.0f;
        drawAndPlace();
    } else if (mode == GameMode::Futsal) {
        FutsalPasCutsceneHandler* futsal = FutsalPasCutsceneHandler::instance();
        if (!futsal) {
            Log::error("Shoot.reset: FutsalPasCutsceneHandler.instance is null");
            return;
        }
        // An empty list or an index outside it leaves the ball where it is and ends the reset
        // before the kicker is re-armed.
        if (futsal->passCutsceneData.empty()) {
            Log::error("Shoot.reset: passCutsceneData is null");
            return;
        }
        const int index = futsal->cutsceneIndex;
        if (index < 0 || index >= static_cast<int>(futsal->passCutsceneData.size())) {
            Log::error("Shoot.reset: cutsceneIndex out of range: " + std::to_string(index));
            return;
        }
        BallPositionSetterFutsalModeGoalSet(
            futsal->passCutsceneData[static_cast<std::size_t>(index)].goalPosition);
    } else {
        BallPositionSetterMissionandMultiplayer1();
    }

    if (gpm->CelebrationParticles)
        gpm->CelebrationParticles->setActive(false);
    else
        Log::error("Shoot.reset: CelebrationParticles is null");

    const MenuManager* menus = MenuManager::Instance();
    // The kicker is re-armed only when the loading screen exists and is hidden. The end flags are
    // read again, as code called since the first check may have set them.
    if (menus && menus->LoadingScreen && !menus->LoadingScreen->activeInHierarchy() && !endFlagSet(*gpm)) {
        if (!gpm->Player)
            Log::error("Shoot.reset: GamePlayManager.instance.Player is null");
        else if (auto* kicker = gpm->Player->getComponent<PlayerScript>())
            kicker->ReloadShootAnim();
        else
            Log::error("Shoot.reset: PlayerScript missing on Player");
    }

    // Refreshed last, after any new distance has been drawn.
    if (HudManager* hud = HudManager::instance())
        hud->UpdateDistance();
    else
        Log::error("Shoot.reset: HudManager.instance is null");
}

// Puts the ball down at world x and z, then moves what goes with it. Bend still waiting from the
// last shot is dropped first, or it would push the newly placed ball.
void Shoot::reset(float x, float z) {
    _pendingBend = glm::vec3(0.0f);
    _pendingSpin = 0.0f;
    ballkick::place(*this, x, z);
    if (RewardkeyController* keys = RewardkeyController::instance()) keys->KeyPositionSetter();
    if (GamePlayManager* gpm = GamePlayManager::instance(); gpm && gpm->Player)
        if (auto* kicker = gpm->Player->getComponent<PlayerScript>()) kicker->updatePlayerPosition();
    // A kicker marked as opponent gets only a new animation set from this call; it keeps its
    // place.
    if (MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance();
        match && match->OpponentPlayerObject)
        if (auto* opponent = match->OpponentPlayerObject->getComponent<PlayerScript>())
            opponent->updatePlayerPosition();
}

// Draws distances from the goal within the current limits and flips both signs to get a position:
// 17.5 and 3 put the ball at x = -3, z = -17.5.
void Shoot::drawAndPlace() {
    BallDistanceFromGoal_Zaxis = platform::Random::Range(_distanceMinZ, _distanceMaxZ);
    BallDistanceFromGoal_Xaxis = platform::Random::Range(_distanceMinX, _distanceMaxX);
    reset(-BallDistanceFromGoal_Xaxis, -BallDistanceFromGoal_Zaxis);
}

void Shoot::BallPositionSetterRewardShot() {
    // Reward mode 1 narrows the limits; any other value draws from the ones already in force.
    if (GameConstants::GetRewardShotMode() == 1) {
        _distanceMinZ = 17.0f;
        _distanceMaxZ = 18.0f;
        _distanceMinX = -5.0f;
        _distanceMaxX = 5.0f;
    }
    GoalKeeperTurnOff();
    drawAndPlace();
    // The previous board goes before the new one takes slot 0, or its reference would be
    // overwritten and the object left in the scene.
    HurdleInstanceDestroyer();
    DartBoardHitBool() = false;
    for (ObjectRef& board : DartboardArray)
        setShown(board, false);
    // Draws 0 to 5, and the check below covers a shorter array or an empty slot.
    const int i = platform::Random::Range(0, 6);
    if (i >= static_cast<int>(DartboardArray.size()) || !DartboardArray[static_cast<std::size_t>(i)]) {
        Log::error("Shoot.BallPositionSetterRewardShot: DartboardArray has no element " + std::to_string(i));
        return;
    }
    if (HurdleInstance.empty()) {
        Log::error("Shoot.BallPositionSetterRewardShot: HurdleInstance has no slot 0");
        return;
    }
    platform::Transform* parent = ParentLevelHurdles ? &ParentLevelHurdles->transform() : nullptr;
    platform::GameObject& board = platform::instantiate(*DartboardArray[static_cast<std::size_t>(i)], parent);
    const glm::vec3 lp = board.transform().localPosition();
    board.transform().setLocalPosition(glm::vec3(lp.x, -0.5f, lp.z));
    board.transform().setLocalScale(glm::vec3(1.5f));
    // The templates were all hidden above, so the copy has to be shown explicitly.
    board.setActive(true);
    // Slot 0 is where the next HurdleInstanceDestroyer call finds this board.
    HurdleInstance[0] = &board;
}

void Shoot::BallPositionSetterRewardShot2() {
    _distanceMinZ = 17.0f;
    _distanceMaxZ = 18.0f;
    _distanceMinX = -1.0f;
    _distanceMaxX = 1.0f;
    GoalKeeperTurnOff();
    drawAndPlace();
    HurdleInstanceDestroyer();
    // By now the ball is already placed and the keeper hidden, so a missing panel costs only the
    // panel.
    if (!RewardKickItemPanel) {
        Log::error("Shoot.BallPositionSetterRewardShot2: RewardKickItemPanel is null");
        return;
    }
    if (HurdleInstance.empty()) {
        Log::error("Shoot.BallPositionSetterRewardShot2: HurdleInstance has no slot 0");
        return;
    }
    platform::Transform* parent = ParentLevelHurdles ? &ParentLevelHurdles->transform() : nullptr;
    platform::GameObject& panel = platform::instantiate(*RewardKickItemPanel, parent);
    panel.setActive(true);
    HurdleInstance[0] = &panel;
}

void Shoot::BallPositionSetterMultiplayer2() {
    // Equal limits fix the draw, so the ball stands 15 units out, in line with the goal's centre
    // axis.
    _distanceMinZ = _distanceMaxZ = 15.0f;
    _distanceMinX = _distanceMaxX = 0.0f;
    drawAndPlace();
}

// Turns the cutscene's position number into a side. Because drawAndPlace flips the sign, position
// 2 puts the ball between x = -10 and -7, and position 3 between 7 and 10.
void Shoot::BallPositionSetterFutsalModeGoalSet(int position) {
    switch (position) {
        case 1:
            _distanceMinX = -5.0f;
            _distanceMaxX = 5.0f;
            break;
        case 2:
            _distanceMinX = 7.0f;
            _distanceMaxX = 10.0f;
            break;
        case 3:
            _distanceMinX = -10.0f;
            _distanceMaxX = -7.0f;
            break;
        // An unknown number leaves both the limits and the ball untouched.
        default:
            return;
    }
    _distanceMinZ = _distanceMaxZ = 20.0f;
    drawAndPlace();
}

void Shoot::BallPositionSetterMissionandMultiplayer1() {
    drawAndPlace();
}

// Without randomising it returns the middle, so 16 and 18 give 17 on every try.
float Shoot::ShotDistanceOrFixed(float min, float max) const {
    if (GameConstants::RandomizeShotPositionOnMiss()) return platform::Random::Range(min, max);
    return (min + max) * 0.5f;
}

void Shoot::GoalKeeperTurnOff() {
    setShown(GoalKeeperObject, false);
}

void Shoot::HurdleInstanceDestroyer() {
    for (ObjectRef& object : HurdleInstance)
        if (object) platform::destroy(*object);
}

// Empties the slots but keeps their number, as the reward setters need a slot 0 to write to.
void Shoot::DestroyAndClearHurdleInstances() {
    for (ObjectRef& object : HurdleInstance) {
        if (object) platform::destroy(*object);
        object.reset();
    }
}

// ---- Helpers --------------------------------------------------------------------------------------------

glm::quat Shoot::pivotRotation() const {
    if (platform::Transform* pivot = _ballParent.get()) return pivot->rotation();
    // The identity rotation (w comes first): without a pivot, local and world directions are the
    // same.
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Falls back to this object's own transform when no rigidbody is set.
platform::Transform* Shoot::ballTransform() const {
    if (platform::Rigidbody* body = _ball.get()) return &body->transform();
    return _cachedTrans.get();
}

bool Shoot::castFingerRay(const glm::vec3& screenPos) {
    // Cleared before anything can fail, so a miss never leaves the last hit's object or aim point
    // behind.
    _hit = FingerHit{};
    platform::Camera* camera = _mainCam.get();
    if (!camera) return false;
    // It sees trigger volumes too: the kick area is one.
    const std::optional<platform::RaycastHit> hit = ballkick::fingerRay(*camera, screenPos);
    if (!hit) return false;
    _hit.hit = true;
    _hit.object = &hit->gameObject();
    _hit.point = hit->point;
    return true;
}
