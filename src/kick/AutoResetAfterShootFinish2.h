#pragma once
// Schedules the second ball's next turn a fixed delay after each of its results; a new turn cancels a
// pending one.
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"

class AutoResetAfterShootFinish2 : public platform::Component {
  public:
    AutoResetAfterShootFinish2() = default;
    AutoResetAfterShootFinish2(const AutoResetAfterShootFinish2&) = default;

    static AutoResetAfterShootFinish2* instance() { return sessionInstance<AutoResetAfterShootFinish2>(); }

    float resetAfter = 1.5f;  // seconds from the result to the next turn

    bool RandomNewPos() const { return _randomNewPos; }
    void SetRandomNewPos(bool value) { _randomNewPos = value; }

    void awake() override;
    void start() override;
    void onDestroy() override;

    void OnShootFinished(bool isGoal, Area area);
    // Cancels a pending next turn.
    void OnNewTurn();

  private:
    bool _randomNewPos = false;
};
