/*
 * Places the keeper between ball and goal, times his dive and steers his hands. Shot events open
 * and close the live phase; within it each physics step turns the target's offset into animator
 * blend values and starts the save once the ball's remaining flight time fits the jump. The frame
 * update reads the animator state back to decide which values may still change. The
 * inverse-kinematics callback then pulls the hands towards the target until the ball is touched. A
 * turn has to begin with reset, which restores the reach and blocks the dive until the next shot.
 */
#include "kick/GoalKeeper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "platform/animator.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/physics.h"
#include "platform/resources.h"
#include "platform/transform.h"

using platform::Log;

namespace {

// Targets this high are out of reach: the hands stay with the animation.
constexpr float kMaxReachHeight = 2.5f;

// These names must match the animator's states and the ones fixedUpdate plays; a renamed state
// would switch off both the reach and the blend updates.
bool isSaveState(const platform::AnimatorStateInfo& s) {
    return s.isName("save") || s.isName("save center");
}

bool isStandingState(const platform::AnimatorStateInfo& s) {
    return s.isName("idle") || s.isName("move left") || s.isName("move right");
}

}  // namespace

void GoalKeeper::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    _cachedTrans = &transform();
    if (!_animator) _animator = getComponent<platform::Animator>();
    if (platform::Animator* animator = _animator.get()) {
        // The callbacks capture this and are registered under it as owner, which is how onDestroy
        // finds them again.
        animator->onIK(this, [this](int layer) { onAnimatorIK(layer); });
        animator->onEvent("onAnimEnd_Idle", this, [this] { onAnimEnd_Idle(); });
    }
}

void GoalKeeper::onEnable() {
    Shoot::EventShoot().add(this, &GoalKeeper::eventShoot);
    GoalDetermine::EventFinishShoot().add(this, &GoalKeeper::eventFinishShoot);
}

void GoalKeeper::onDisable() {
    Shoot::EventShoot().remove(this, &GoalKeeper::eventShoot);
    GoalDetermine::EventFinishShoot().remove(this, &GoalKeeper::eventFinishShoot);
}

void GoalKeeper::start() {
    if (Shoot* shoot = Shoot::share(); shoot && shoot->_ball) {
        _ballBody = shoot->_ball;
        _ball = &shoot->_ball->transform();
    } else {
        Log::error("GoalKeeper.start: Shoot.share has no ball");
    }
    if (!_ballTarget && Shoot::share()) _ballTarget = Shoot::share()->_ballTarget;
    if (platform::Transform* ball = _ball.get()) _previousPos = ball->position();
    // Keeps fixedUpdate idle until the first shot event.
    _isShootEnd = true;
}

void GoalKeeper::onDestroy() {
    // Drops the shot events here as well, so destruction does not depend on onDisable having run.
    // The animator handlers go too, since they would otherwise call into a destroyed keeper.
    onDisable();
    if (platform::Animator* animator = _animator.get()) {
        animator->removeIKHandlers(this);
        animator->removeEventHandlers(this);
    }
}

void GoalKeeper::remapReferences(const platform::CloneMap& map) {
    for (auto* r : {&_ball, &_ballTarget, &_endPoint, &_cachedTrans})
        map.remap(*r);
    map.remap(_animator);
    map.remap(_animatorSave);
    map.remap(_ballBody);
    for (ArmSystem* arm : {&armLeft, &armRight}) {
        map.remap(arm->bone1);
        map.remap(arm->bone2);
        map.remap(arm->bone3);
    }
}

// ---- Turn -----------------------------------------------------------------------------------------------

void GoalKeeper::reset() {
    // Used as a factor in reachWeight: 1 lets the hands reach, 0 holds them back. A new shot does
    // not restore it; this does.
    _isTouchedTheBall = 1;
    // Counts as already jumped, so no dive can start before eventShoot clears it.
    _isJumped = true;
    if (platform::Animator* animator = _animator.get()) animator->play("idle");
    placeGK();
}

