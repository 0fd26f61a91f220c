/*
 * Resets the singletons of the kick core for a new turn and switches the wall. Reset goes through
 * them in a fixed order and passes over the ones that do not exist; the game mode and the end
 * flags of GamePlayManager decide which of them are left as they are. The wall has its own path
 * through SetIsWallKick and is not touched by Reset.
 */
#include "kick/DemoShoot.h"

#include <string>

#include "data/GameConstants.h"
#include "kick/CameraManager.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/ShootAI.h"
#include "kick/SlowMotion.h"
#include "kick/Wall.h"
#include "levelplay/GamePlayManager.h"
#include "platform/log.h"
#include "platform/transform.h"

using platform::Log;

void DemoShoot::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

void DemoShoot::SetIsWallKick(bool value) {
    // Stored before the wall is looked up, so the choice is remembered even when there is no wall
    // to apply it to.
    _isWallKick = value;
    Wall* wall = Wall::share();
    if (!wall) {
        Log::error("DemoShoot.IsWallKick: Wall.share is null");
        return;
    }
    wall->_isWall = value;
    wall->SetActiveWall(value);
    if (value && Shoot::share()) wall->setWall(Shoot::share()->transform().position());
}

void DemoShoot::Reset(bool randomPosition) {
    const GameMode mode = GameConstants::CurrentGameMode();
    Log::debug("Game Mode " + GameConstants::GetGameMode());
    Log::debug("Reset point 1");
    ShootAI* shooter = ShootAI::shareAI();
    if (!shooter) {
        Log::error("DemoShoot.Reset: ShootAI.shareAI is null");
    } else if (randomPosition) {
        Log::debug("Shoot.share.reset();");
        shooter->reset();
        Log::debug("Reset point 2");
    } else {
        shooter->reset(shooter->_ballPostitionX, shooter->_ballPostitionZ);
        Log::debug("Reset point 3");
    }
    Log::debug("Reset point 4");

    // Multiplayer quick shots skip this block and the keeper below; practice skips only this block
    // and still resets the keeper.
    if (mode != GameMode::QuickShootsMultiplayer && mode != GameMode::PracticeMode) {
        if (SlowMotion::share()) SlowMotion::share()->reset();
        if (GoalKeeperHorizontalFly::share()) GoalKeeperHorizontalFly::share()->reset();
    }

    const GamePlayManager* gpm = GamePlayManager::instance();
    // Once a level, mission or reward shot has ended, keeper and camera keep their state, while
    // the ball and goal detection are still reset. A completed freestyle holds back the camera
    // alone.
    const bool ended = gpm && (gpm->LevelEndBool || gpm->MissionEndBool || gpm->RewardShotEndBool);
    if (!ended && mode != GameMode::QuickShootsMultiplayer && GoalKeeper::share())
        GoalKeeper::share()->reset();
    if (GoalDetermine::share()) GoalDetermine::share()->reset();
    if (!ended && !(gpm && gpm->freeStyleCompleted) && CameraManager::share())
        CameraManager::share()->reset();
}
