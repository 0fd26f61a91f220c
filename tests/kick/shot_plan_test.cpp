// The computer's shot plans, for both balls, over a few thousand seeded plans a case.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "kick/GameplaySceneKick.h"
#include "kick/ShootAI.h"
#include "kick/ShootAIForBall2.h"
#include "kick/Wall.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/random.h"

namespace {

using glm::vec3;

// Plans thousands of shots from fixed random seeds with both planners, ShootAI and
// ShootAIForBall2, and checks the controls, curve bounds, samples and returned paths against
// values worked out independently here. The shared fixture builds the two planners, and its
// plans() loop calls createPath and hands the planner and its path to a check; the parameterised
// fixtures run that loop once for each table row. A check reads _lastShot and its neighbours,
// which the next createPath replaces, so it must look before another plan is made. Several tests
// pair a bound that each plan must keep with a test that the extremes over all plans come close to
// it, so a planner using only part of its range fails too.
constexpr int kPlans = 2000;
// The goal line is z = 0 and shots start at negative z, so this distance is compared as z <
// -kLimit.
constexpr float kLimit = kickscene::kBallControlLimit;

enum class Ball { Player, Second };

[[maybe_unused]] const char* ballName(Ball b) {
    return b == Ball::Player ? "Player" : "Second";
}

class ShotPlans : public GameTest {
  protected:
    // Members are built in declaration order, so the seed is in force before either component is
    // created.
    platform::ScopedRandom random{5};
    ShootAI& player = platform::createObject("Ball").addComponent<ShootAI>();
    ShootAIForBall2& second = platform::createObject("aiBall").addComponent<ShootAIForBall2>();

    ShotPlans() {
        // The casts give both pointers one type; an initializer list of two different pointer
        // types would not compile.
        for (ComputerKick* k : {static_cast<ComputerKick*>(&player), static_cast<ComputerKick*>(&second)})
            k->_animationCurve = kickscene::curveStrengthByDistance();
        // The path test cuts its own samples at kLimit, so the planners must hold that same value.
        player._ballControlLimit = kLimit;
        second._ballControlLimit = kLimit;
    }

