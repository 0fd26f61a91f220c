/*
 * onShoot decides at each launch whether the shot may slow down, and fixedUpdate waits for the
 * ball to come within range, then holds the slow scale until its time is used up. A slow motion
 * that has run stays marked active, so reset must be called before another can start. A time scale
 * of exactly 0 serves as the sign of a pause.
 */
#include "kick/SlowMotion.h"

#include <glm/glm.hpp>

#include "data/GameConstants.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "menus/MenuManager.h"
#include "platform/clone.h"
#include "platform/time.h"

void SlowMotion::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    _cachedTrans = &transform();
    // The goal centre is the world origin.
    transform().setPosition(glm::vec3(0.0f));
}

void SlowMotion::start() {
    Shoot::EventShoot().add(this, &SlowMotion::onShoot);
}

void SlowMotion::onDestroy() {
    Shoot::EventShoot().remove(this, &SlowMotion::onShoot);
}

void SlowMotion::remapReferences(const platform::CloneMap& map) {
    map.remap(_cachedTrans);
}

// A keeper without a ball also falls through to the shot controller.
const platform::Transform* SlowMotion::watchedBall() {
    if (const GoalKeeper* keeper = GoalKeeper::share(); keeper && keeper->_ball) return keeper->_ball.get();
    // Without a keeper in the scene the kicked ball is still the player's.
    return Shoot::share() ? &Shoot::share()->transform() : nullptr;
}

bool SlowMotion::slowsInThisMode() {
    const GameMode mode = GameConstants::CurrentGameMode();
    return mode != GameMode::QuickShootsMultiplayer && mode != GameMode::PracticeMode;
}

bool SlowMotion::paused() {
    return platform::Time::timeScale() == 0.0f;
}

// With the count at 4, shots 1 to 3 divide to 0 and the fourth to 1, so "Sometimes" slows every
// fourth shot; the remainder then wraps the count to 0.
void SlowMotion::onShoot() {
    _count += 1;
    // Zero would divide by zero below; it slows every shot, whatever the mode says.
    if (_slowMotionAfterCount == 0) {
        _count = 0;
        _slowMotion = true;
        return;
    }
    if (_mode == "Sometimes")
        _slowMotion = _count / _slowMotionAfterCount == 1;
    else if (_mode == "Always")
        _slowMotion = true;
    else
        _slowMotion = false;
    _count = _count % _slowMotionAfterCount;
}

void SlowMotion::fixedUpdate() {
    // A pause that began earlier in this frame's physics steps must hold.
    if (paused()) return;
    float scale = 1.0f;
    if (_slowMotion && slowsInThisMode()) {
        if (!_slowMotionActive) {
            const platform::Transform* ball = watchedBall();
            const platform::Transform* self = _cachedTrans.get();
            if (ball && self && glm::distance(ball->position(), self->position()) < _slowMotionRange) {
                _slowMotionActive = true;
                _slowMotionTimeCount = 0.0f;
            }
        }
        // Float sums of the step fall just short of whole seconds: 6 s are 75 steps, not 76.
        constexpr float kSumTolerance = 1e-4f;
        if (_slowMotionActive && _slowMotionTimeCount + kSumTolerance < _slowMotionTime) {
            // Dividing by the scale turns game time into real time: at scale 0.1 a step of 0.008 s
            // counts as 0.08 s.
            _slowMotionTimeCount += platform::Time::fixedDeltaTime() / _slowMotionTimeScale;
            scale = _slowMotionTimeScale;
        }
    }
    MenuManager::ChangeTimeScale(scale);
}

// Leaves the shot count and the last decision as they are.
void SlowMotion::reset() {
    _slowMotionActive = false;
    setEnabled(true);
    if (!paused()) MenuManager::ChangeTimeScale(1.0f);
}

void SlowMotion::pause() {
    // Must be read before the scale is set to 0, or unPause would have nothing to give back.
    _currentTimeScale = platform::Time::timeScale();
    setEnabled(false);
    MenuManager::ChangeTimeScale(0.0f);
}

void SlowMotion::unPause() {
    setEnabled(true);
    MenuManager::ChangeTimeScale(_currentTimeScale);
}

platform::Routine SlowMotion::resetTimeScale() {
    co_await platform::WaitForSeconds{1.0f};
    // Checked after the wait, so a pause begun in the meantime holds.
    if (!paused()) MenuManager::ChangeTimeScale(1.0f);
}
