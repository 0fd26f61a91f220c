#pragma once
// The kick arithmetic both balls share: the pivot's facing from a spot, the forward speed by distance, the
// aim of a swipe, the finger's ray and its bending of a flight.
#include <cmath>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/routine.h"
#include "platform/screen.h"
#include "platform/transform.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace ballkick {

// Yaw in degrees that turns the pivot's forward axis from the spot (x, z) to the goal centre; 90 at the
// centre itself.
float pivotYaw(float x, float z);
glm::quat yawRotation(float degrees);

// Forward speed for a ball `distance` units from its pivot, from speedMin at distanceMinZ to speedMax at
// distanceMaxZ (a range written high to low runs backwards, as written).
float forwardSpeed(float distance, float distanceMinZ, float distanceMaxZ, float speedMin, float speedMax);

// Sideways launch speed, in the pivot's frame, of a ball kicked towards the ground under the aim point.
float lateralSpeed(const platform::Transform& ball, const glm::vec3& aimPoint, float zVelocity);

// The finger's ray through a screen point, 100 units long; it sees trigger volumes too.
std::optional<platform::RaycastHit> fingerRay(const platform::Camera& camera, const glm::vec3& screenPos);

struct SwipeFactors {
    float minDistance;
    float factorUp;
    float factorDown;
    float factorLeftRight;
};
// Swipe factors for a screen of width w and height h, both above zero.
SwipeFactors swipeFactors(float w, float h, float upConstant, float downConstant, float leftRightConstant);

// What a finger step of (dx, dy) pixels adds to a flight, in the pivot's frame.
glm::vec3 bendVelocity(float dx, float dy, float factorLeftRight, float factorLeftRightMultiply,
                       float factorUp, float factorDown);

// ---- Steps both shot controllers take, on their fields of the same names -------------------------------

// Swipe factors from the screen size; false (with a log line) on a screen of no size.
template <class Ball>
bool calculateFactors(Ball& b, const char* who) {
    const float h = static_cast<float>(platform::Screen::height());
    const float w = static_cast<float>(platform::Screen::width());
    b.screenHeight = h;
    b.screenWidth = w;
    if (h <= 0.0f || w <= 0.0f) {
        platform::Log::error(std::string(who) + ".calculateFactors: screen size is zero");
        return false;
    }
    const SwipeFactors f =
        swipeFactors(w, h, b.factorUpConstant, b.factorDownConstant, b.factorLeftRightConstant);
    b.minDistance = f.minDistance;
    b.factorUp = f.factorUp;
    b.factorDown = f.factorDown;
    b.factorLeftRight = f.factorLeftRight;
    return true;
}

// After a change of screen height: the orientation and the factors again; true when it changed.
template <class Ball>
bool followScreen(Ball& b) {
    if (static_cast<float>(platform::Screen::height()) == b.screenHeight) return false;
    b.orientation = platform::Screen::orientation();
    b.calculateFactors();
    return true;
}

// Puts the ball on (x, z), ready for a turn, facing the goal centre, with the forward speed for its
// distance; raises the placement events in their order. Returns the pivot's yaw.
template <class Ball>
float place(Ball& b, float x, float z) {
    constexpr float kBallHeight = 0.16f;
    if (platform::TrailRenderer* trail = b._effect.get()) trail->setTime(0.0f);
    b.invoke("enableEffect", 0.1f, &Ball::enableEffect);
    b._ballPostitionX = x;
    Ball::EventChangeBallX().raise(x);
    b._ballPostitionZ = z;
    Ball::EventChangeBallZ().raise(z);
    b._isShoot = false;
    b._isShooting = true;
    b._canControlBall = true;

    platform::Rigidbody* body = b._ball.get();
    platform::Transform* ball = body ? &body->transform() : b._cachedTrans.get();
    if (body) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
    if (ball) ball->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const float yaw = pivotYaw(x, z);
    if (platform::Transform* pivot = b._ballParent.get()) pivot->setLocalRotation(yawRotation(yaw));
    if (ball) ball->setPosition(glm::vec3(x, kBallHeight, z));
    if (platform::Transform* target = b._ballTarget.get()) {
        glm::vec3 p = target->position();
        p.x = 0.0f;
        target->setPosition(p);
    }
    // A range written high to low (the brick-wall type) runs the interpolation backwards, as written.
    const float s = ball ? std::abs(ball->localPosition().z) : 0.0f;
    b._zVelocity = forwardSpeed(s, b._distanceMinZ, b._distanceMaxZ, b._speedMin, b._speedMax);
    Ball::EventChangeSpeedZ().raise(b._zVelocity);
    return yaw;
}

// The touch gate closes at the end of the frame, after this frame's input is read.
template <class Ball>
platform::Routine clearTouchAtEndOfFrame(Ball* b) {
    co_await platform::WaitForEndOfFrame{};
    b->_enableTouch = false;
}

}  // namespace ballkick