    // One explicit cast is enough: it makes the conditional's type ComputerKick&, and second then
    // converts to it. The result refers to the live planner, so its state changes with the next
    // plan.
    ComputerKick& kick(Ball b) { return b == Ball::Player ? static_cast<ComputerKick&>(player) : second; }
    // createPath is called on the concrete type, so tests that loop over both balls go through
    // here and then read the shared state through kick().
    std::vector<vec3> plan(Ball b, Direction d, float curve, float difficulty, vec3 p) {
        return b == Ball::Player ? player.createPath(d, curve, difficulty, p)
                                 : second.createPath(d, curve, difficulty, p);
    }
    // Runs kPlans plans and hands each to check.
    void plans(Ball b, Direction d, float curve, float difficulty, vec3 p,
               const std::function<void(const ComputerKick&, const std::vector<vec3>&)>& check) {
        for (int i = 0; i < kPlans; ++i) {
            const std::vector<vec3> path = plan(b, d, curve, difficulty, p);
            check(kick(b), path);
            // EXPECT failures don't stop a test, so without this one wrong bound could be reported
            // thousands of times. Totals gathered by the caller then cover only the plans run so
            // far, and range checks after the loop may fail as a consequence.
            if (HasFailure()) return;
        }
    }
    // With standing false the wall is still in the scene, which is a different case from having no
    // wall at all.
    Wall& addWall(bool standing) {
        Wall& wall = platform::createObject("Wall").addComponent<Wall>();
        wall._isWall = standing;
        return wall;
    }
};

// ---- End point by difficulty ----------------------------------------------------------------------------

struct EndCase {
    const char* name;
    Ball ball;
    Direction direction;
    // May exceed 1. In the player's rows lo is 3.3 times the difficulty, capped at 1: 0.5 gives
    // 1.65, and 2.0 still gives 3.3. The second ball follows the same product up to 0.7, which
    // gives 2.31, but at 4.0 its range moves to 2.5 to 3.3.
    float difficulty;
    float lo, hi;  // |end x| lies in [lo, hi]
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
[[maybe_unused]] void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds GetParam to a fixture that already has a test base; TestWithParam would
// bring in a second one.
class ShotEnds : public ShotPlans, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ShotEnds, TheEndXCoversItsSideOfTheGoalByDifficulty) {
    const EndCase c = GetParam();
    // Both start beyond the reachable range on the wrong side, so the first plan sets them both.
    float least = 1e9f, most = -1e9f;
    int left = 0;
    plans(c.ball, c.direction, 0.5f, c.difficulty, vec3(0.0f, 0.16f, -20.0f),
          [&](const ComputerKick& k, auto&) {
              const vec3 end = k._lastShot.end();
              EXPECT_EQ(end.z, 0.0f);
              // For Both neither side check applies; the split is judged from the left count after
              // the loop.
              if (c.direction == Direction::Right) {
                  EXPECT_GE(end.x, 0.0f);
              }
              if (c.direction == Direction::Left) {
                  EXPECT_LE(end.x, 0.0f);
              }
              // Adds 1 for a true comparison; an end at exactly x = 0 doesn't count as left.
              left += end.x < 0.0f;
              const float x = std::fabs(end.x);
              EXPECT_GE(x, c.lo - 1e-5f);
              EXPECT_LE(x, c.hi + 1e-5f);
              least = std::min(least, x);
              most = std::max(most, x);
          });
    // The whole range is used, not a part of it.
    const float slack = 0.02f * (c.hi - c.lo);
    // The slack is 2 % of the range. For PlayerHalfBoth the width is 1.8 and the slack 0.036, so
    // some plan must end below 1.686 and some plan above 3.414.
    EXPECT_LT(least, c.lo + slack);
    EXPECT_GT(most, c.hi - slack);
    if (c.direction == Direction::Both) {
        // Of 2000 plans, 801 to 1199 must go left. An even choice strays from 1000 by about 22 as
        // a rule, so the limits leave ample room for another seed. Multiplying before dividing
        // keeps the integer arithmetic exact.
        EXPECT_GT(left, kPlans * 4 / 10);
        EXPECT_LT(left, kPlans * 6 / 10);
    }
}

// The trailing lambda turns each case name into part of the test's name, so names must be unique
// within the suite and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kick, ShotEnds,
    ::testing::Values(EndCase{"PlayerEasyRight", Ball::Player, Direction::Right, 0.0f, 0.0f, 3.45f},
                      EndCase{"PlayerEasyLeft", Ball::Player, Direction::Left, 0.0f, 0.0f, 3.45f},
                      EndCase{"PlayerHardRight", Ball::Player, Direction::Right, 1.0f, 3.3f, 3.45f},
                      EndCase{"PlayerHarderThanOneLeft", Ball::Player, Direction::Left, 2.0f, 3.3f, 3.45f},
                      EndCase{"PlayerHalfBoth", Ball::Player, Direction::Both, 0.5f, 1.65f, 3.45f},
                      EndCase{"SecondFirstRaceRight", Ball::Second, Direction::Right, 0.01f, 0.033f, 2.5f},
                      EndCase{"SecondSecondRaceLeft", Ball::Second, Direction::Left, 0.7f, 2.31f, 2.5f},
                      EndCase{"SecondThirdRaceBoth", Ball::Second, Direction::Both, 4.0f, 2.5f, 3.3f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Curve bounds and offset ------------------------------------------------------------------------------

struct CurveCase {
    const char* name;
    Ball ball;
    float z;
    // Sets the smallest offset as a share of the bound; values outside 0 to 1 count as the nearer
    // end.
    float curveLevel;
};
[[maybe_unused]] void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotCurves : public ShotPlans, public ::testing::WithParamInterface<CurveCase> {};

// Recomputes both bounds from the start distance and the end x of each plan, then checks that the
// offset lies between a share of the bound and the bound itself. The bounds have to be worked out
// inside the loop because the end x differs from plan to plan.
TEST_P(ShotCurves, TheOffsetStaysWithinBoundsThatNarrowNearTheGoal) {
    const CurveCase c = GetParam();
    // The bound on either side when the ball starts more than 32 from the goal line; there the end
    // x plays no part.
    const float far = c.ball == Ball::Player ? 3.5f : 1.5f;
    const float nearBound = c.ball == Ball::Player ? 3.5f : 4.5f;
    // Level 0.5 gives 0.475, so with a bound of 3.5 the offset must be at least 1.6625. Level 1
    // gives 0.95 and leaves only 3.325 to 3.5.
    const float share = 0.95f * std::clamp(c.curveLevel, 0.0f, 1.0f);
    // The start is off centre so that the midpoint check below also shows that the start x is
    // taken into account.
    const vec3 p(1.0f, 0.16f, c.z);
    int leftOffsets = 0;
    float smallest = 1e9f;
    plans(c.ball, Direction::Both, c.curveLevel, 0.0f, p, [&](const ComputerKick& k, auto&) {
        const float xEnd = k._lastShot.end().x;
        float maxLeft = -far, maxRight = far;
        if (std::fabs(c.z) <= 32.0f) {
            // The bound left over when the shot ends at a post: 0 up to a distance of 16.5, rising
            // to 3.5 at 32. From z = -24 it is 3.5 * 7.5 / 15.5, about 1.69.
            const float strength = 3.5f * std::clamp((std::fabs(c.z) - 16.5f) / 15.5f, 0.0f, 1.0f);
            // Only the bound on the side where the shot ends narrows, as the clamp gives 0 for the
            // other. From z = -24 with xEnd = 1.7, the player's maxLeft stays at -3.5, while
            // maxRight goes halfway from 3.5 to 1.69, about 2.60.
            maxLeft = -nearBound + std::clamp(xEnd / -3.4f, 0.0f, 1.0f) * (nearBound - strength);
            maxRight = nearBound + std::clamp(xEnd / 3.4f, 0.0f, 1.0f) * (strength - nearBound);
        }
        EXPECT_NEAR(k._maxLeft, maxLeft, 1e-4f);
        EXPECT_NEAR(k._maxRight, maxRight, 1e-4f);
        const float offset = k._lastShot.curve;
        // The left bound is negative, so the comparisons swap: with maxLeft = -3.5 and a share of
        // 0.475 the offset lies from -3.5 to -1.6625. An offset of zero falls in the other branch,
        // where level 0 allows it.
        if (offset < 0.0f) {
            ++leftOffsets;
            EXPECT_GE(offset, maxLeft - 1e-5f);
            EXPECT_LE(offset, share * maxLeft + 1e-5f);
        } else {
            EXPECT_LE(offset, maxRight + 1e-5f);
            EXPECT_GE(offset, share * maxRight - 1e-5f);
        }
        smallest = std::min(smallest, std::fabs(offset));
        // The offset is measured from the midpoint between start and end: with p.x = 1, xEnd = 3
        // and an offset of -2, the middle control is at x = 0.
        EXPECT_NEAR(k._lastShot.controls[1].x, (p.x + xEnd) / 2.0f + offset, 1e-4f);
    });
    EXPECT_GT(leftOffsets, kPlans * 4 / 10);
    EXPECT_LT(leftOffsets, kPlans * 6 / 10);
    // Level 0 reaches down to a straight shot; level 1 never below 95 % of the bound.
    if (c.curveLevel == 0.0f) {
        EXPECT_LT(smallest, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kick, ShotCurves,
                         ::testing::Values(CurveCase{"PlayerFarStraight", Ball::Player, -33.0f, 0.0f},
                                           CurveCase{"PlayerFarCurled", Ball::Player, -33.0f, 1.0f},
                                           CurveCase{"PlayerMidway", Ball::Player, -24.0f, 0.5f},
                                           CurveCase{"PlayerNearCurled", Ball::Player, -17.0f, 1.0f},
                                           CurveCase{"SecondFar", Ball::Second, -34.0f, 0.5f},
                                           CurveCase{"SecondMidwayStraight", Ball::Second, -21.0f, 0.0f},
                                           CurveCase{"SecondNearCurled", Ball::Second, -17.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Heights by distance, and the wall -----------------------------------------------------------------

struct HeightCase {
    const char* name;
    Ball ball;
    // Positive here; the test negates it to place the ball in front of the goal.
    float distance;
    DataShootAI row;  // the row as it applies at that distance, worked out by hand
};
[[maybe_unused]] void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotHeights : public ShotPlans, public ::testing::WithParamInterface<HeightCase> {};

// Takes the two bounds in either order, because a row may hold its Min above its Max: 1.0 is
// within 2.0 and 0.5. The small margin absorbs rounding from interpolated rows.
bool within(float v, float a, float b) {
    return v >= std::min(a, b) - 1e-4f && v <= std::max(a, b) + 1e-4f;
}

// The end height depends on the middle height, so the test can't use one fixed end range. It
// measures where the middle fell in its own range, finds the end range that belongs to it, and
// checks the end against that.
TEST_P(ShotHeights, TheMiddleAndEndHeightsComeFromTheRowForTheDistance) {
    const HeightCase c = GetParam();
    const DataShootAI& r = c.row;
    float low = 1e9f, high = -1e9f;
    plans(c.ball, Direction::Both, 0.5f, 0.5f, vec3(0.0f, 0.16f, -c.distance),
          [&](const ComputerKick& k, auto&) {
              const float yMid = k._lastShot.controls[1].y;
              const float yEnd = k._lastShot.end().y;
              EXPECT_TRUE(within(yMid, r._yMid_Min, r._yMid_Max)) << yMid;
              // The share of the way from Min to Max. A reversed row works as well, since both
              // differences are then negative; the absolute value and the cap absorb rounding at
              // the two ends. A new row needs different middle Min and Max values, or this divides
              // by zero.
              const float u = std::min(std::fabs((yMid - r._yMid_Min) / (r._yMid_Max - r._yMid_Min)), 1.0f);
              // Blends the limit for the lowest row value with that for the highest. If it runs
              // from 2.0 to 1.0 and u is 0.25, the limit here is 1.75.
              const float endLo =
                  r._yEnd_Min_When_Mid_Min + (r._yEnd_Min_When_Mid_Max - r._yEnd_Min_When_Mid_Min) * u;
              const float endHi =
                  r._yEnd_Max_When_Mid_Min + (r._yEnd_Max_When_Mid_Max - r._yEnd_Max_When_Mid_Min) * u;
              EXPECT_TRUE(within(yEnd, endLo, endHi)) << yMid << " " << yEnd;
              low = std::min(low, yMid);
              high = std::max(high, yMid);
          });
    const float span = std::fabs(r._yMid_Max - r._yMid_Min);
    // The lowest and highest middles must each come within 2 % of the span of their ends, so a
    // constant or clipped middle height fails.
    EXPECT_LT(low, std::min(r._yMid_Min, r._yMid_Max) + 0.02f * span);
    EXPECT_GT(high, std::max(r._yMid_Min, r._yMid_Max) - 0.02f * span);
}

INSTANTIATE_TEST_SUITE_P(
    Kick, ShotHeights,
    ::testing::Values(
        HeightCase{
            "PlayerBelowTheFirstRow", Ball::Player, 10.0f, {10.0f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f}},
        HeightCase{
            "PlayerBetweenRows", Ball::Player, 17.75f, {17.75f, 2.7f, 2.15f, 2.4f, 4.3f, 0.145f, 1.13f}},
        HeightCase{
            "PlayerBeyondTheTable", Ball::Player, 40.0f, {40.0f, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f}},
        HeightCase{
            "SecondReversedFirstRow", Ball::Second, 12.0f, {12.0f, 2.0f, 2.0f, 1.3f, 1.3f, 0.145f, 0.76f}},
        HeightCase{
            "SecondBetweenRows", Ball::Second, 25.0f, {25.0f, 2.2f, 1.9f, 1.275f, 1.3f, 0.145f, 1.9f}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WallCase {
    const char* name;
    int wall;  // 0 none, 1 standing, 2 in the scene but not standing
    float z;
    // Without an idle wall the rows expect the middle 11 ahead of a ball beyond 22, so -30 gives
    // -19, and halfway from 22 inwards, so -18 gives -9. Both rules give -11 at 22. An idle wall
    // makes it halfway from far out too: -30 gives -15.
    float middleZ;
};
[[maybe_unused]] void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotMiddles : public ShotPlans, public ::testing::WithParamInterface<WallCase> {};

TEST_P(ShotMiddles, TheMiddleSitsByDistanceAndAnIdleWallFixesTheHeights) {
    const WallCase c = GetParam();
    // Added before the first plan and kept for both balls, so each planner meets the same scene.
    if (c.wall > 0) addWall(c.wall == 1);
    for (Ball b : {Ball::Player, Ball::Second}) {
        SCOPED_TRACE(ballName(b));
        // Starts afresh for each ball; a shared maximum would let the player's heights satisfy the
        // check for the second ball.
        float highestMid = 0.0f;
        plans(b, Direction::Both, 0.5f, 0.5f, vec3(0.0f, 0.16f, c.z), [&](const ComputerKick& k, auto&) {
            EXPECT_FLOAT_EQ(k._lastShot.controls[1].z, c.middleZ);
            // With an idle wall the heights are held to one fixed range for both balls, whatever
            // the distance.
            if (c.wall == 2) {
                EXPECT_TRUE(within(k._lastShot.end().y, 0.145f, 2.8f));
                EXPECT_TRUE(within(k._lastShot.controls[1].y, 0.145f, 4.3f));
            }
            highestMid = std::max(highestMid, k._lastShot.controls[1].y);
        });
        // Both tables top out below 4.3 for the second ball; the fixed range reaches it.
        if (c.wall == 2) {
            EXPECT_GT(highestMid, 4.2f);
        }
        // Shows that the second ball's own heights stay well under 4.2 without an idle wall, so
        // reaching 4.2 with one can't come from its table.
        if (c.wall != 2 && b == Ball::Second) {
            EXPECT_LT(highestMid, 2.6f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kick, ShotMiddles,
                         ::testing::Values(WallCase{"FarAheadOfTheBall", 0, -30.0f, -19.0f},
                                           WallCase{"AtTwentyTwoHalfway", 0, -22.0f, -11.0f},
                                           WallCase{"NearHalfway", 0, -18.0f, -9.0f},
                                           WallCase{"StandingWallChangesNothing", 1, -30.0f, -19.0f},
                                           WallCase{"IdleWallFarHalfway", 2, -30.0f, -15.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sampling and the path ------------------------------------------------------------------------------

// The in-out cubic ease as the game's tables define it: start b, change c, time t of duration d.
float referenceEase(float b, float c, float t, float d) {
    // Past the duration u is 2, which makes the result exactly b + c. With b = 0, c = 8 and d =
    // 11, t = 2.75 gives u = 0.5 and a value of 0.5, while t = 5.5 gives u = 1 and the halfway
    // value 4.
    float u = t > d ? 2.0f : t / (d / 2.0f);
    if (u < 1.0f) return b + c / 2.0f * u * u * u;
    u -= 2.0f;
    return b + c / 2.0f * (u * u * u + 2.0f);
}

TEST_F(ShotPlans, ThePathRunsFromTheEntryPointOverTheSamplesBeforeTheControlLimit) {
    const vec3 p(-4.0f, 0.16f, -26.0f);
    for (Ball b : {Ball::Player, Ball::Second}) {
        SCOPED_TRACE(ballName(b));
        for (int i = 0; i < 200; ++i) {
            const std::vector<vec3> path = plan(b, Direction::Both, 0.7f, 0.3f, p);
            const ComputerKick& k = kick(b);
            const auto& cp = k._lastShot.controls;
            // An ASSERT, because the loop below indexes twelve samples and must not run on a
            // shorter vector.
            ASSERT_EQ(k._debugPath.size(), 12u);
            // Every sample is the eased de Casteljau point of its step.
            for (int s = 0; s < 12; ++s) {
                // Eases from the first control to the second and from the second to the third,
                // then between those two results, all at the same step. Steps 0 to 11 over a
                // duration of 11 put the first sample on cp[0] and the last on cp[2].
                auto at = [&](int axis) {
                    const float a = referenceEase(cp[0][axis], cp[1][axis] - cp[0][axis], float(s), 11.0f);
                    const float m = referenceEase(cp[1][axis], cp[2][axis] - cp[1][axis], float(s), 11.0f);
                    return referenceEase(a, m - a, float(s), 11.0f);
                };
                for (int axis = 0; axis < 3; ++axis)
                    EXPECT_NEAR(k._debugPath[s][axis], at(axis), 1e-4f) << s << " " << axis;
            }
            // The samples run from the goal out to the ball, so the front is the goal end and the
            // back is p.
            EXPECT_EQ(k._debugPath.front(), cp[0]);
            EXPECT_NEAR(glm::length(k._debugPath.back() - p), 0.0f, 1e-5f);

            // Rebuilds the expected path from the samples beyond the limit. The start must lie
            // beyond it too: otherwise nothing is kept and pop_back would act on an empty vector.
            std::vector<vec3> kept;
            for (const vec3& s : k._debugPath)
                if (s.z < -kLimit) kept.push_back(s);
            kept.pop_back();  // the ball's own spot
            // The extra element is the entry point at the front. The check must stop the test on a
            // mismatch, since std::equal reads kept.size() elements from the second one on.
            ASSERT_EQ(path.size(), kept.size() + 1);
            EXPECT_TRUE(std::equal(kept.begin(), kept.end(), path.begin() + 1));

            // The entry point sits at z = -3 on the segment of the first sample below it.
            const vec3 entry = path.front();
            EXPECT_NEAR(entry.z, -3.0f, 1e-4f);
            // Searching from the goal outwards gives the sample just behind z = -3, and the one
            // before it lies just in front. The last sample is at about z = -26, so there is one
            // to find.
            const auto below = std::find_if(k._debugPath.begin(), k._debugPath.end(),
                                            [](const vec3& s) { return s.z < -3.0f; });
            // If the very first sample were already below -3, reading below - 1 would step outside
            // the vector.
            ASSERT_NE(below, k._debugPath.begin());
            const vec3 a = *below, bb = *(below - 1);
            // With a.z = -4 and bb.z = -2, an entry at -3 gives f = 0.5. Since z fixes f, the
            // comparison that follows really tests x and y: the entry lies on the straight line
            // between the samples.
            const float f = (entry.z - a.z) / (bb.z - a.z);
            EXPECT_NEAR(glm::length(a + (bb - a) * f - entry), 0.0f, 1e-4f);
        }
    }
}

TEST_F(ShotPlans, AFindBeyondEverySampleGivesTheOrigin) {
    const std::vector<vec3> points{vec3(1.0f, 1.0f, 0.0f), vec3(0.0f, 2.0f, -5.0f),
                                   vec3(0.0f, 0.16f, -10.0f)};
    // The farthest point is at z = -10, so -12 is never reached and the result is the zero vector,
    // which a caller can't tell from a real point at the origin.
    EXPECT_EQ(player.findPointInPathAtZ(-12.0f, platform::Ease::InOutCubic, points, 10), vec3(0.0f));
    // The two planners take the same arguments in a different order.
    EXPECT_NEAR(second.findPointInPathAtZ(platform::Ease::InOutCubic, points, 10, -5.0f).z, -5.0f, 1e-4f);
}

// Within the control limit of the line no sample is kept: the shot is announced but not steered.
TEST_F(ShotPlans, AShotFromWithinTheControlLimitIsNotSteered) {
    platform::LogCapture log;
    player.transform().setPosition(vec3(0.0f, 0.16f, -5.0f));
    player.willBeShootByUser = false;
    int launches = 0;
    // The listener holds a reference to a local variable, so it must be removed before the test
    // returns.
    Shoot::EventShoot().add(this, [&] { ++launches; });
    player.shoot(Direction::Right, 0.0f, 0.5f);
    Shoot::EventShoot().remove(this);

    // The launch event is raised even though no path was kept, so listeners can't take it as a
    // sign that the shot is being steered.
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(player._ballPath.empty());
    EXPECT_EQ(player._index, -1);
    EXPECT_FALSE(player._isShootByAI);
    EXPECT_TRUE(log.contains("ShootAI.shoot: the path is empty; the shot is not steered"));
    player.update();  // nothing to steer: no index into an empty path
    EXPECT_EQ(player._index, -1);
}

// The same seed plans the same shots.
TEST_F(ShotPlans, ASeedFixesThePlans) {
    // Each call seeds its own generator before planning, so the result doesn't depend on draws
    // made by an earlier call. Without that, the second ends(3) would continue the sequence and
    // differ.
    auto ends = [&](uint64_t seed) {
        platform::ScopedRandom use(seed);
        std::vector<vec3> out;
        for (int i = 0; i < 20; ++i) {
            second.createPath(Direction::Both, 0.3f, 0.7f, vec3(8.0f, 0.16f, -20.0f));
            out.push_back(second._lastShot.end());
        }
        return out;
    };
    EXPECT_EQ(ends(3), ends(3));
    // One differing end among the twenty is enough for the lists to be unequal.
    EXPECT_NE(ends(3), ends(4));
}

}  // namespace
