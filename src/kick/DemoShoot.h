#pragma once
// Puts the kick core back to the start of a turn in a fixed order: ball, slow motion, keeper, goal
// detection, camera.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class DemoShoot : public platform::Component {
  public:
    static DemoShoot* share() { return sessionInstance<DemoShoot>(); }  // the latest instance
    static DemoShoot* instance() { return nullptr; }                    // never set

    bool _isWallKick = false;
    int initialGKLevel = 0;

    bool IsWallKick() const { return _isWallKick; }
    void SetIsWallKick(bool value);

    void awake() override;

    // A new spot by game mode when randomPosition, else the ball back on its current spot.
    void Reset(bool randomPosition);
    void OnClick_NewTurnRandomPosition() { Reset(true); }
    void OnClick_NewTurnSamePosition() { Reset(false); }
};
