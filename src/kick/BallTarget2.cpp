#include "kick/BallTarget2.h"

#include "kick/BallTarget.h"
#include "kick/GoalDetermine2.h"
#include "kick/ShootForBall2.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/transform.h"

void BallTarget2::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    if (!_ballTarget) _ballTarget = &transform();
}

void BallTarget2::start() {
    if (platform::Transform* ball = _ball.get())
        _ballRigidBody = ball->gameObject().getComponent<platform::Rigidbody>();
    if (!_ballRigidBody) platform::Log::error("BallTarget2.start: the ball has no body");
    ShootForBall2::EventShoot().add(this, &BallTarget2::event_shoot);
    GoalDetermine2::EventFinishShoot2().add(this, &BallTarget2::shootFinish);
}

void BallTarget2::onDestroy() {
    ShootForBall2::EventShoot().remove(this, &BallTarget2::event_shoot);
    GoalDetermine2::EventFinishShoot2().remove(this, &BallTarget2::shootFinish);
}

void BallTarget2::remapReferences(const platform::CloneMap& map) {
    for (auto* r : {&_ball, &_ballTarget, &_ballTargetPrevious, &_endPoint})
        map.remap(*r);
    map.remap(_ballRigidBody);
}

void BallTarget2::event_shoot() {
    _isShoot2 = true;
}

void BallTarget2::shootFinish(bool, Area) {
    _isShoot2 = false;
}

void BallTarget2::fixedUpdate() {
    if (!_isShoot2) return;
    platform::Transform* marker = _ballTarget.get();
    const platform::Rigidbody* body = _ballRigidBody.get();
    const platform::Transform* end = _endPoint.get();
    if (marker && body && end)
        _previousPos = trackFlightLine(*marker, *body, *end, _ballTargetPrevious.get());
}
