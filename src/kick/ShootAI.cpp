/*
 * Lets the computer kick the ball that the finger otherwise controls: each frame runs either the
 * inherited swipe control or the steering of a computed shot. A shot begins in shoot(), which
 * announces it and passes the ball's position to startShot; update() then steers while _isShooting
 * and _isShootByAI both hold, and either reset clears the latter. The demonstration component at
 * the end turns finger shooting off and, when enabled, schedules a computer kick for each new
 * turn.
 */
#include "kick/ShootAI.h"

#include "data/GameConstants.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/MyMultiSelection.h"
#include "kick/RunAfter.h"
#include "kick/SwitchCamera.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/transform.h"

using platform::Log;

void ShootAI::awake() {
    Shoot::awake();
    registerSingleton(*this, SingletonRule::LatestWins);
    _ballPath.clear();
    _shootDirection = Direction::Both;
}

void ShootAI::start() {
    Shoot::start();
    _isShootByAI = false;
    takeMarkers(*this);
}

void ShootAI::goalEvent(bool isGoal, Area area) {
    Shoot::goalEvent(isGoal, area);
}

void ShootAI::remapReferences(const platform::CloneMap& map) {
    Shoot::remapReferences(map);
    map.remap(_multiSelection);
}

// Asked afresh every frame, so control can change hands mid-session. Clearing willBeShootByUser
// overrides every mode, including quick multiplayer.
bool ShootAI::playerShoots() const {
    if (!willBeShootByUser) return false;
    if (GameConstants::CurrentGameMode() == GameMode::QuickShootsMultiplayer) return true;
    // Without a keeper dive the player cannot be keeping goal.
    const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    return !fly || fly->_isAIControl;
}

void ShootAI::update() {
    if (playerShoots()) {
        Shoot::update();
        return;
    }
    if (_isShooting && _isShootByAI) steer();
}

void ShootAI::steer() {
    const float previous = steerBall(_ball.get(), _ballParent.get(), _zVelocity);
    // With 2.0 returned and a target now at 1.8 the ball counts as descending; equal values do
    // not.
    if (_isShootByAI) _isDown = yVelocityTarget < previous;
}

void ShootAI::reset() {
    Shoot::reset();
    _isShootByAI = false;
    Log::debug("Reser Shoot AI");
}

void ShootAI::reset(float x, float z) {
    Shoot::reset(x, z);
    _isShootByAI = false;
}

void ShootAI::onDestroy() {
    Shoot::onDestroy();
}

// ---- The computer's kick ------------------------------------------------------------------------------

void ShootAI::shoot() {
    shoot(_shootDirection, _curveLevel, _difficulty);
}

void ShootAI::shoot(Direction shootDirection, float curveLevel, float difficulty) {
    Log::debug("AI shoot");
    // Listeners run before startShot, so they cannot rely on this kick's path yet.
    EventShoot().raise();
    const platform::Transform* ball = ballTransform();
    // Without a ball transform the shot is planned from the world origin.
    startShot(shootDirection, curveLevel, difficulty, ball ? ball->position() : glm::vec3(0.0f),
              _ballControlLimit, EventChangeCurveRange());
}

std::vector<glm::vec3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty,
                                           glm::vec3 ball) {
    return makePath(direction, curveLevel, difficulty, ball, _ballControlLimit, EventChangeCurveRange());
}

glm::vec3 ShootAI::findPointInPathAtZ(float z, platform::Ease ease, const std::vector<glm::vec3>& points,
                                      int slices) const {
    return shotpath::findPointInPathAtZ(z, ease, points, slices);
}

// ---- Demonstration --------------------------------------------------------------------------------------

void DemoShootAI::awake() {
    // Copied once, so later changes to forceShootByAI do not reach OnNewTurn().
    _autoShoot = forceShootByAI;
}

void DemoShootAI::start() {
    startRoutine(startUp());
}

platform::Routine DemoShootAI::startUp() {
    // Waiting out the frame lets objects created alongside this one register before they are
    // looked up.
    co_await platform::WaitForEndOfFrame{};
    Log::debug("DEMOSHOOTAI");
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share()) fly->IsAIControl(true);
    if (ShootAI* shooter = ShootAI::shareAI()) shooter->willBeShootByUser = false;
    if (SwitchCamera* cameras = SwitchCamera::share()) cameras->SetIsFront(true);
}

void DemoShootAI::OnNewTurn() {
    // Cancelling first keeps a quick new turn from stacking two kicks.
    RunAfter::removeTasks(gameObject());
    if (!_autoShoot) return;
    RunAfter::runAfter(
        gameObject(),
        [] {
            // Looked up when the delay ends, since the shooter may be replaced or destroyed
            // meanwhile.
            if (ShootAI* shooter = ShootAI::shareAI())
                shooter->shoot(shooter->_shootDirection, shooter->_curveLevel, shooter->_difficulty);
        },
        shootAfter);
}