void GoalKeeper::placeGK() {
    const GoalDetermine* goal = GoalDetermine::share();
    const platform::Transform* ball = _ball.get();
    platform::Transform* self = _cachedTrans.get();
    if (!goal || !ball || !self) {
        Log::debug("GoalKeeper.placeGK: ball, goal or keeper missing");
        return;
    }
    // The posts are preferred; the goal points stand in for whichever post is not set.
    const platform::Transform* left = goal->_poleLeft ? goal->_poleLeft.get() : goal->_pointLeft.get();
    const platform::Transform* right = goal->_poleRight ? goal->_poleRight.get() : goal->_pointRight.get();
    if (!left || !right) {
        Log::debug("GoalKeeper.placeGK: goal posts missing");
        return;
    }
    // Drops the height, so from here on the y of a flat vector is world z.
    const auto flat = [](const glm::vec3& v) { return glm::vec2(v.x, v.z); };
    const glm::vec2 b = flat(ball->position());
    const glm::vec2 l = flat(left->position());
    const glm::vec2 r = flat(right->position());
    const float toLeft = glm::length(l - b);
    // The bisector of the angle at the ball meets the goal line where it divides it as the two sides.
    glm::vec2 p = l;
    if (toLeft > 1e-5f) {
        const float k = glm::length(r - b) / toLeft;
        p = (r + k * l) / (1.0f + k);
    }
    const float dz = p.y - b.y;
    // Fraction of the way from ball to goal line at which the keeper's depth is reached. With the
    // ball at z -11, the line at 0 and the depth at -0.5 it is 10.5 / 11, about 0.95. The clamp
    // keeps him between the two, and a ball level with the line puts him on it.
    const float t = std::fabs(dz) > 1e-6f ? std::clamp((_goalKeeperZ - b.y) / dz, 0.0f, 1.0f) : 1.0f;
    self->setPosition(glm::vec3(b.x + (p.x - b.x) * t, 0.0f, b.y + (p.y - b.y) * t));
}

void GoalKeeper::setUniform(Country country) {
    if (!_matGK) {
        Log::debug("GoalKeeper.setUniform: _matGK is null");
        return;
    }
    // The texture is looked up by name, so each country needs one whose name ends in its
    // countryName.
    _matGK->setMainTexture(platform::Resources::load<platform::Texture>("Uniform/UniformFootball_" +
                                                                        std::string(countryName(country))));
}

void GoalKeeper::eventShoot() {
    _isJumped = false;
    _isShootEnd = false;
    _hitRaised = false;
}

void GoalKeeper::eventFinishShoot(bool, Area) {
    // Stops the physics-step work; later contacts still end the reach but raise no event.
    _isShootEnd = true;
}

// ---- Steps ----------------------------------------------------------------------------------------------

