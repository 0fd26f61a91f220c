/*
 * Compares the platform maths helpers with values worked out by hand and with rotations built
 * directly in glm. The Euler tests go from degrees to a quaternion and back: one rotation has
 * several angle triples, so they compare either the rotations or wrapped angles. The helper tests
 * then cover rounding, interpolation, stepping and look rotations, mostly at the edges of their
 * ranges. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/math.h"

using namespace platform;

namespace {

// Same rotation (q and -q are the same rotation).
::testing::AssertionResult sameRotation(const glm::quat& a, const glm::quat& b, float tol = 2e-6f) {
    // The dot of two unit quaternions is the cosine of half the angle between them, and fabs folds
    // q and -q together. The default tolerance of 2e-6 allows a half angle of about 0.002 rad, so
    // roughly 0.23° of rotation. A NaN fails the comparison and is reported as a failure.
    const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    if (1.0f - d <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "1 - |dot| = " << 1.0f - d;
}

// Shortest distance between two angles in degrees, across the wrap: 359.9 against 0 gives
// fmod(899.9, 360) = 179.9, then |-0.1| = 0.1. It needs a - b to be at least -540, because fmod
// keeps the sign of a negative sum.
float angleGap(float a, float b) {
    const float d = std::fabs(std::fmod(a - b + 540.0f, 360.0f) - 180.0f);
    return d;
}

void expectNear(const glm::vec3& a, const glm::vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Euler, AxesAndOrder) {
    expectNear(eulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}, 1e-6f);   // yaw turns +z to +x
    expectNear(eulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0}, 1e-6f);  // pitch looks down
    expectNear(eulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0}, 1e-6f);
    // Z first, then X, then Y.
    const glm::vec3 e(30, 50, 70);
    // A quaternion product applies its rightmost factor first, so the roll about Z stands last.
    const glm::quat expected = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
    EXPECT_TRUE(sameRotation(eulerToQuat(e), expected));
}

TEST(Euler, ReadsBackTheSameAnglesInRange) {
    // The angles given and the angles expected back; the latter are already wrapped into [0, 360).
    struct Case {
        glm::vec3 in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
        {{89, 45, 10}, {89, 45, 10}},
        {{-89.5f, 200, 300}, {270.5f, 200, 300}},
        {{0, 450, 0}, {0, 90, 0}},
        {{0, -0.0001f, 0}, {0, 359.9999f, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 e = quatToEuler(eulerToQuat(c.in));
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper bound is strict, so an angle just below zero must not round up to 360
            // itself. The gap below wraps and would let 360 pass for 0.
            EXPECT_LT(e[i], 360.0f);
            EXPECT_LT(angleGap(e[i], c.out[i]), 2e-3f) << "axis " << i << " read " << e[i];
        }
    }
    // Pitch beyond 90° reads back as the equivalent rotation with pitch in [-90, 90].
    const glm::vec3 over = quatToEuler(eulerToQuat({100, 0, 0}));
    // Pitch 100 lies 10° past the pole, so it reads as 180 - 100 = 80, with yaw and roll both
    // turned by 180.
    expectNear(over, {80, 180, 180}, 1e-3f);
}

TEST(Euler, AccurateNextToThePoles) {
    // Pitch keeps its digits where an asin of a matrix element would lose them.
    for (float pitch : {89.9f, 89.99f, 89.999f, -89.9f, -89.99f, -89.999f}) {
        const glm::vec3 e = quatToEuler(eulerToQuat({pitch, 0, 0}));
        // The sine of 89.999° is about 1.5e-10 below 1, while floats just below 1 are 6e-8 apart,
        // so a sine alone could not tell this pitch from 90.
        EXPECT_LT(angleGap(e.x, pitch), 1e-4f) << pitch << " read " << e.x;
        EXPECT_LT(angleGap(e.y, 0), 1e-3f);
        EXPECT_LT(angleGap(e.z, 0), 1e-3f);
    }
    // At and next to the pole with yaw and roll, the read angles rebuild the same rotation.
    for (float pitch : {90.0f, -90.0f, 89.9999f, -89.9999f, 89.99f, 270.0f}) {
        // Each pair holds yaw, then roll.
        for (const glm::vec2& yr : {glm::vec2(30, 20), glm::vec2(-120, 75), glm::vec2(0, 0)}) {
            const glm::quat q = eulerToQuat({pitch, yr.x, yr.y});
            const glm::vec3 e = quatToEuler(q);
            EXPECT_TRUE(sameRotation(eulerToQuat(e), q)) << pitch << " " << yr.x << " " << yr.y;
        }
    }
    // Exactly at the pole the roll reads 0 and the yaw carries the rest.
    const glm::vec3 e = quatToEuler(eulerToQuat({90, 50, 20}));
    // At pitch 90 yaw and roll turn about the same axis in opposite senses, so just their
    // difference survives: 50 - 20 = 30.
    expectNear(e, {90, 30, 0}, 1e-3f);
}

TEST(Euler, RandomRoundTrips) {
    // The fixed seed repeats the same angles on each run of a given build, so the index printed on
    // failure is enough to find the case again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
    for (int i = 0; i < 2000; ++i) {
        const glm::quat q = eulerToQuat({angle(rng), angle(rng), angle(rng)});
        ASSERT_TRUE(sameRotation(eulerToQuat(quatToEuler(q)), q)) << i;
    }
}

TEST(MathHelpers, NormalizeRoundAndSteps) {
    // The cutoff for a zero vector lies between 9e-6 and 2e-5; below it the result is exactly
    // zero, with no division by a tiny length.
    EXPECT_EQ(normalizeOrZero({0, 9e-6f, 0}), glm::vec3(0));
    expectNear(normalizeOrZero({0, 2e-5f, 0}), {0, 1, 0}, 1e-6f);
    expectNear(normalizeOrZero({3, 0, 4}), {0.6f, 0, 0.8f}, 1e-6f);

    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and the same holds below zero.
    const std::pair<float, int> rounds[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},   {-0.5f, 0},
                                            {-2.5f, -2}, {2.49f, 2}, {2.51f, 3}, {-1.5f, -2}, {7.0f, 7}};
    for (auto [v, expected] : rounds)
        EXPECT_EQ(roundToInt(v), expected) << v;
    // Outside the int range the result saturates; a cast there would be undefined.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // 2147483648 is 2^31, one more than the largest int. Floats just below it are 128 apart, so
    // 2147483520 is the largest one that still fits and must come through unchanged. NaN gives 0.
    const std::pair<float, int> saturated[] = {{2147483648.0f, kMax},
                                               {3e9f, kMax},
                                               {std::numeric_limits<float>::infinity(), kMax},
                                               {-2147483648.0f, kMin},
                                               {-3e9f, kMin},
                                               {-std::numeric_limits<float>::infinity(), kMin},
                                               {std::numeric_limits<float>::quiet_NaN(), 0},
                                               {2147483520.0f, 2147483520}};
    for (auto [v, expected] : saturated)
        EXPECT_EQ(roundToInt(v), expected) << v;

    // The factor is clamped to [0, 1], so lerp does not run past either end.
    EXPECT_FLOAT_EQ(lerp(18, 30, 1.5f), 30);
    EXPECT_FLOAT_EQ(lerp(18, 30, -1), 18);
    EXPECT_FLOAT_EQ(inverseLerp(16.5f, 30, 23.25f), 0.5f);
    // An empty range yields 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(inverseLerp(2, 2, 5), 0);
    EXPECT_FLOAT_EQ(moveTowards(0, 1, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(moveTowards(0, -1, 3), -1);
    expectNear(moveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4}, 1e-6f);
    // A step longer than the way left lands exactly on the target, hence the zero tolerance.
    expectNear(moveTowards({0, 0, 0}, {0, 0, 1}, 4), {0, 0, 1}, 0);
}

TEST(MathHelpers, RotateTowardsAndLookRotation) {
    // 90° apart, turned by at most 45°, length 2 moving towards 4 by at most 1.
    const glm::vec3 r = rotateTowards({0, 0, 2}, {4, 0, 0}, glm::radians(45.0f), 1.0f);
    // Half of the quarter turn from +z to +x points along (√0.5, 0, √0.5), and the length grows
    // from 2 to 3.
    expectNear(r, glm::vec3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 3.0f, 1e-5f);
    // Opposite directions still turn by the step.
    EXPECT_NEAR(glm::dot(rotateTowards({0, 0, 1}, {0, 0, -1}, glm::radians(90.0f), 0), glm::vec3(0, 0, 1)),
                0.0f, 1e-6f);

    const glm::quat look = lookRotation({1, 0, 0});
    expectNear(look * glm::vec3(0, 0, 1), {1, 0, 0}, 1e-6f);
    expectNear(quatToEuler(look), {0, 90, 0}, 1e-3f);
    // Looking down is positive pitch, as in the axis test above.
    expectNear(quatToEuler(lookRotation({0, -1, 1})), {45, 0, 0}, 1e-3f);
    expectNear(lookRotation({0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0}, 1e-6f);
    // A zero direction has nothing to look along and gives the identity.
    EXPECT_TRUE(sameRotation(lookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0)));
}
