/*
 * Plans the computer's kick as a curve and then flies the ball along it. createPath draws an end
 * point, a middle height and a sideways bend at random, makes three control points of them and
 * samples the curve from the goal end back to the ball. The path keeps that order, so steer starts
 * at a high index near the ball and counts down towards the goal. The caller holds the index
 * between steps. Moving, adding or dropping a random draw changes the plans that follow from a
 * given seed.
 */
#include "kick/ShotPath.h"

#include <algorithm>
#include <cmath>

#include "kick/Wall.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/transform.h"

namespace shotpath {

namespace {

using platform::clamp01;
using platform::Random;

constexpr float kMaxDifficultyX = 3.3f;
constexpr float kFarZ = 32.0f;
constexpr float kCurveStartZ = 16.5f;
constexpr float kCurveSpanZ = 15.5f;
constexpr float kCurveStrength = 3.5f;
constexpr float kSideWidth = 3.4f;
constexpr float kCurveLevelShare = 0.95f;
constexpr float kFarMiddleZ = -22.0f;
constexpr float kMiddleAhead = 11.0f;
// Heights when a wall stands in the scene but not for this kick.
constexpr float kOpenEndMin = 0.145f, kOpenEndMax = 2.8f;
constexpr float kOpenMidMin = 0.145f, kOpenMidMax = 4.3f;

// Mixes every field, the distance included, by the same fraction t: 0 gives a, 1 gives b.
DataShootAI blend(const DataShootAI& a, const DataShootAI& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(a._distance, b._distance),
            mix(a._yMid_Min, b._yMid_Min),
            mix(a._yEnd_Min_When_Mid_Min, b._yEnd_Min_When_Mid_Min),
            mix(a._yEnd_Max_When_Mid_Min, b._yEnd_Max_When_Mid_Min),
            mix(a._yMid_Max, b._yMid_Max),
            mix(a._yEnd_Min_When_Mid_Max, b._yEnd_Min_When_Mid_Max),
            mix(a._yEnd_Max_When_Mid_Max, b._yEnd_Max_When_Mid_Max)};
}

// The row for a ground distance: between the two rows around it, or the last row beyond the table.
DataShootAI rowFor(std::span<const DataShootAI> table, float distance) {
    if (table.empty()) return {};
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (distance > table[i]._distance) continue;
        const float span = table[i]._distance - table[i - 1]._distance;
        // Two rows at the same distance would divide by zero, so the earlier one is taken.
        const float a = span != 0.0f ? clamp01((distance - table[i - 1]._distance) / span) : 0.0f;
        return blend(table[i - 1], table[i], a);
    }
    return table.back();
}

}  // namespace

// Each step copies the points afresh, because the blending overwrites them in place, and collapses
// them pair by pair until work[0] is the sample. Ten slices make eleven steps and twelve samples.
// No points or a negative slice count gives an empty list.
std::vector<glm::vec3> sampleEasedBezier(platform::Ease ease, std::span<const glm::vec3> points, int slices) {
    std::vector<glm::vec3> samples;
    if (points.empty() || slices < 0) return samples;
    const int steps = slices + 1;
    samples.reserve(static_cast<std::size_t>(steps) + 1);
    // Up to eight control points stay on the stack; only longer lists allocate.
    std::array<glm::vec3, 8> fixed{};
    std::vector<glm::vec3> wide;
    glm::vec3* work = fixed.data();
    if (points.size() > fixed.size()) {
        wide.resize(points.size());
        work = wide.data();
    }
    for (int s = 0; s <= steps; ++s) {
        // The same eased fraction serves every blend of this step.
        const float e = platform::ease(ease, static_cast<float>(s) / static_cast<float>(steps));
        std::copy(points.begin(), points.end(), work);
        // The unsigned size() - 1 cannot wrap, since an empty list has already returned. A single
        // point skips the loop and is its own sample.
        for (std::size_t j = points.size() - 1; j >= 1; --j)
            for (std::size_t i = 0; i < j; ++i)
                work[i] += (work[i + 1] - work[i]) * e;
        samples.push_back(work[0]);
    }
    return samples;
}

