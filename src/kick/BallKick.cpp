#include "kick/BallKick.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/math.h"
#include "platform/transform.h"

namespace ballkick {

namespace {
constexpr float kFingerRayLength = 100.0f;
// Aims closer than this to parallel with the goal line are held here, so the lateral launch speed stays
// finite (tan has its pole at 90 degrees).
constexpr float kMaxAimDeviationDegrees = 80.0f;
}  // namespace

float pivotYaw(float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    const float a = std::atan2(r > 1e-5f ? -z / r : 0.0f, r > 1e-5f ? -x / r : 0.0f);
    return a * -platform::kRadToDeg + 90.0f;
}

glm::quat yawRotation(float degrees) {
    return platform::eulerToQuat(glm::vec3(0.0f, degrees, 0.0f));
}

float forwardSpeed(float distance, float distanceMinZ, float distanceMaxZ, float speedMin, float speedMax) {
    // A single distance (some modes fix it) has no span: nearer is slow, farther fast.
    const float span = distanceMaxZ - distanceMinZ;
    const float t = span != 0.0f ? std::clamp((distance - distanceMinZ) / span, 0.0f, 1.0f)
                                 : (distance > distanceMaxZ ? 1.0f : 0.0f);
    return speedMin + (speedMax - speedMin) * t;
}

float lateralSpeed(const platform::Transform& ball, const glm::vec3& aimPoint, float zVelocity) {
    const glm::vec3 ground(aimPoint.x, 0.0f, aimPoint.z);
    const glm::vec3 v = platform::normalizeOrZero(ball.inverseTransformPoint(ground));
    // An aim point under the ball gives no direction: kick straight.
    if (v == glm::vec3(0.0f)) return 0.0f;
    const float angleRad = std::atan2(v.z, v.x);
    float deviation = angleRad * -platform::kRadToDeg + 90.0f;
    // tan repeats every 180 degrees: bring the deviation into [-90, 90] before holding it off the pole.
    deviation -= 180.0f * std::round(deviation / 180.0f);
    deviation = std::clamp(deviation, -kMaxAimDeviationDegrees, kMaxAimDeviationDegrees);
    return zVelocity * std::tan(deviation * platform::kDegToRad);
}

std::optional<platform::RaycastHit> fingerRay(const platform::Camera& camera, const glm::vec3& screenPos) {
    std::optional<platform::RaycastHit> hit =
        platform::Physics::Raycast(camera.screenPointToRay(glm::vec2(screenPos)), kFingerRayLength, true);
    if (hit && !hit->collider) return std::nullopt;
    return hit;
}

SwipeFactors swipeFactors(float w, float h, float upConstant, float downConstant, float leftRightConstant) {
    return {h * 100.0f / 960.0f, upConstant / h, downConstant / h, leftRightConstant / w};
}

glm::vec3 bendVelocity(float dx, float dy, float factorLeftRight, float factorLeftRightMultiply,
                       float factorUp, float factorDown) {
    return {dx * factorLeftRight * factorLeftRightMultiply, dy * (dy > 0.0f ? factorUp : factorDown), 0.0f};
}

}  // namespace ballkick
