/*
 * Hands the race's second ball to the computer and times its kicks. Placing the ball raises the
 * new-turn event; the timer component below answers by scheduling a delayed shoot(), which hands
 * the ball's current position to the path planner, and update() then steers it frame by frame.
 * willBeShootByUser splits the frames: while set they go to the swipe code, once cleared only
 * steering remains.
 */
#include "kick/ShootAIForBall2.h"

#include "data/GameConstants.h"
#include "kick/MyMultiSelection.h"
#include "kick/RunAfter.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/transform.h"

using platform::Log;

void ShootAIForBall2::awake() {
    ShootForBall2::awake();
    // The base has registered this object under its own type; this second entry is what shareAI2()
    // looks up.
    registerSingleton(*this, SingletonRule::LatestWins);
    _ballPath.clear();
    _shootDirection = Direction::Both;
}

void ShootAIForBall2::start() {
    Log::debug("Before base start of SHootAIForBall2");
    ShootForBall2::start();
    _isShootByAI = false;
    takeMarkers(*this);
}

void ShootAIForBall2::goalEvent(bool isGoal, Area area) {
    ShootForBall2::goalEvent(isGoal, area);
}

void ShootAIForBall2::remapReferences(const platform::CloneMap& map) {
    ShootForBall2::remapReferences(map);
    map.remap(_multiSelection);
}

void ShootAIForBall2::update() {
    if (willBeShootByUser) {
        ShootForBall2::update();
        return;
    }
    // A blocking contact or the goal result clears _isShooting, which ends the steering at once
    // and leaves the ball to physics.
    if (_isShooting && _isShootByAI) steer();
}

void ShootAIForBall2::steer() {
    steerBall(_ball.get(), _ballParent.get(), _zVelocity);
}

void ShootAIForBall2::reset() {
    ShootForBall2::reset();
    // The base call has already raised the new-turn event, so a flag set by a listener during it
    // is cleared again here. A kick therefore has to start later, as the delayed task does.
    _isShootByAI = false;
}

void ShootAIForBall2::reset(float x, float z) {
    ShootForBall2::reset(x, z);
    _isShootByAI = false;
}

void ShootAIForBall2::shoot() {
    Log::debug("Shoot with direction, curvelevel and difficulty for ball 2");
    shoot(_shootDirection, _curveLevel, _difficulty);
}

void ShootAIForBall2::shoot(Direction shootDirection, float curveLevel, float difficulty) {
    Log::debug("AI shoot ball2");
    EventShoot().raise();
    const platform::Transform* ball = ballTransform();
    startShot(shootDirection, curveLevel, difficulty, ball ? ball->position() : glm::vec3(0.0f),
              _ballControlLimit, EventChangeCurveRange());
}

std::vector<glm::vec3> ShootAIForBall2::createPath(Direction direction, float curveLevel, float difficulty,
                                                   glm::vec3 ball) {
    return makePath(direction, curveLevel, difficulty, ball, _ballControlLimit, EventChangeCurveRange());
}

glm::vec3 ShootAIForBall2::findPointInPathAtZ(platform::Ease ease, const std::vector<glm::vec3>& points,
                                              int slices, float z) const {
    return shotpath::findPointInPathAtZ(z, ease, points, slices);
}

// ---- The race's computer kicker -------------------------------------------------------------------------

void DemoShootAI2::awake() {
    _autoShoot = forceShootByAI;
    // Subscribed in awake because the ball's own start() already places it and raises this event;
    // a later subscription could miss the first turn.
    ShootForBall2::EventDidPrepareNewTurn().add(this, &DemoShootAI2::OnNewTurn2);
}

void DemoShootAI2::onDestroy() {
    ShootForBall2::EventDidPrepareNewTurn().remove(this, &DemoShootAI2::OnNewTurn2);
}

void DemoShootAI2::onDisable() {
    // Hidden, it kicks no pending shot.
    RunAfter::removeTasks(gameObject());
}

void DemoShootAI2::start() {
    if (GameConstants::CurrentGameMode() == GameMode::QuickShootsMultiplayer) startRoutine(startUp());
}

platform::Routine DemoShootAI2::startUp() {
    co_await platform::WaitForEndOfFrame{};
    if (ShootAIForBall2* shooter = ShootAIForBall2::shareAI2()) shooter->willBeShootByUser = false;
}

void DemoShootAI2::OnNewTurn2() {
    // Dropping the pending task restarts the wait instead of queueing a second kick: with 1.5
    // seconds, placements at 0 and 1.0 give one kick, at 2.5.
    RunAfter::removeTasks(gameObject());
    if (!_autoShoot) return;
    RunAfter::runAfter(
        gameObject(),
        [] {
            if (ShootAIForBall2* shooter = ShootAIForBall2::shareAI2()) shooter->shoot();
        },
        shootAfter);
}