glm::vec3 findPointInPathAtZ(float z, platform::Ease ease, std::span<const glm::vec3> points, int slices) {
    const std::vector<glm::vec3> samples = sampleEasedBezier(ease, points, slices);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].z >= z) continue;
        const glm::vec3 a = samples[i];
        if (i == 0) return a;
        const glm::vec3 b = samples[i - 1];
        // Here b.z >= z > a.z, so the divisor is positive. For z = -3 between a.z = -4 and b.z =
        // -2 the fraction is 0.5.
        return a + (b - a) * clamp01((z - a.z) / (b.z - a.z));
    }
    return glm::vec3(0.0f);
}

// Heights come first, then the end point, the bounds of the bend and the bend itself; the path is
// cut from the finished curve. The ball is expected at negative z, with the goal line at z = 0.
Plan createPath(const PlanRequest& r) {
    Plan plan;
    Direction side = r.direction;
    if (side == Direction::Both) side = Random::Range(0, 2) == 0 ? Direction::Left : Direction::Right;
    const glm::vec3 p = r.ball;

    const DataShootAI row = rowFor(r.table, std::sqrt(p.x * p.x + p.z * p.z));
    float yMid = Random::Range(row._yMid_Min, row._yMid_Max);
    const float midSpan = row._yMid_Max - row._yMid_Min;
    // u tells how far up its range the middle height fell, and picks the matching range for the
    // end height. A middle of 2.5 in 1 to 3 gives u = 0.75; lowest ends of 2.0 and 0.4 then blend
    // to 0.8.
    const float u = midSpan != 0.0f ? std::min(std::fabs((yMid - row._yMid_Min) / midSpan), 1.0f) : 0.0f;
    float yEnd = Random::Range(
        row._yEnd_Min_When_Mid_Min + (row._yEnd_Min_When_Mid_Max - row._yEnd_Min_When_Mid_Min) * u,
        row._yEnd_Max_When_Mid_Min + (row._yEnd_Max_When_Mid_Max - row._yEnd_Max_When_Mid_Min) * u);

    // Difficulty pushes the end point away from the centre: at 0.5 a right-hand shot ends between
    // 1.65 and endX, a left-hand one in the mirrored range.
    const float nearest = kMaxDifficultyX * clamp01(r.difficulty);
    const float xEnd = side == Direction::Right ? Random::Range(nearest, r.reach.endX)
                                                : Random::Range(-r.reach.endX, -nearest);

    const float awayZ = std::fabs(p.z);
    if (awayZ > kFarZ) {
        plan.maxLeft = -r.reach.farCurve;
        plan.maxRight = r.reach.farCurve;
    } else {
        const float curve =
            r.distanceCurve ? r.distanceCurve->evaluate((awayZ - kCurveStartZ) / kCurveSpanZ) : 0.0f;
        const float k = kCurveStrength * clamp01(curve);
        const float n = r.reach.nearCurve;
        // Only the side the shot ends on narrows, from n at the centre to k at 3.4 units out. With
        // n = 5, k = 2 and xEnd = -1.7, maxLeft is -3.5 while maxRight stays 5.
        plan.maxLeft = -n + clamp01(xEnd / -kSideWidth) * (n - k);
        plan.maxRight = n + clamp01(xEnd / kSideWidth) * (k - n);
    }

    // A higher curve level lifts the least bend towards the bound: with a bound of 4, level 0
    // draws from 0 to 4 and level 1 from 3.8 to 4. Both sides are drawn before one is chosen, so
    // the choice does not change the number of draws.
    const float c = kCurveLevelShare * clamp01(r.curveLevel);
    const float left = Random::Range(plan.maxLeft, c * plan.maxLeft);
    const float right = Random::Range(c * plan.maxRight, plan.maxRight);
    plan.curveOffset = Random::Range(0, 2) == 0 ? left : right;

    // Both rules give -11 at z = -22, so the middle point does not jump there. At -30 it lies at
    // -19.
    float middleZ = p.z < kFarMiddleZ ? p.z + kMiddleAhead : p.z / 2.0f;
    // These values replace heights already drawn above, so a plan in this case uses two more draws
    // than the others.
    if (const Wall* wall = Wall::share(); wall && !wall->_isWall) {
        yEnd = Random::Range(kOpenEndMin, kOpenEndMax);
        yMid = Random::Range(kOpenMidMin, kOpenMidMax);
        middleZ = p.z / 2.0f;
    }

    plan.controls = {glm::vec3(xEnd, yEnd, 0.0f),
                     glm::vec3((p.x + xEnd) / 2.0f + plan.curveOffset, yMid, middleZ), p};
    // Uses the same ease and slice count as the samples below, so the entry point lies on the same
    // sampled line.
    const glm::vec3 entry = findPointInPathAtZ(kEntryZ, r.ease, plan.controls, kSlices);
    plan.samples = sampleEasedBezier(r.ease, plan.controls, kSlices);
    plan.path.reserve(plan.samples.size() + 1);
    plan.path.push_back(entry);
    for (const glm::vec3& s : plan.samples)
        if (s.z < -r.ballControlLimit) plan.path.push_back(s);
    // Drops the last kept sample, which is the ball's own position when the ball lies beyond the
    // control limit. If no sample was kept, the entry point goes instead and steer reports an
    // empty path as Passed.
    plan.path.pop_back();
    return plan;
}

