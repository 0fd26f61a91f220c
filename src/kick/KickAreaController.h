#pragma once
// Switches the kick area (the collider a swipe must start on) on and off. Opening the area is also when a
// new turn may take input, so it opens the shot controller's touch gate.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class KickAreaController : public platform::Component {
  public:
    static KickAreaController* instance() { return sessionInstance<KickAreaController>(); }

    void DisableKickArea();
    void EnableKickArea();

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    bool listening_ = false;
};
