#pragma once
// The second ball's goal detection: from each launch of that ball it reports, once, a goal and its zone or
// a miss, on its own event. It reads the same goal box and zones as the player's but has simpler miss
// rules: one second past the line outside the box, one second without advancing, or one second running
// wide.
#include <memory>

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

class GoalDetermine2 : public platform::Component {
  public:
    GoalDetermine2() = default;
    GoalDetermine2(const GoalDetermine2&) = default;

    static GoalDetermine2* share() { return sessionInstance<GoalDetermine2>(); }  // the latest instance
    // Raised once per watched shot of the second ball, only when it has subscribers.
    struct SessionState {
        GoalEvent EventFinishShoot2;
    };
    static GoalEvent& EventFinishShoot2() { return sessionPart<SessionState>().EventFinishShoot2; }

    // How long each miss rule waits.
    static constexpr float kMissAfter = 1.0f;

    platform::Ref<platform::GameObject> _goalSuccessIcon;
    bool _goalCheck = false;
    platform::Ref<platform::Transform> _ball;
    platform::Ref<platform::Transform> _pointLeft, _pointRight, _pointUp, _pointDown, _pointBack;
    platform::Ref<platform::Renderer> _areaTop, _areaCornerLeft, _areaCornerRight, _areaLeft, _areaRight;
    platform::Ref<platform::Renderer> _effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight,
        _effectRight;
    platform::Ref<platform::GameObject> effectTop, effectLeft, effectCornerLeft, effectCornerRight,
        effectRight;
    std::shared_ptr<platform::Material> _matCenter;
    std::shared_ptr<platform::Texture> _centerNormal, _centerCritical;
    glm::vec3 _posPrev{0.0f}, _posCur{0.0f};
    float _count1 = 0.0f;  // past the goal line outside the goal box
    float _count2 = 0.0f;  // not advancing towards the goal
    float _count3 = 0.0f;  // running wide
    float _distance = 0.0f;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    void eventShoot();
    void reset();
    void setGoalSuccesIcon(Area area, glm::vec3 position);
    void flashingHighScoreAreas(Area area);
    // The five zone renderers flash together and fade out (offered for scene wiring).
    void flashingHighScoreAreas();
    void completeFlashing();

  private:
    void onUpdateFlashing(float alpha);
    // Adds the frame to a miss timer and ends the watch with a miss once it passes a second.
    void runMissTimer(float& counter, const char* message);
    goalbox::Highlights highlights() const;
};
