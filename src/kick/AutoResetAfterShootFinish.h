#pragma once
// Prepares the next turn by itself a fixed delay after every shot result. The same delays bound how long
// goal detection waits before it calls a miss.
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"

class AutoResetAfterShootFinish : public platform::Component {
  public:
    AutoResetAfterShootFinish() = default;
    AutoResetAfterShootFinish(const AutoResetAfterShootFinish&) = default;

    // The first instance; a later copy destroys its own object.
    static AutoResetAfterShootFinish* instance() { return sessionInstance<AutoResetAfterShootFinish>(); }

    float resetAfter = 0.5f;                 // seconds from the result to the reset
    float resetAfterGoalMiss = 0.5f;         // past the goal line outside the goal before a miss
    float resetAfterGoalKeeperSave = 0.5f;   // without progress before a miss
    float resetAfterGoalKeeperSave2 = 2.0f;  // the same on level types 59 to 61

    // The next turn draws a new ball spot.
    bool RandomNewPos() const { return _randomNewPos; }
    void SetRandomNewPos(bool value) { _randomNewPos = value; }

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

    void OnShootFinished(bool isGoal, Area area);
    // Cancels a pending reset.
    void OnNewTurn();

  private:
    void delaySetResetTimes();

    bool _randomNewPos = true;
};
