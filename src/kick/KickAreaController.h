#pragma once
// Switches the kick area on and off. Only the members the shot controller calls so far live here.

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class KickAreaController : public platform::Component {
  public:
    static inline KickAreaController* instance = nullptr;

    void EnableKickArea();

    void awake() override;
    void onDestroy() override;
};
