/*
 * Checks the seeded random source and the static facade over it. The exact sequence is compared
 * with known PCG32 output, so a change of algorithm or seeding shows at once; the range tests draw
 * many values and look at limits, spread and extreme arguments. Seeds are fixed, so a failure
 * repeats on each run.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/random.h"

using platform::Random;
using platform::RandomSource;

TEST(Random, GeneratorMatchesTheReferenceSequence) {
    // Published output of PCG32 for seed 42, stream 54: the same on every machine.
    RandomSource r(42, 54);
    for (uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(r.next(), expected);
    }
}

TEST(Random, ASeedGivesOneSequence) {
    RandomSource a(7), b(7), c(8);
    std::vector<int> first, second, other;
    for (int i = 0; i < 50; ++i) {
        first.push_back(a.range(0, 1000));
        second.push_back(b.range(0, 1000));
        other.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    a.reseed(7);
    EXPECT_EQ(a.range(0, 1000), first[0]);
}

TEST(Random, IntRangeExcludesItsMaximum) {
    RandomSource r(1);
    // An empty or reversed range returns its minimum and does not fail.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 3), 5);
    EXPECT_EQ(r.range(-4, -3), -4);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // All of -3 to 3 must turn up, seven values; 4 is excluded.
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, too large for an int, so computing it in signed
        // arithmetic would overflow.
        const int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    RandomSource r(2);
    EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        // Unlike the int version, reversed float bounds span the same interval.
        const float reversed = r.range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
        // FLT_MAX minus -FLT_MAX is infinite in float, so a plain min + t * (max - min) would fail
        // here.
        const float wide = r.range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(std::isfinite(wide));
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

TEST(Random, FacadeDrawsFromTheCurrentSource) {
    std::vector<int> expected;
    RandomSource ref(99);
    for (int i = 0; i < 5; ++i)
        expected.push_back(ref.range(0, 100));
    {
        platform::ScopedRandom use(99);
        std::vector<int> got;
        for (int i = 0; i < 5; ++i)
            got.push_back(Random::Range(0, 100));
        EXPECT_EQ(got, expected);
        // Reseeding through the facade restarts the scoped source, so the first value of the
        // sequence returns.
        Random::Seed(99);
        EXPECT_EQ(Random::Range(0, 100), expected[0]);
        EXPECT_EQ(&Random::source(), &use.source());
    }
    EXPECT_NE(&Random::source(), nullptr);
}
