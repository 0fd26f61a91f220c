#pragma once
// Value math on glm in the engine's conventions. Positions are world units with y up; a positive yaw turns +z
// towards +x; Euler angles are degrees, applied Z, then X, then Y (q = qY * qX * qZ) and read back in [0,
// 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// The exact constants game code multiplies by.
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

// Rotation from Euler angles in degrees (x pitch, y yaw, z roll).
glm::quat eulerToQuat(const glm::vec3& degrees);
// Euler angles in degrees, each in [0, 360). Accurate up to the poles: near ±90° of pitch the sum (or
// difference) of yaw and roll is what the rotation fixes, and at the pole itself roll reads 0.
glm::vec3 quatToEuler(const glm::quat& q);

// An angle in degrees brought into [0, 360).
float wrapDegrees(float degrees);

// Unit vector, or zero for a vector shorter than 1e-5.
glm::vec3 normalizeOrZero(const glm::vec3& v);

float clamp01(float t);
// a + (b - a) * t with t clamped to [0, 1].
float lerp(float a, float b, float t);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
float inverseLerp(float a, float b, float value);
// Steps towards target by at most maxDelta, never overshooting.
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
// Turns current towards target by at most maxRadians while its length moves towards target's by at most
// maxLengthDelta.
glm::vec3 rotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians,
                        float maxLengthDelta);
// Rotation whose forward (+z) axis points along forward and whose up axis lies in the plane of forward and
// up. A zero forward gives the identity.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
// Spherical interpolation along the shorter arc with t clamped to [0, 1].
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);

// Nearest integer value, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float roundHalfEven(float value);
// The same as an int, saturated at the int range; NaN gives 0.
int roundToInt(float value);

}  // namespace platform
