#include "kick/BallTarget.h"

#include <algorithm>
#include <cmath>

#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "menus/SoundManagerNew.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/transform.h"

void BallTarget::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    if (!_ballTarget) _ballTarget = &transform();
}

void BallTarget::start() {
    if (!_ball && Shoot::share() && Shoot::share()->_ball) _ball = &Shoot::share()->_ball->transform();
    if (platform::Transform* ball = _ball.get())
        _ballRigidBody = ball->gameObject().getComponent<platform::Rigidbody>();
    if (!_ballRigidBody) platform::Log::error("BallTarget.start: the ball has no body");
    Shoot::EventShoot().add(this, &BallTarget::eventShoot);
    GoalDetermine::EventFinishShoot().add(this, &BallTarget::shootFinish);
}

void BallTarget::onDestroy() {
    Shoot::EventShoot().remove(this, &BallTarget::eventShoot);
    GoalDetermine::EventFinishShoot().remove(this, &BallTarget::shootFinish);
}

void BallTarget::remapReferences(const platform::CloneMap& map) {
    for (auto* r : {&_ball, &_ballTarget, &_ballTargetPrevious, &_endPoint})
        map.remap(*r);
    map.remap(_ballRigidBody);
}

void BallTarget::eventShoot() {
    _isShoot = true;
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound("Shoot", false);
}

void BallTarget::shootFinish(bool, Area) {
    _isShoot = false;
}

void BallTarget::fixedUpdate() {
    if (_isShoot) track();
}

void BallTarget::track() {
    platform::Transform* marker = _ballTarget.get();
    const platform::Rigidbody* body = _ballRigidBody.get();
    const platform::Transform* end = _endPoint.get();
    if (!marker || !body || !end) return;
    _previousPos = trackFlightLine(*marker, *body, *end, _ballTargetPrevious.get());
}

glm::vec3 trackFlightLine(platform::Transform& marker, const platform::Rigidbody& body,
                          const platform::Transform& end, platform::Transform* previous) {
    const glm::vec3 origin = body.transform().position();
    const glm::vec3 v = body.velocity();
    if (glm::dot(v, v) > 0.001f) {
        const glm::vec3 dir = glm::normalize(v);
        const glm::vec3 normal = end.up();
        const glm::vec3 planePoint = end.position();
        const float facing = glm::dot(dir, normal);
        // Only ahead of the ball: a line that runs parallel or away never meets the plane.
        const float along =
            std::fabs(facing) > 1e-6f ? glm::dot(planePoint - origin, normal) / facing : -1.0f;
        if (along >= 0.0f) {
            const glm::vec3 hit = origin + dir * along;
            marker.setPosition(
                glm::vec3(std::clamp(hit.x, -5.0f, 5.0f), std::clamp(hit.y, 0.0f, 3.0f), hit.z));
        } else {
            marker.setPosition(glm::vec3(origin.x, origin.y, planePoint.z));
        }
    } else {
        marker.setPosition(glm::vec3(0.0f));
    }
    if (previous) previous->setPosition(origin);
    return origin;
}
