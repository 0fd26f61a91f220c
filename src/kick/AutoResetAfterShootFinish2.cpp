#include "kick/AutoResetAfterShootFinish2.h"

#include "kick/DemoShoot2.h"
#include "kick/GoalDetermine2.h"
#include "kick/RunAfter.h"
#include "kick/ShootForBall2.h"
#include "platform/log.h"

void AutoResetAfterShootFinish2::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

void AutoResetAfterShootFinish2::start() {
    _randomNewPos = true;
    GoalDetermine2::EventFinishShoot2().add(this, &AutoResetAfterShootFinish2::OnShootFinished);
    ShootForBall2::EventDidPrepareNewTurn().add(this, &AutoResetAfterShootFinish2::OnNewTurn);
}

void AutoResetAfterShootFinish2::onDestroy() {
    GoalDetermine2::EventFinishShoot2().remove(this, &AutoResetAfterShootFinish2::OnShootFinished);
    ShootForBall2::EventDidPrepareNewTurn().remove(this, &AutoResetAfterShootFinish2::OnNewTurn);
}

void AutoResetAfterShootFinish2::OnShootFinished(bool, Area) {
    RunAfter::runAfter(
        gameObject(),
        [this] {
            DemoShoot2* demo = DemoShoot2::share();
            if (!demo) {
                platform::Log::error("AutoResetAfterShootFinish2: DemoShoot2.share is null");
                return;
            }
            demo->Reset(_randomNewPos);
        },
        resetAfter);
}

void AutoResetAfterShootFinish2::OnNewTurn() {
    RunAfter::removeTasks(gameObject());
}
