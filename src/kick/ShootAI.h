#pragma once
// The component the gameplay ball actually carries: the player's shot controller, which a computer shooter
// can take over. While the player is the shooter every frame goes to Shoot's own step; when the computer
// kicks (the opponent's turns while the player keeps goal), `shoot` plans a curved path and every frame
// then steers the ball along it.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "kick/ComputerKick.h"
#include "kick/Shoot.h"
#include "kick/ShotPath.h"
#include "platform/animation_curve.h"
#include "platform/easing.h"
#include "platform/event.h"
#include "platform/routine.h"

class ShootAI : public Shoot, public ComputerKick {
  public:
    using DataShootAI = ::DataShootAI;

    static ShootAI* shareAI() { return sessionInstance<ShootAI>(); }  // the latest created instance

    // Fresh with every game session.
    struct SessionState {
        platform::Event<float> EventChangeCurveRange;  // the curve offset of each computer shot
    };
    static platform::Event<float>& EventChangeCurveRange() {
        return sessionPart<SessionState>().EventChangeCurveRange;
    }

    // Heights of the path by distance.
    static constexpr std::array<DataShootAI, 6> kHeights{{
        {16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f},
        {19.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f},
        {21.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f},
        {23.0f, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},
        {27.0f, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f},
        {35.0f, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f},
    }};
    static constexpr shotpath::Reach kReach{3.45f, 3.5f, 3.5f};

    bool _isDown = false;  // the aimed vertical velocity fell at the last steering step
    bool _isTestShootAI = false;
    // Tuning values of the developer panel; the planning does not read them.
    float yEnd = 2.36f, yMiddle = 2.8f, xEnd = 3.5f, yExtra = 0.5f;
    int slideTest = 6;

    ShootAI() : ComputerKick(0.5f, kHeights, kReach, "ShootAI") {}
    ShootAI(const ShootAI&) = default;

    void awake() override;
    void start() override;
    void goalEvent(bool isGoal, Area area) override;
    void update() override;
    void reset() override;
    void reset(float x, float z) override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    // Plans and starts a computer shot from where the ball stands.
    void shoot();
    void shoot(Direction shootDirection, float curveLevel, float difficulty);
    std::vector<glm::vec3> createPath(Direction direction, float curveLevel, float difficulty,
                                      glm::vec3 ball);
    glm::vec3 findPointInPathAtZ(float z, platform::Ease ease, const std::vector<glm::vec3>& points,
                                 int slices) const;

    // Whether this frame belongs to the player's swipe.
    bool playerShoots() const;

  private:
    void steer();
};

// Demonstration scenes: the computer kicks, the keeper keeps goal by itself, the front camera looks on.
class DemoShootAI : public platform::Component {
  public:
    bool forceShootByAI = true;
    float shootAfter = 1.5f;

    bool AutoShoot() const { return _autoShoot; }
    void SetAutoShoot(bool value) { _autoShoot = value; }

    void awake() override;
    void start() override;
    // A demonstration scene calls this at each new turn.
    void OnNewTurn();

  private:
    platform::Routine startUp();
    bool _autoShoot = false;
};
