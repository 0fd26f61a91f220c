/*
 * Converts between Euler angles and quaternions, and provides the interpolation, stepping and
 * rounding helpers around them. The Euler conversions work in double and narrow to float at the
 * end. Several helpers build on others: interpolation clamps through clamp01, angles read back go
 * through wrapDegrees, and rotateTowards steps its length with moveTowards. Lengths too small to
 * give a direction are caught before dividing.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

glm::quat eulerToQuat(const glm::vec3& degrees) {
    // Half angles in double so that the four products round once.
    const double hx = static_cast<double>(degrees.x) * (M_PI / 360.0);
    // M_PI / 360 converts to radians and halves in one step. A yaw of 90° alone gives hy = pi/4,
    // so w and y are both 0.7071 and x and z are 0.
    const double hy = static_cast<double>(degrees.y) * (M_PI / 360.0);
    const double hz = static_cast<double>(degrees.z) * (M_PI / 360.0);
    const double cx = std::cos(hx), sx = std::sin(hx);
    const double cy = std::cos(hy), sy = std::sin(hy);
    const double cz = std::cos(hz), sz = std::sin(hz);
    // qY * qX * qZ written out.
    const double w = cx * cy * cz + sx * sy * sz;
    const double x = sx * cy * cz + cx * sy * sz;
    const double y = cx * sy * cz - sx * cy * sz;
    const double z = cx * cy * sz - sx * sy * cz;
    return glm::quat(static_cast<float>(w), static_cast<float>(x), static_cast<float>(y),
                     static_cast<float>(z));
}

float wrapDegrees(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5, while -90 stays -90 and is lifted to 270
    // below.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle rounds up to exactly 360 in float.
    if (a >= 360.0f) a = 0.0f;
    return a;
}

glm::vec3 quatToEuler(const glm::quat& qf) {
    // The rotation is an extrinsic Z-X-Y sequence. Working from half-angle sums and differences keeps every
    // atan2 well conditioned, including next to the poles where a matrix-based asin loses its digits.
    double w = qf.w, x = qf.x, y = qf.y, z = qf.z;
    // Normalizing accepts a quaternion of another length; one of practically zero length gives
    // zero angles.
    const double n = std::sqrt(w * w + x * x + y * y + z * z);
    if (n < 1e-20) return glm::vec3(0.0f);
    w /= n;
    x /= n;
    y /= n;
    z /= n;
    // With the half angles of eulerToQuat, a and b are (cos hx - sin hx) times the cosine and sine
    // of hy + hz, and c and d are (cos hx + sin hx) times those of hy - hz. The direction of each
    // pair therefore gives yaw and roll, and the lengths ab and cd depend on pitch alone.
    const double a = w - x;
    const double b = z + y;
    const double c = x + w;
    const double d = y - z;
    const double ab = std::hypot(a, b);
    const double cd = std::hypot(c, d);
    // cd / ab is the tangent of hx + 45°, so doubling the angle and taking off 90° leaves the
    // pitch: equal lengths give 2 * 45° - 90° = 0.
    double pitch = 2.0 * std::atan2(cd, ab) - M_PI / 2.0;
    const double halfSum = std::atan2(b, a);
    const double halfDiff = std::atan2(d, c);
    double yaw;
    double roll;
    // The lengths are compared as a ratio. This close to a pole the shorter pair is mostly
    // rounding noise, and its atan2 would be an arbitrary angle.
    constexpr double kPole = 1e-7;
    if (ab <= kPole * cd) {
        // Pitch +90°: only yaw - roll is defined.
        pitch = M_PI / 2.0;
        yaw = 2.0 * halfDiff;
        roll = 0.0;
    } else if (cd <= kPole * ab) {
        // Pitch -90°: only yaw + roll is defined.
        pitch = -M_PI / 2.0;
        yaw = 2.0 * halfSum;
        roll = 0.0;
    } else {
        roll = halfSum - halfDiff;
        yaw = halfSum + halfDiff;
    }
    constexpr double kToDeg = 180.0 / M_PI;
    // Pitch comes out between -90° and 90°, so -30° reads as 330 after wrapping.
    return glm::vec3(wrapDegrees(static_cast<float>(pitch * kToDeg)),
                     wrapDegrees(static_cast<float>(yaw * kToDeg)),
                     wrapDegrees(static_cast<float>(roll * kToDeg)));
}

glm::vec3 normalizeOrZero(const glm::vec3& v) {
    const float len = glm::length(v);
    if (len < 1e-5f) return glm::vec3(0.0f);
    return v / len;
}

float clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}

float inverseLerp(float a, float b, float value) {
    // Avoids 0 / 0. The ends may be in descending order: a = 10, b = 0, value = 2.5 gives -7.5 /
    // -10 = 0.75.
    if (a == b) return 0.0f;
    return clamp01((value - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    // Returns target itself on arrival, so a caller can test for it with ==. A negative maxDelta
    // steps away: from 0 towards 10 by -1 gives -1.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 to = target - current;
    const float sq = glm::dot(to, to);
    // Squares hide the sign, so maxDelta is tested apart; otherwise -2 would count as a reach of
    // 2. Equal points return early because there is no direction to divide out.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    return current + to / std::sqrt(sq) * maxDelta;
}

glm::vec3 rotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians,
                        float maxLengthDelta) {
    const float curLen = glm::length(current);
    const float tgtLen = glm::length(target);
    // A vector of almost no length has no direction to turn from or to, so the step goes in a
    // straight line.
    if (curLen < 1e-6f || tgtLen < 1e-6f) return moveTowards(current, target, maxLengthDelta);
    const glm::vec3 from = current / curLen;
    const glm::vec3 to = target / tgtLen;
    const float cosAngle = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    glm::vec3 dir;
    if (angle <= maxRadians) {
        dir = to;
    } else {
        glm::vec3 axis = glm::cross(from, to);
        // The helper axis is x, or y when from itself lies close to x, since the cross product of
        // nearly parallel vectors is too short to normalize.
        if (glm::dot(axis, axis) < 1e-12f) {
            // Opposite directions: any perpendicular axis turns one into the other.
            axis = glm::cross(from, std::fabs(from.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
        }
        dir = glm::angleAxis(maxRadians, glm::normalize(axis)) * from;
    }
    // Direction and length step separately: (1, 0, 0) towards (0, 3, 0) with maxRadians 2 and
    // maxLengthDelta 0.5 gives (0, 1.5, 0).
    return dir * moveTowards(curLen, tgtLen, maxLengthDelta);
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = forward / len;
    // The order matters: up +y and forward +z give right +x. A zero up makes this vanish too and
    // takes the branch below.
    glm::vec3 right = glm::cross(up, f);
    const float rightLen = glm::length(right);
    if (rightLen < 1e-6f) {
        // Looking straight along up: the shortest turn from +z.
        const glm::vec3 axis = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), f);
        const float axisLen = glm::length(axis);
        if (axisLen < 1e-6f) {
            // Along z the cross product gives no axis: +z needs no turn, and -z takes a half turn
            // about y.
            return f.z > 0.0f ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::quat(0.0f, 0.0f, 1.0f, 0.0f);
        }
        return glm::angleAxis(std::acos(std::clamp(f.z, -1.0f, 1.0f)), axis / axisLen);
    }
    right /= rightLen;
    // up need not be perpendicular to f, so it is rebuilt here. The three unit vectors are the
    // matrix columns, the images of x, y and z.
    const glm::vec3 newUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, newUp, f)));
}

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

float roundHalfEven(float value) {
    const float r = std::round(value);  // halves away from zero
    // Halving first makes a tie land on an even number: 2.5 becomes 1.25, rounds to 1 and doubles
    // to 2, while 3.5 goes through 1.75 and 2 to 4.
    if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value * 0.5f);
    return r;
}

int roundToInt(float value) {
    // Converting a float outside the int range is undefined: saturate, as the wallet does.
    const float r = roundHalfEven(value);
    if (std::isnan(r)) return 0;
    // The largest int has no exact float and would round up to 2147483648, so the upper test
    // includes that value. -2147483648 is exact and fits an int, so the lower test is strict.
    if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (r < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

}  // namespace platform
