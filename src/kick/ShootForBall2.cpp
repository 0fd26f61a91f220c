/*
 * Places the second ball, turns a swipe into its launch and bend, and closes the turn at a
 * blocking contact or when the goal result arrives. A placement raises the new-turn event; the
 * first long enough upward drag launches the ball, and later drags bend its flight until it
 * crosses the control limit. Launch and bend are worked out in the axes of _ballParent and then
 * turned into world axes, so forward follows that pivot. Once _isShooting is cleared, update()
 * neither reads touches nor touches the velocity.
 */
#include "kick/ShootForBall2.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "kick/AutoResetAfterShootFinish2.h"
#include "kick/BallKick.h"
#include "kick/CameraManager.h"
#include "kick/GoalDetermine2.h"
#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/routine.h"
#include "platform/transform.h"

using platform::Log;

namespace {

constexpr float kShadowHeight = 0.015f;
constexpr float kNetSlowDown = 3.0f;
constexpr std::array<std::string_view, 4> kBlockingTags{"Player", "Obstacle", "Net", "Wall"};

std::string number(float v) {
    return std::to_string(v);
}

}  // namespace

void ShootForBall2::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    _cachedTrans = &transform();
    _isShooting = true;
    // A body that is already assigned is kept; only an empty reference falls back to the one on
    // this object.
    if (!_ball) _ball = getComponent<platform::Rigidbody>();
    if (platform::Rigidbody* body = _ball.get()) _ballParent = body->transform().parent();
    // These replace whatever the component was given. The near z bound is not among them and keeps
    // its own value, 16.5 by default.
    _distanceMaxX = 15.0f;
    _distanceMaxZ = 25.0f;
    _distanceMinX = -15.0f;
}

void ShootForBall2::start() {
    Log::debug("Base start of SHootAIForBall2");
    platform::TimeState& time = platform::Engine::current().time();
    // Both settings belong to the whole engine, not to this ball. Physics runs 125 steps a second,
    // and one slow frame can catch up by at most 0.2 / 0.008 = 25 steps. At a speed of 24 the ball
    // moves about 0.19 units per step.
    time.maximumDeltaTime = 0.2;
    time.fixedDeltaTime = 0.008;
    orientation = platform::Screen::orientation();
    calculateFactors();
    EventChangeBallLimit().raise(_ballControlLimit);
    reset();
    // goalEvent is virtual, so this one subscription also reaches a derived class's override.
    // onDestroy has to remove the same pair.
    GoalDetermine2::EventFinishShoot2().add(this, &ShootForBall2::goalEvent);
}

void ShootForBall2::onDisable() {
    // A hidden ball takes no next turn.
    if (AutoResetAfterShootFinish2* resets = AutoResetAfterShootFinish2::instance()) resets->OnNewTurn();
}

void ShootForBall2::onDestroy() {
    GoalDetermine2::EventFinishShoot2().remove(this, &ShootForBall2::goalEvent);
}

void ShootForBall2::remapReferences(const platform::CloneMap& map) {
    // After cloning, these references are redirected to the copy's own objects; otherwise the new
    // controller would go on moving the source ball.
    for (TransformRef* r : {&_ballTarget, &_ballShadow, &_cachedTrans, &_ballParent})
        map.remap(*r);
    map.remap(_ball);
    map.remap(_effect);
}

void ShootForBall2::goalEvent(bool, Area) {
    _isShooting = false;
    _canControlBall = false;
}

void ShootForBall2::update() {
    if (!_isShooting) return;
    if (_enableTouch && !_isInTutorial) {
        const glm::vec3 p(platform::Input::primaryPosition(), 0.0f);
        if (platform::Input::primaryDown())
            mouseBegin(p);
        else if (platform::Input::primaryHeld())
            mouseMove(p);
    }
    if (!_isShoot) return;
    platform::Rigidbody* body = _ball.get();
    const platform::Transform* pivot = _ballParent.get();
    if (!body || !pivot) return;
    // Only the forward part is replaced: a local velocity of (2, 5, 21.5) becomes (2, 5, 24) with
    // the default speed. Sideways and vertical parts stay, so gravity and the swipe's bend keep
    // working.
    glm::vec3 v = pivot->inverseTransformDirection(body->velocity());
    v.z = _zVelocity;
    body->setVelocity(pivot->transformDirection(v));
}

