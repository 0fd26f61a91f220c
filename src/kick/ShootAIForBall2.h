#pragma once
// The computer's kick of the quick-shoot race's second ball: the player's computer shooter with its own
// height table, a narrower end point and other curve bounds. While `willBeShootByUser` is set the ball is
// a touch-kicked ball; the race clears it one frame after it starts.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/ComputerKick.h"
#include "kick/ShootForBall2.h"
#include "kick/ShotPath.h"
#include "platform/animation_curve.h"
#include "platform/easing.h"
#include "platform/event.h"
#include "platform/routine.h"

class ShootAIForBall2 : public ShootForBall2, public ComputerKick {
  public:
    using DataShootAI = ::DataShootAI;

    static ShootAIForBall2* shareAI2() { return sessionInstance<ShootAIForBall2>(); }  // the latest instance

    // Fresh with every game session.
    struct SessionState {
        platform::Event<float> EventChangeCurveRange;  // the curve offset of each shot
    };
    static platform::Event<float>& EventChangeCurveRange() {
        return sessionPart<SessionState>().EventChangeCurveRange;
    }

    // In several rows the "min" column holds the larger value: every draw takes its bounds in either order.
    static constexpr std::array<DataShootAI, 6> kHeights{{
        {16.5f, 2.0f, 2.0f, 1.3f, 1.3f, 0.145f, 0.76f},
        {19.0f, 2.1f, 2.0f, 1.3f, 1.3f, 0.145f, 1.5f},
        {21.0f, 2.1f, 2.0f, 1.3f, 1.3f, 0.145f, 1.8f},
        {23.0f, 2.1f, 2.0f, 1.4f, 1.3f, 0.145f, 1.9f},
        {27.0f, 2.3f, 1.8f, 1.15f, 1.3f, 0.145f, 1.9f},
        {35.0f, 2.5f, 1.6f, 2.25f, 1.3f, 0.145f, 2.1f},
    }};
    static constexpr shotpath::Reach kReach{2.5f, 1.5f, 4.5f};

    ShootAIForBall2() : ComputerKick(5.0f, kHeights, kReach, "ShootAIForBall2") {}
    ShootAIForBall2(const ShootAIForBall2&) = default;

    void awake() override;
    void start() override;
    void goalEvent(bool isGoal, Area area) override;
    void update() override;
    void reset() override;
    void reset(float x, float z) override;
    void remapReferences(const platform::CloneMap& map) override;

    void shoot();
    void shoot(Direction shootDirection, float curveLevel, float difficulty);
    std::vector<glm::vec3> createPath(Direction direction, float curveLevel, float difficulty,
                                      glm::vec3 ball);
    glm::vec3 findPointInPathAtZ(platform::Ease ease, const std::vector<glm::vec3>& points, int slices,
                                 float z) const;

  private:
    void steer();
};

// Makes the computer kick the second ball at every new turn of the race.
class DemoShootAI2 : public platform::Component {
  public:
    DemoShootAI2() = default;
    DemoShootAI2(const DemoShootAI2&) = default;

    bool forceShootByAI = true;
    float shootAfter = 1.5f;

    bool AutoShoot2() const { return _autoShoot; }
    void SetAutoShoot2(bool value) { _autoShoot = value; }

    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    void OnNewTurn2();

  private:
    platform::Routine startUp();
    bool _autoShoot = false;
};
