#pragma once
// The component the gameplay ball actually carries: the player's shot controller, which a computer shooter
// can take over. While the player is the shooter every frame goes to Shoot's own step.
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "kick/Shoot.h"

class ShootAI : public Shoot {
  public:
    static ShootAI* shareAI() { return sessionInstance<ShootAI>(); }  // the latest created instance

    bool _isShootByAI = false;      // the computer is steering the current shot
    bool willBeShootByUser = true;  // while set (and the mode allows it) the player shoots

    void awake() override;
    void start() override;
    void goalEvent(bool isGoal, Area area) override;
    void update() override;
    void reset() override;
    void reset(float x, float z) override;
    void onDestroy() override;

    // Whether this frame belongs to the player's swipe.
    bool playerShoots() const;
};
