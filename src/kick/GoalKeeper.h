#pragma once
// The goalkeeper of the gameplay scene.
#include "platform/component.h"

class GoalKeeper : public platform::Component {
  public:
    GoalKeeper() = default;
    GoalKeeper(const GoalKeeper&) = default;
    ~GoalKeeper() override;

    // The latest created instance.
    static inline GoalKeeper* share = nullptr;

    // 1 while neither keeper nor post has touched the ball this turn.
    int _isTouchedTheBall = 1;

    void awake() override;
    // Back to the start of a turn.
    void reset();
};
