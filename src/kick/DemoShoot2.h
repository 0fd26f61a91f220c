#pragma once
// Puts the second ball back to the start of a turn: a new or the same spot, its goal detection idle, and
// the shared wall as this kick wants it.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/routine.h"

class DemoShoot2 : public platform::Component {
  public:
    DemoShoot2() = default;
    DemoShoot2(const DemoShoot2&) = default;

    static DemoShoot2* share() { return sessionInstance<DemoShoot2>(); }  // the latest instance

    bool _isWallKick = false;

    bool IsWallKick() const { return _isWallKick; }
    void SetIsWallKick(bool value);

    void awake() override;
    void start() override;

    void Reset(bool shouldRandomNewPos);
    void OnClick_NewTurnRandomPosition() { Reset(true); }
    void OnClick_NewTurnSamePosition() { Reset(false); }

  private:
    platform::Routine startUp();
    // The shared wall as this kick wants it, placed for the player's ball when it stands.
    void applyWall();
};
