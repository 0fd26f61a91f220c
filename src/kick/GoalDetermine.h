#pragma once
// Watches the ball from each launch and reports, once per shot, whether it went in and in which zone of
// the goal, or that it missed. One per gameplay scene, placed at the goal.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "kick/GoalBox.h"
#include "platform/component.h"
#include "platform/material.h"
#include "platform/object.h"
#include "platform/renderer.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class GoalDetermine : public platform::Component {
  public:
    GoalDetermine() = default;
    GoalDetermine(const GoalDetermine&) = default;

    // The latest created instance.
    static GoalDetermine* share() { return sessionInstance<GoalDetermine>(); }
    // Raised once per watched shot with (isGoal, area); the ball may still be rolling.
    // Fresh with every game session.
    struct SessionState {
        GoalEvent EventFinishShoot;
    };
    static GoalEvent& EventFinishShoot() { return sessionPart<SessionState>().EventFinishShoot; }

    platform::Ref<platform::GameObject> _goalSuccessIcon;
    bool _isGoal = false;
    bool _goalCheck = false;
    platform::Ref<platform::Transform> _ball;
    // Left and right post x, crossbar height, goal-line z, back-net z.
    platform::Ref<platform::Transform> _pointLeft, _pointRight, _pointUp, _pointDown, _pointBack;
    // Zone markers: their world bounds are the zones.
    platform::Ref<platform::Renderer> _areaTop, _areaCornerLeft, _areaCornerRight, _areaLeft, _areaRight;
    platform::Ref<platform::Renderer> _effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight,
        _effectRight;
    // Zone highlights.
    platform::Ref<platform::GameObject> effectTop, effectLeft, effectCornerLeft, effectCornerRight,
        effectRight;
    platform::Ref<platform::Transform> _poleLeft, _poleRight;
    std::shared_ptr<platform::Material> _matCenter;
    std::shared_ptr<platform::Texture> _centerNormal, _centerCritical;  // plain goal, marked zone
    Area _poleArea = Area::None;
    glm::vec3 _contactPointWithPole{0.0f};
    glm::vec3 _posPrev{0.0f}, _posCur{0.0f};
    float _count1 = 0.0f;  // past the goal line outside the goal box
    float _count2 = 0.0f;  // not advancing towards the goal
    float _count3 = 0.0f;  // wide of the goal while drifting or stopped
    float _distance = 0.0f;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    void eventShoot();
    void reset();
    void hitPole(glm::vec3 contactPoint, Area area);
    void FinishShoot(bool isGoal, Area area);
    glm::vec3 GetGoalCenterPosition() const;

    void setGoalSuccesIcon(Area area, glm::vec3 position);
    void flashingHighScoreAreas(Area area);
    void completeFlashing();
    void ActiveStateGoalScoreIndicators(bool state);
    void ActivateCornerIndicators(bool state);

  private:
    void endAsMiss();
    goalbox::Highlights highlights() const;
    Area zoneOf(const glm::vec3& p) const;
};
