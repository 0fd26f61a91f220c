/*
 * Resets the second ball's shooter and goal check for a new turn, then applies the wall setting
 * again. Both SetIsWallKick and Reset end in applyWall, so the wall follows _isWallKick after
 * either call.
 */
#include "kick/DemoShoot2.h"

#include "kick/GoalDetermine2.h"
#include "kick/Shoot.h"
#include "kick/ShootAIForBall2.h"
#include "kick/Wall.h"
#include "platform/log.h"
#include "platform/transform.h"

using platform::Log;

void DemoShoot2::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

void DemoShoot2::start() {
    startRoutine(startUp());
}

platform::Routine DemoShoot2::startUp() {
    co_await platform::WaitForEndOfFrame{};
    Log::debug("Setting GoalKeeper level");
}

void DemoShoot2::SetIsWallKick(bool value) {
    _isWallKick = value;
    applyWall();
}

void DemoShoot2::applyWall() {
    Wall* wall = Wall::share();
    if (!wall) return;
    wall->IsWall(_isWallKick);
    // The wall is placed from the position of Shoot's ball, not the second ball's; without a Shoot
    // it is switched but not moved.
    if (_isWallKick && Shoot::share()) wall->setWall(Shoot::share()->transform().position());
}

void DemoShoot2::Reset(bool shouldRandomNewPos) {
    ShootAIForBall2* shooter = ShootAIForBall2::shareAI2();
    if (!shooter)
        Log::error("DemoShoot2.Reset: ShootAIForBall2.shareAI2 is null");
    else if (shouldRandomNewPos)
        shooter->reset();
    else
        shooter->reset(shooter->BallPositionX(), shooter->BallPositionZ());
    if (GoalDetermine2* goal = GoalDetermine2::share()) goal->_goalCheck = false;
    // Repeated each turn because the wall is shared and may have been changed since the flag was
    // set.
    applyWall();
}
