#pragma once
// Prepares the next turn after each shot result; goal detection also reads its delays to bound how long
// it waits before calling a miss.
#include "platform/component.h"

class AutoResetAfterShootFinish : public platform::Component {
  public:
    AutoResetAfterShootFinish() = default;
    AutoResetAfterShootFinish(const AutoResetAfterShootFinish&) = default;
    ~AutoResetAfterShootFinish() override;

    // The first instance; a later copy destroys its own object.
    static inline AutoResetAfterShootFinish* instance = nullptr;

    float resetAfter = 0.5f;
    float resetAfterGoalMiss = 0.5f;         // past the goal line outside the goal
    float resetAfterGoalKeeperSave = 0.5f;   // without progress towards the goal
    float resetAfterGoalKeeperSave2 = 2.0f;  // the same on level types 59 to 61

    void awake() override;
};
