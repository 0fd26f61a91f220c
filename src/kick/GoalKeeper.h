#pragma once
// The goalkeeper of the gameplay scene.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/transform.h"

class GoalKeeper : public platform::Component {
  public:
    GoalKeeper() = default;
    GoalKeeper(const GoalKeeper&) = default;
    ~GoalKeeper() override;

    // The latest created instance.
    static inline GoalKeeper* share = nullptr;

    // The ball first touched the keeper during a live shot.
    static inline platform::Event<> EventBallHitGK;

    // 1 while neither keeper nor post has touched the ball this turn.
    int _isTouchedTheBall = 1;
    // The shot controller's ball, taken at start.
    platform::Ref<platform::Transform> _ball;

    void awake() override;
    void start() override;
    // Back to the start of a turn.
    void reset();
};
