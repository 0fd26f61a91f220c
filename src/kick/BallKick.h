#pragma once
// The kick arithmetic both balls share: the pivot's facing from a spot, the forward speed by distance, the
// aim of a swipe, the finger's ray and its bending of a flight.
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics.h"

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

}  // namespace ballkick
