/*
 * Moves the keeper's root along world x for a save. The shot event sets _isShoot; update then
 * plans on standing frames, follows _curve from beginX to endX during the save state, and glides
 * on once the save ends. The plan subtracts the sideways reach the twin measured, so root travel
 * and animation together bring the glove to the target. Changing who controls the keeper can also
 * change the level, and GoalKeeperLevel then calls back into setFlyDistance here.
 */
#include "kick/GoalKeeperHorizontalFly.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/GameConstants.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperClone.h"
#include "kick/GoalKeeperLevel.h"
#include "kick/Shoot.h"
#include "platform/animator.h"
#include "platform/clone.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/transform.h"

using platform::Log;

namespace {

bool isStandingState(const platform::AnimatorStateInfo& s) {
    return s.isName("idle") || s.isName("move left") || s.isName("move right");
}

}  // namespace

void GoalKeeperHorizontalFly::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    _cachedTrans = &transform();
}

void GoalKeeperHorizontalFly::start() {
    startRoutine(startUp());
}

// Only the two multiplayer modes set a step size; otherwise movementSpeed keeps its value, 0 by
// default, with which the move methods change the animator parameter but not the position.
platform::Routine GoalKeeperHorizontalFly::startUp() {
    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::Multiplayer1) {
        movementSpeed = 0.065f;
        Log::debug("GK movement speed : 0.065");
    } else if (mode == GameMode::Multiplayer2) {
        movementSpeed = 0.07f;
        Log::debug("GK movement speed : 0.07");
    }
    _goalKeeper = getComponent<GoalKeeper>();
    _animator = getComponent<platform::Animator>();
    setFlyDistance(0.5f);
    Shoot::EventShoot().add(this, &GoalKeeperHorizontalFly::onShoot);
    GoalDetermine::EventFinishShoot().add(this, &GoalKeeperHorizontalFly::onFinishShoot);
    // The wait lets other components started in this frame finish their start first.
    // GoalKeeperLevel takes the twin's animator there, and IsAIControl(true) may lead to setLevel,
    // which needs it to swap the twin's controller.
    co_await platform::WaitForEndOfFrame{};
    IsAIControl(true);
}

void GoalKeeperHorizontalFly::onDestroy() {
    Shoot::EventShoot().remove(this, &GoalKeeperHorizontalFly::onShoot);
    GoalDetermine::EventFinishShoot().remove(this, &GoalKeeperHorizontalFly::onFinishShoot);
}

void GoalKeeperHorizontalFly::remapReferences(const platform::CloneMap& map) {
    map.remap(_goalKeeper);
    map.remap(_animator);
    map.remap(_cachedTrans);
}

void GoalKeeperHorizontalFly::onShoot() {
    _isShoot = true;
}

void GoalKeeperHorizontalFly::onFinishShoot(bool, Area) {
    _isShoot = false;
}

// ---- Difficulty and control -----------------------------------------------------------------------------

void GoalKeeperHorizontalFly::IsAIControl(bool value) {
    _isAIControl = value;
    if (GoalKeeperLevel* level = GoalKeeperLevel::share()) {
        if (value)
            level->setGKPreviousLevel();
        else
            level->setGKControlByHuman();
    }
    // Raised after the level change, so handlers already see the new level and reach.
    EventChangeIsAIControl().raise(value);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
    _deltaDistance = distance;
    EventChangeFlyDistance().raise(distance * 0.25f);
}

void GoalKeeperHorizontalFly::setMove(int value) {
    if (platform::Animator* animator = _animator.get()) animator->setInteger("move", value);
}

// One fixed step per call, not scaled by frame time, so the speed depends on how often it is
// called. The keeper's left is world +x: at 0.065 a call from x 0 ends at 0.065.
void GoalKeeperHorizontalFly::MoveGKToLeft() {
    setMove(-1);
    offset = glm::vec3(movementSpeed, 0.0f, 0.0f);
    if (platform::Transform* self = _cachedTrans.get()) self->setPosition(self->position() + offset);
}

void GoalKeeperHorizontalFly::MoveGKToRight() {
    setMove(1);
    offset = glm::vec3(movementSpeed, 0.0f, 0.0f);
    // The keeper faces the kicker: its right is world -x.
    if (platform::Transform* self = _cachedTrans.get()) self->setPosition(self->position() - offset);
}

