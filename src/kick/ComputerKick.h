#pragma once
// The state and steps both computer shooters share: the planned path and its markers, the shot's
// settings, and the plan and steering steps over them. Each shooter mixes it into its own shot
// controller and brings its own height table and reach.
#include <array>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "kick/ShotPath.h"
#include "platform/animation_curve.h"
#include "platform/easing.h"
#include "platform/event.h"
#include "platform/object.h"

class MyMultiSelection;

namespace platform {
class Component;
class Rigidbody;
class Transform;
}  // namespace platform

// The last computer shot as planned, for the runner and the developer panel.
struct ComputerShot {
    std::array<glm::vec3, 3> controls{};  // goal end, middle, ball
    float curve = 0.0f;                   // the sideways offset of the middle
    float difficulty = 0.0f;              // as asked
    glm::vec3 end() const { return controls[0]; }
};

class ComputerKick {
  public:
    std::vector<glm::vec3> _ballPath;  // the entry point first, then curve samples from the goal end
    int _index = 0;                    // the next path point to reach; counts down to 0
    bool _isShootByAI = false;         // the computer is steering the current shot
    platform::Ref<MyMultiSelection> _multiSelection;
    float _remainTimeToNextPointZ = 0.0f;
    float yVelocityTarget = 0.0f;
    float angleZY = 0.0f;
    float _maxLeft = 0.0f, _maxRight = 0.0f;
    float _curveLevel = 0.0f;  // how strongly computer shots curve, 0 to 1
    float _difficulty = 0.0f;  // how far from the goal centre they end; used clamped to 0..1
    bool willBeShootByUser = true;
    Direction _shootDirection = Direction::Both;
    std::vector<glm::vec3> _debugPath;  // every curve sample of the last plan
    platform::Ease easeType = platform::Ease::InOutCubic;
    platform::AnimationCurve _animationCurve;  // curve strength by distance
    std::vector<DataShootAI> dataShootAI;      // heights of the path by distance
    ComputerShot _lastShot;

  protected:
    ComputerKick(float difficulty, std::span<const DataShootAI> heights, shotpath::Reach reach,
                 std::string name)
        : _difficulty(difficulty),
          dataShootAI(heights.begin(), heights.end()),
          reach_(reach),
          name_(std::move(name)) {}

    // The plan of a shot from `ball`; keeps its bounds, samples and summary and raises curveRange with its
    // curve offset.
    std::vector<glm::vec3> makePath(Direction direction, float curveLevel, float difficulty, glm::vec3 ball,
                                    float ballControlLimit, platform::Event<float>& curveRange);
    // Plans the shot, leaves its markers and starts steering along it.
    void startShot(Direction direction, float curveLevel, float difficulty, glm::vec3 ball,
                   float ballControlLimit, platform::Event<float>& curveRange);
    // The path markers of the shooter's own object, given a fresh list.
    void takeMarkers(platform::Component& self);
    // One steering step; returns the aimed vertical velocity it replaced.
    float steerBall(platform::Rigidbody* ball, const platform::Transform* pivot, float zVelocity);

  private:
    shotpath::Reach reach_;
    std::string name_;  // for log lines
};
