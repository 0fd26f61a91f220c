#include "kick/ShootAI.h"

#include "data/GameConstants.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "platform/log.h"

void ShootAI::awake() {
    Shoot::awake();
    registerSingleton(*this, SingletonRule::LatestWins);
}

void ShootAI::start() {
    Shoot::start();
    _isShootByAI = false;
}

void ShootAI::goalEvent(bool isGoal, Area area) {
    Shoot::goalEvent(isGoal, area);
}

bool ShootAI::playerShoots() const {
    if (!willBeShootByUser) return false;
    if (GameConstants::CurrentGameMode() == GameMode::QuickShootsMultiplayer) return true;
    // Without a keeper dive the player cannot be keeping goal.
    const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    return !fly || fly->_isAIControl;
}

void ShootAI::update() {
    if (playerShoots()) Shoot::update();
}

void ShootAI::reset() {
    Shoot::reset();
    _isShootByAI = false;
    platform::Log::debug("Reser Shoot AI");
}

void ShootAI::reset(float x, float z) {
    Shoot::reset(x, z);
    _isShootByAI = false;
}

void ShootAI::onDestroy() {
    Shoot::onDestroy();
}