void ShootForBall2::fixedUpdate() {
    platform::Rigidbody* body = _ball.get();
    if (!body) return;
    ballVelocity = body->velocity();
    if (platform::Transform* shadow = _ballShadow.get()) {
        const glm::vec3 p = body->transform().position();
        // The shadow rides on the ball's object; it stays flat however the ball turns.
        shadow->setPositionAndRotation(glm::vec3(p.x, kShadowHeight, p.z), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void ShootForBall2::lateUpdate() {
    if (ballkick::followScreen(*this) && CameraManager::share()) CameraManager::share()->reset();
}

void ShootForBall2::onCollisionEnter(const platform::Collision& collision) {
    const std::string& tag = collision.gameObject().tag();
    for (std::string_view blocking : kBlockingTags) {
        if (tag != blocking) continue;
        // Besides ending input, this stops update() from restoring the forward speed, which would
        // drive the ball on into the obstacle and cancel the net's slowdown.
        _isShooting = false;
        if (tag == "Net")
            if (platform::Rigidbody* body = _ball.get()) body->setVelocity(body->velocity() / kNetSlowDown);
        break;
    }
    EventBallCollision().raise(collision);
}

// ---- Touch ----------------------------------------------------------------------------------------------

void ShootForBall2::enableTouch() {
    _enableTouch = true;
}

void ShootForBall2::disableTouch() {
    startRoutine(ballkick::clearTouchAtEndOfFrame(this));
}

void ShootForBall2::mouseBegin(glm::vec3 pos) {
    _curPos = _prePos = beginPos = pos;
}

void ShootForBall2::mouseMove(glm::vec3 pos) {
    const glm::vec3 step = pos - _curPos;
    // A resting finger is ignored, so _prePos and _curPos keep describing the last real movement.
    if (glm::dot(step, step) < 1e-10f) return;
    _prePos = _curPos;
    _curPos = pos;
    platform::Rigidbody* body = _ball.get();
    const platform::Transform* pivot = _ballParent.get();
    if (!body || !pivot) return;

    if (!_isShoot) {
        // Measured from where the touch began, not from the last step. With minDistance at 100, a
        // drag of (80, 60) is exactly long enough, while (90, 20) measures about 92 and waits for
        // more.
        const float dy = pos.y - beginPos.y;
        if (dy <= 0.0f || glm::length(pos - beginPos) < minDistance || !_mainCam) return;
        // This ball carries no "Ball" tag, so the object hit is also compared with the ball
        // itself.
        const std::optional<platform::RaycastHit> hit = ballkick::fingerRay(*_mainCam, pos);
        // A ray still on a ball has not left it yet.
        if (!hit || hit->gameObject().compareTag("Ball") || &hit->gameObject() == &body->gameObject()) return;
        _isShoot = true;
        const float lateral = ballkick::lateralSpeed(body->transform(), hit->point, _zVelocity);
        // Lift grows with the height of the drag: 200 pixels at a factor of 0.012 give 2.4
        // upwards. The launch event follows once velocity and spin are set, so listeners find the
        // ball moving.
        body->setVelocity(pivot->transformDirection(glm::vec3(lateral, dy * factorUp, _zVelocity)));
        body->setAngularVelocity(glm::vec3(0.0f, lateral, 0.0f));
        EventShoot().raise();
        return;
    }

    if (!_canControlBall) return;
    // The ball starts at negative z and flies towards larger values. With a limit of 6 it still
    // bends at z = -10 but no longer at -5, and the first move past the limit switches control off
    // for later moves too.
    if (body->transform().position().z < -_ballControlLimit) {
        // Taken from the last movement alone; using the whole drag would add the same bend again
        // on every move.
        const float dx = _curPos.x - _prePos.x;
        const float dy = _curPos.y - _prePos.y;
        const glm::vec3 bend =
            ballkick::bendVelocity(dx, dy, factorLeftRight, factorLeftRightMultiply, factorUp, factorDown);
        body->setVelocity(body->velocity() + pivot->transformDirection(bend));
        body->setAngularVelocity(body->angularVelocity() + glm::vec3(0.0f, dx * factorLeftRight, 0.0f));
    } else {
        _canControlBall = false;
    }
}

void ShootForBall2::calculateFactors() {
    if (!ballkick::calculateFactors(*this, "ShootForBall2")) return;
    Log::debug(std::string("Orientation : ") +
               (orientation == platform::ScreenOrientation::Portrait ? "Portrait" : "Landscape") +
               "\t Screen height = " + number(screenHeight) + "\t Screen width = " + number(screenWidth) +
               "\t factorUp = " + number(factorUp) + "\t factorDown = " + number(factorDown) +
               "\t factorLeftRight = " + number(factorLeftRight) + "\t minDistance = " + number(minDistance));
}

void ShootForBall2::enableEffect() {
    if (platform::TrailRenderer* trail = _effect.get()) {
        trail->setEnabled(true);
        trail->setTime(1.0f);
    }
}

// ---- Placement ------------------------------------------------------------------------------------------

void ShootForBall2::reset() {
    // The ranges are positive distances, so negation puts z between -16.5 and -25 by default. The
    // call below is virtual and runs a derived class's placement as well.
    const float x = -platform::Random::Range(_distanceMinX, _distanceMaxX);
    const float z = -platform::Random::Range(_distanceMinZ, _distanceMaxZ);
    reset(x, z);
}

void ShootForBall2::reset(float x, float z) {
    // Placement comes first because it yields the yaw the opponent needs; the opponent is told
    // before the new turn is announced.
    const float yaw = ballkick::place(*this, x, z);
    ResetOpponentPosition().raise(x, z, yaw);
    Log::debug("Event didpreparenewturn of shoot2 called");
    EventDidPrepareNewTurn().raise();
}

platform::Transform* ShootForBall2::ballTransform() const {
    if (platform::Rigidbody* body = _ball.get()) return &body->transform();
    // Without a body the controller's own transform stands in. The result can still be null, so
    // callers must check it.
    return _cachedTrans.get();
}