SteerOutcome steer(std::span<const glm::vec3> path, int& index, platform::Rigidbody& ball,
                   const platform::Transform& pivot, float zVelocity, Aim& aim) {
    if (index < 0 || path.empty()) return SteerOutcome::Passed;
    // An index beyond the end is allowed and starts at the point nearest the ball.
    index = std::min(index, static_cast<int>(path.size()) - 1);
    const platform::Transform& body = ball.transform();
    const glm::vec3 position = body.position();
    while (position.z > path[static_cast<std::size_t>(index)].z && index > 0)
        --index;
    const glm::vec3 point = path[static_cast<std::size_t>(index)];
    // True only at index 0, as the loop above stops earlier otherwise. The index drops to -1, so
    // later calls return Passed at once.
    if (position.z > point.z) {
        --index;
        return SteerOutcome::Passed;
    }

    // The difference is meaningful only if the ball's local position is measured in the pivot's
    // frame.
    const glm::vec3 d = pivot.inverseTransformPoint(point) - body.localPosition();
    const float length = glm::length(d);
    const glm::vec3 n = length <= 0.00001f ? glm::vec3(0.0f) : d / length;
    const float yaw = std::atan2(n.x, n.z);
    const float climb = std::atan2(n.y, n.z);
    // Gives the climb speed that meets the point's height at forward speed zVelocity: 2 up and 10
    // ahead at speed 20 needs 4.
    aim.yVelocityTarget = zVelocity * std::tan(climb);
    aim.angleZY = climb * platform::kRadToDeg;

    // A ball at rest has all the time in the world (t = 1); one at rest level with the point gives 0 / 0,
    // which stays NaN through the clamp and is refused below.
    aim.remainTime = std::fabs(point.z - position.z) / ball.velocity().z;
    // A ball moving away from the goal has a negative time, which clamps to 0: it keeps its
    // sideways and vertical speed, and only the forward speed is set.
    const float t = std::clamp(aim.remainTime, 0.0f, 1.0f);
    const glm::vec3 v = pivot.inverseTransformDirection(ball.velocity());
    const glm::vec3 local(v.x + (zVelocity * std::tan(yaw) - v.x) * t, v.y + (aim.yVelocityTarget - v.y) * t,
                          zVelocity);
    // The aim fields are already written by now, even though the ball is left alone.
    if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z))
        return SteerOutcome::Skipped;
    ball.setVelocity(pivot.transformDirection(local));
    return SteerOutcome::Steered;
}

}  // namespace shotpath
