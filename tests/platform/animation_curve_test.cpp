#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/animation_curve.h"

using platform::AnimationCurve;

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsTheEndsOutsideThem) {
    const AnimationCurve line = AnimationCurve::linear(1.0f, 2.0f, 3.0f, 6.0f);
    const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 1.0f, 2.0f, 0.0f);
    struct Case {
        const AnimationCurve& curve;
        float time, value;
    } cases[] = {
        {line, 1.0f, 2.0f},
        {line, 2.0f, 4.0f},
        {line, 2.5f, 5.0f},
        {line, -5.0f, 2.0f},
        {line, 9.0f, 6.0f},
        {ease, 0.0f, 1.0f},
        {ease, 1.0f, 0.5f},
        {ease, 2.0f, 0.0f},
        {ease, 3.0f, 0.0f},
        // Flat at the keys: slow out of the first.
        {ease, 0.2f, 1.0f - (3.0f * 0.01f - 2.0f * 0.001f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.evaluate(c.time), c.value, 1e-5f) << c.time;
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::constant(0.7f).evaluate(12.0f), 0.7f);

    // Keys added out of order are kept sorted.
    AnimationCurve c;
    c.addKey({2.0f, 4.0f, 0.0f, 0.0f});
    c.addKey({0.0f, 0.0f, 0.0f, 0.0f});
    c.addKey({1.0f, 1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(c.keys()[1].time, 1.0f);
    EXPECT_FLOAT_EQ(c.evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(c.evaluate(1.5f), 2.5f);
}

TEST(AnimationCurve, NeverReadsOutsideItsKeysForAnyFloat) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Heap copies, sized exactly, so a read past the last key is a read past the allocation.
    const auto curve = std::make_unique<AnimationCurve>(
        std::vector<platform::Keyframe>{{0.0f, 0.25f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
    const std::pair<float, float> cases[] = {
        {nan, 0.25f},      {-nan, 0.25f},    {inf, 0.25f}, {-inf, 0.25f}, {FLT_MAX, 1.0f},
        {-FLT_MAX, 0.25f}, {FLT_MIN, 0.25f}, {1.0f, 1.0f}, {0.0f, 0.25f},
    };
    for (auto [time, value] : cases)
        EXPECT_NEAR(curve->evaluate(time), value, 1e-6f) << time;

    // Keys whose own times are not numbers stay inside the keys too.
    AnimationCurve odd({{nan, 3.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {nan, 2.0f, 0.0f, 0.0f}});
    odd.addKey({nan, 4.0f, 0.0f, 0.0f});
    for (float time : {-1.0f, 0.0f, 0.5f, 2.0f, nan, inf})
        EXPECT_TRUE(std::isfinite(odd.evaluate(time))) << time;
}
