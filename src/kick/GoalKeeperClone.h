#pragma once
// The keeper's hidden timing twin: it runs the keeper's save blend in a second animator (whose state length
// times the jump) and measures how far the save itself carries each glove sideways.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Transform;
}

class GoalKeeperClone : public platform::Component {
  public:
    GoalKeeperClone() = default;
    GoalKeeperClone(const GoalKeeperClone&) = default;

    static GoalKeeperClone* share() { return sessionInstance<GoalKeeperClone>(); }  // the latest created

    // Reach markers at the save's gloves.
    platform::Ref<platform::Transform> _pointLeft, _pointRight;
    float nearDistanceLeft = 0.0f;  // |marker x - own x|, refreshed every physics step
    float nearDistanceRight = 0.0f;
    platform::Ref<platform::Transform> cacheTrans;

    void awake() override;
    void fixedUpdate() override;
    void remapReferences(const platform::CloneMap& map) override;

    void refresh();
};