void GoalKeeper::fixedUpdate() {
    if (_isShootEnd) return;
    const platform::Transform* target = _ballTarget.get();
    const platform::Transform* ball = _ball.get();
    const platform::Transform* self = _cachedTrans.get();
    if (!target || !ball || !self) return;
    updateFrame = true;
    const glm::vec3 t = target->position();
    const glm::vec3 b = ball->position();

    if (isEvaluateTarget) {
        const float dx = t.x - self->position().x;
        // Side from 0 to 1 with 0.5 straight ahead: with the default limits an offset of 0.2 gives
        // 0.6 / 0.8 = 0.75. Distance and height are scaled likewise, so 1.4 sideways gives 0.5 and
        // a target 1.05 high gives 0.5. The limits must differ and the minimum distance must be
        // above zero, or these divide by zero.
        _direction = (std::clamp(dx, -_minDistance, _minDistance) + _minDistance) / (2.0f * _minDistance);
        _distance = (std::clamp(std::fabs(dx), _minDistance, _maxDistance) - _minDistance) /
                    (_maxDistance - _minDistance);
        _height = (std::clamp(t.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight);
    }

    platform::Animator* animator = _animator.get();
    platform::Animator* twin = _animatorSave.get();
    // Once the ball reaches z 0 the blend values stay as they are. The twin gets the same values,
    // before its state length is read below. A touch freezes the height only.
    if (updateParams && b.z < 0.0f && animator && animator->enabled()) {
        for (platform::Animator* a : {animator, twin}) {
            if (!a) continue;
            if (_updateDirection) a->setFloat("direction", _direction);
            a->setFloat("distance", _distance);
            if (_isTouchedTheBall == 1) a->setFloat("height", _height);
        }
    }

    if (_isJumped || !twin) return;
    _jumpDuration = twin->currentState().length * _delayFactor;
    const platform::Rigidbody* body = _ballBody.get();
    _speedBall = body ? body->velocity().z : 0.0f;
    // A ball that is still or moving away never triggers a dive, and the division below needs a
    // speed above zero.
    if (_speedBall <= 0.0f) return;
    _timeLeftForBallToReachEndPoint = (t.z - b.z) / _speedBall;
    const float left = _timeLeftForBallToReachEndPoint;
    // Waits while the ball is further off than the jump lasts; a negative time means it has
    // already passed the target.
    if (left < 0.0f || left > _jumpDuration) return;
    _isJumped = true;
    // A shot that starts inside the window joins the save animation that much further on.
    _startTime = (_jumpDuration - left) * _predictFactor;
    // With the default limits, 0.1 is an offset of 0.6, so nearer targets are saved without a
    // sideways dive.
    if (animator) animator->play(_distance < 0.1f ? "save center" : "save", -1, _startTime);
    isShot = true;
}

void GoalKeeper::update() {
    const platform::Animator* animator = _animator.get();
    if (!animator) return;
    const platform::AnimatorStateInfo state = animator->currentState();
    if (isStandingState(state)) {
        updateParams = true;
        _updateDirection = true;
    } else if (isSaveState(state)) {
        // The side is frozen once the dive starts.
        updateParams = true;
        _updateDirection = false;
        // Records the state's length once per dive, on the first frame that sees the save playing.
        if (isShot) {
            isShot = false;
            trueLength = state.length;
        }
    } else {
        updateParams = false;
        _updateDirection = false;
    }
}

void GoalKeeper::lateUpdate() {
    // Several physics steps in one frame lead to a single update, and a frame without a step to
    // none.
    if (!updateFrame) return;
    updateFrame = false;
    UpdateIK();
}

bool GoalKeeper::inSave() const {
    const platform::Animator* animator = _animator.get();
    return animator && isSaveState(animator->currentState());
}

// A product of three factors, so a zero in one cancels the reach: 0.8 from the save curve, 1 for
// untouched and 0.5 from the distance curve give 0.4. inSave has already ruled out a missing
// animator before it is used in the product.
float GoalKeeper::reachWeight() const {
    const platform::Transform* target = _ballTarget.get();
    const platform::Transform* ball = _ball.get();
    if (!target || !ball || !inSave()) return 0.0f;
    const glm::vec3 t = target->position();
    if (t.y >= kMaxReachHeight) return 0.0f;
    return freeHitWeight.evaluate(_animator->normalizedTime()) * static_cast<float>(_isTouchedTheBall) *
           distanceWeight.evaluate(std::fabs(t.z - ball->position().z));
}

void GoalKeeper::UpdateIK() {
    hitWeight = reachWeight();
}

void GoalKeeper::onAnimatorIK(int) {
    platform::Animator* animator = _animator.get();
    const platform::Transform* target = _ballTarget.get();
    if (!animator || !target) return;
    hitWeight = reachWeight();
    const glm::vec3 t = target->position();
    animator->setIKPosition(platform::AvatarIKGoal::LeftHand, t);
    animator->setIKPosition(platform::AvatarIKGoal::RightHand, t);
    // The side splits the weight between the hands: 0.5 gives both the full reach, 0.75 gives the
    // left 1.5 times and the right half. A weight can therefore exceed 1.
    animator->setIKPositionWeight(platform::AvatarIKGoal::LeftHand, 2.0f * _direction * hitWeight * _weight);
    animator->setIKPositionWeight(platform::AvatarIKGoal::RightHand,
                                  2.0f * (1.0f - _direction) * hitWeight * _weight);
}

// ---- Contact --------------------------------------------------------------------------------------------

void GoalKeeper::onCollisionEnter(const platform::Collision& collision) {
    if (!collision.gameObject().compareTag("Ball")) return;
    // Set on every contact with the ball, live or not, so the hands let go at once; the event
    // below is limited to the first contact of a running shot.
    _isTouchedTheBall = 0;
    if (_isShootEnd || _hitRaised) return;
    _hitRaised = true;
    EventBallHitGK().raise();
}
