#pragma once
// In the shoot-outs the keeper drifts towards the side its animation moves to, faster at higher levels.
#include <optional>

#include "data/SessionSingletons.h"
#include "kick/LevelGK.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Animator;
}

class GoalKeeperRootMotion : public platform::Component {
  public:
    GoalKeeperRootMotion() = default;
    GoalKeeperRootMotion(const GoalKeeperRootMotion&) = default;

    // The latest created
    static GoalKeeperRootMotion* share() { return sessionInstance<GoalKeeperRootMotion>(); }

    platform::Ref<platform::Animator> _animator;
    std::optional<LevelGK> _levelGK;  // the current row, from GoalKeeperLevel.EventChangeLevel
    float baseSpeed = 0.4f;
    bool _shouldMove = true;

    void awake() override;
    void start() override;
    // The animation's movement step: after each animation pass.
    void lateUpdate() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    void onChangeLevel(const LevelGK& row, int level);
};