void GoalKeeperHorizontalFly::reset() {
    _postSaveMoveDurationDeltaTime = 0.0f;
    justFinishSaving = false;
    _isShoot = false;
    // A save still marked as running would start the glide at the next look.
    isSaving = false;
    previousIsSaving = false;
}

// ---- Dive -----------------------------------------------------------------------------------------------

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
    const GoalKeeper* keeper = _goalKeeper.get();
    platform::Transform* self = _cachedTrans.get();
    if (!keeper || !keeper->_ballTarget || !self) return;
    const glm::vec3 target = keeper->_ballTarget->position();
    const glm::vec3 own = self->position();
    _sign = target.x < own.x ? -1.0f : 1.0f;
    float nearDistance = 0.0f;
    if (const GoalKeeperClone* twin = GoalKeeperClone::share())
        nearDistance = keeper->_direction == 0.0f ? twin->nearDistanceRight : twin->nearDistanceLeft;
    const float d = std::fabs(target.x - own.x);
    const float reach = nearDistance + _deltaDistance;
    // The computer sidesteps while the target lies beyond the twin's reach plus 0.3 of
    // _deltaDistance: with 1.5 and 0.5 that is past 1.65. The sign flips because move -1 is the
    // keeper's left, which is world +x.
    if (_isAIControl) {
        setMove(0);
        if (d > reach - 0.7f * _deltaDistance) setMove(static_cast<int>(-_sign));
    }
    // With a measured reach of 1.5 and 0.5 extra, a target 3.0 away is capped at 2.0 and moves the
    // root 0.5. A target 1.0 away gives -0.5: the root backs away from it so that the glove does
    // not overshoot.
    deltaX = std::min(d, reach) - nearDistance;
    beginX = own.x;
    endX = own.x + deltaX * _sign;
    // In units per second and with the sign of deltaX, so the glide continues the way the dive was
    // going.
    _postSaveMoveSpeed = 2.0f * deltaX;
}

void GoalKeeperHorizontalFly::update() {
    platform::Animator* animator = _animator.get();
    platform::Transform* self = _cachedTrans.get();
    if (!animator || !self) return;
    const platform::AnimatorStateInfo state = animator->currentState();

    if (_isShoot) {
        if (isStandingState(state)) {
            calculateFlyingDistance();
            isSaving = false;
        } else if (state.isName("save")) {
            // A dive that starts in the frame of the kick never had a standing frame to plan in: plan it
            // now, not along the last turn's line.
            if (!isSaving || (state.normalizedTime < 0.5f && _superGoalKeeper)) calculateFlyingDistance();
            normalizedTime = state.normalizedTime;
            // The clamp keeps x between beginX and endX even where the curve overshoots.
            valX = std::clamp(_curve.evaluate(normalizedTime), 0.0f, 1.0f);
            glm::vec3 p = self->position();
            p.x = beginX + (endX - beginX) * valX;
            self->setPosition(p);
            isSaving = true;
        } else {
            isSaving = false;
        }
    } else {
        // The result ends the dive where it is.
        isSaving = false;
    }
    // Catches the one frame in which a save stops, whether the animator left the state or the
    // shot's result came in. The glide below runs from this flag, not from isSaving.
    if (previousIsSaving && !isSaving) justFinishSaving = true;
    previousIsSaving = isSaving;

    if (!_isShoot && _isAIControl && animator->enabled()) setMove(0);

    if (justFinishSaving) {
        _postSaveMoveDurationDeltaTime += platform::Time::deltaTime();
        // The frame that reaches the duration does not move the keeper; it rewinds the timer for
        // the next save and ends the shot, in case no result has done so yet.
        if (_postSaveMoveDurationDeltaTime < _postSaveMoveDuration) {
            glm::vec3 p = self->position();
            p.x += platform::Time::deltaTime() * _postSaveMoveSpeed * _sign;
            self->setPosition(p);
        } else {
            _postSaveMoveDurationDeltaTime = 0.0f;
            justFinishSaving = false;
            _isShoot = false;
        }
    }

    // Under human control the step animation stops once no finger is on the screen. A save in
    // progress is left alone.
    if (!_isAIControl && isStandingState(state) && platform::Input::touchCount() == 0 && animator->enabled())
        setMove(0);
}
