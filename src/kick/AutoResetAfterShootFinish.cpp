/*
 * Resets the shot after a result: the finish notification schedules a delayed DemoShoot reset
 * through RunAfter, and OnNewTurn cancels what is still pending. The wait depends on the game
 * mode, chosen once shortly after start, and is the same for a goal or a miss.
 */
#include "kick/AutoResetAfterShootFinish.h"

#include <string>

#include "data/GameConstants.h"
#include "kick/DemoShoot.h"
#include "kick/GoalDetermine.h"
#include "kick/RunAfter.h"
#include "platform/log.h"
#include "platform/objects.h"

void AutoResetAfterShootFinish::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void AutoResetAfterShootFinish::onEnable() {
    _randomNewPos = true;
    // Showing the object again must not subscribe a second handler: that would reset twice per result.
    GoalDetermine::EventFinishShoot().remove(this, &AutoResetAfterShootFinish::OnShootFinished);
    GoalDetermine::EventFinishShoot().add(this, &AutoResetAfterShootFinish::OnShootFinished);
}

void AutoResetAfterShootFinish::start() {
    // Until this fires, a finished shot waits for whatever resetAfter already holds.
    invoke("delaySetResetTimes", 0.5f, &AutoResetAfterShootFinish::delaySetResetTimes);
}

void AutoResetAfterShootFinish::onDestroy() {
    GoalDetermine::EventFinishShoot().remove(this, &AutoResetAfterShootFinish::OnShootFinished);
}

void AutoResetAfterShootFinish::delaySetResetTimes() {
    const GameMode mode = GameConstants::CurrentGameMode();
    // Missions, for example, waits 1.0 s in the tournamentGoals state and 0.5 s otherwise; both
    // multiplayer modes wait 1.2 s.
    float delay = 0.5f;
    if (mode == GameMode::Multiplayer1 || mode == GameMode::Multiplayer2)
        delay = 1.2f;
    else if (mode == GameMode::WorldCup || mode == GameMode::Futsal)
        delay = 1.0f;
    else if (mode == GameMode::Missions &&
             GameConstants::_MissionModeState() == GameConstants::missionMode::tournamentGoals)
        delay = 1.0f;
    resetAfter = delay;
    resetAfterGoalMiss = delay;
    resetAfterGoalKeeperSave = delay;
}

void AutoResetAfterShootFinish::OnShootFinished(bool, Area) {
    platform::Log::debug(std::string("Random new pos: ") + (_randomNewPos ? "True" : "False"));
    RunAfter::runAfter(
        gameObject(),
        [this] {
            // Looked up when the delay ends, not when the shot does; _randomNewPos is also read
            // only then.
            DemoShoot* demo = DemoShoot::share();
            if (!demo) {
                platform::Log::error("AutoResetAfterShootFinish: DemoShoot.share is null");
                return;
            }
            demo->Reset(_randomNewPos);
        },
        resetAfter);
}

void AutoResetAfterShootFinish::OnNewTurn() {
    // Uses the same object that OnShootFinished passes to runAfter, so its queued reset is
    // dropped.
    RunAfter::removeTasks(gameObject());
}
