#pragma once
// The keeper's difficulty: a table of rows by level; setting a level retimes the dive, sets its reach and
// swaps the keeper's and its timing twin's animation controllers.
#include <memory>
#include <vector>

#include "data/SessionSingletons.h"
#include "kick/LevelGK.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"

namespace platform {
class Animator;
class AnimatorControllerBase;
}  // namespace platform

class GoalKeeperLevel : public platform::Component {
  public:
    using Controller = std::shared_ptr<platform::AnimatorControllerBase>;

    // The fourteen difficulty rows a keeper is created with.
    static const std::vector<LevelGK>& defaultRows();

    GoalKeeperLevel();
    GoalKeeperLevel(const GoalKeeperLevel&) = default;

    // The latest created instance.
    static GoalKeeperLevel* share() { return sessionInstance<GoalKeeperLevel>(); }
    // Raised by every applied setLevel with (row, level).
    // Fresh with every game session.
    struct SessionState {
        platform::Event<const LevelGK&, int> EventChangeLevel;
    };
    static platform::Event<const LevelGK&, int>& EventChangeLevel() {
        return sessionPart<SessionState>().EventChangeLevel;
    }

    std::vector<LevelGK> _levels;
    std::vector<Controller> _animatorControllers;       // one per level, for the keeper
    std::vector<Controller> _animatorControllerClones;  // one per level, for the twin
    float _responsiveIncrease = 0.5f;
    float _moveSpeedIncrease = 0.5f;
    float _flyDistanceIncrease = 0.5f;
    float _responsive = 1.0f;
    float _moveSpeed = 1.0f;
    float _flyDistance = 0.5f;
    platform::Ref<platform::Animator> _animator;       // the keeper's
    platform::Ref<platform::Animator> _animatorClone;  // the twin's, taken at start
    Controller _animatorController;
    Controller _animatorControllerClone;
    int _level = 0;
    int _previousLevel = 0;
    int rand = 0;

    void awake() override;
    void start() override;
    void remapReferences(const platform::CloneMap& map) override;

    // A negative level is held to the first row; a level past the table changes nothing.
    void setLevel(int level);
    // The row for level (a negative level reads the first), or null past the table; both log a warning.
    const LevelGK* getLevelGK(int level) const;
    int getMaxLevel() const { return static_cast<int>(_levels.size()) - 1; }
    void setGKControlByHuman();
    void setGKPreviousLevel();
};
