#pragma once
// The computer's kick, shared by both computer shooters: a curved path from the ball to a point near the
// goal line, planned by side, curve level and difficulty, and the per-frame step that steers the ball
// along it. Each shooter brings its own height table and reach; every draw comes from the game's one
// random source, in a fixed order, so a seed fixes every plan.
#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation_curve.h"
#include "platform/easing.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

// The side of the goal a computer shot aims at.
enum class Direction : int { Left = 0, Right = 1, Both = 2 };

// One row of a height table: at a ground distance from the goal centre, the range of the curve's middle
// height and, at the lowest and at the highest middle, the range of its end height. A high middle goes
// with a low end.
struct DataShootAI {
    float _distance = 0.0f;
    float _yMid_Min = 0.0f;
    float _yEnd_Min_When_Mid_Min = 0.0f;
    float _yEnd_Max_When_Mid_Min = 0.0f;
    float _yMid_Max = 0.0f;
    float _yEnd_Min_When_Mid_Max = 0.0f;
    float _yEnd_Max_When_Mid_Max = 0.0f;

    constexpr DataShootAI() = default;
    constexpr DataShootAI(float distance, float yMidMin, float yEndMinWhenMidMin, float yEndMaxWhenMidMin,
                          float yMidMax, float yEndMinWhenMidMax, float yEndMaxWhenMidMax)
        : _distance(distance),
          _yMid_Min(yMidMin),
          _yEnd_Min_When_Mid_Min(yEndMinWhenMidMin),
          _yEnd_Max_When_Mid_Min(yEndMaxWhenMidMin),
          _yMid_Max(yMidMax),
          _yEnd_Min_When_Mid_Max(yEndMinWhenMidMax),
          _yEnd_Max_When_Mid_Max(yEndMaxWhenMidMax) {}
};

namespace shotpath {

// How far a shooter's plans reach sideways.
struct Reach {
    float endX;       // the end point lies within ±endX
    float farCurve;   // the curve offset's bound for a ball more than 32 units out
    float nearCurve;  // its bound nearer, before the distance curve narrows the side the shot ends on
};

struct PlanRequest {
    Direction direction = Direction::Both;
    float curveLevel = 0.0f;
    float difficulty = 0.0f;
    glm::vec3 ball{0.0f};
    std::span<const DataShootAI> table;
    const platform::AnimationCurve* distanceCurve = nullptr;  // curve strength by distance; none reads 0
    platform::Ease ease = platform::Ease::InOutCubic;
    float ballControlLimit = 0.0f;
    Reach reach{};
};

struct Plan {
    std::vector<glm::vec3> path;        // the entry point, then the kept samples from the goal end
    std::vector<glm::vec3> samples;     // every sample of the curve
    std::array<glm::vec3, 3> controls;  // goal end, middle, ball
    float maxLeft = 0.0f;
    float maxRight = 0.0f;
    float curveOffset = 0.0f;
};

inline constexpr int kSlices = 10;
inline constexpr float kEntryZ = -3.0f;

Plan createPath(const PlanRequest& request);

// slices + 2 samples of the eased Bézier curve through the control points, from the first to the last:
// each blend of the de Casteljau construction takes the ease of the step instead of the plain fraction.
std::vector<glm::vec3> sampleEasedBezier(platform::Ease ease, std::span<const glm::vec3> points, int slices);
// The point at height z on the first sampled segment that reaches below z; zero when none does.
glm::vec3 findPointInPathAtZ(float z, platform::Ease ease, std::span<const glm::vec3> points, int slices);

// What one steering step aimed at.
struct Aim {
    float yVelocityTarget = 0.0f;
    float angleZY = 0.0f;  // degrees
    float remainTime = 0.0f;
};

enum class SteerOutcome {
    Steered,
    Passed,   // the ball is past the path's first point: the shot flies on freely
    Skipped,  // the step gave no usable velocity and left the ball as it was
};

// One steering step: moves index on to the next point ahead of the ball and blends the ball's velocity
// (in the pivot's frame) towards that point by the time the ball needs to reach its z, up to a second:
// fully while the point is a second or more away, less and less as it nears.
SteerOutcome steer(std::span<const glm::vec3> path, int& index, platform::Rigidbody& ball,
                   const platform::Transform& pivot, float zVelocity, Aim& aim);

}  // namespace shotpath
