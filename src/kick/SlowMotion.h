#pragma once
// Slows time when a shot comes near the goal. Only the members the kick core calls so far live here.

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class SlowMotion : public platform::Component {
  public:
    static inline SlowMotion* share = nullptr;  // the latest created

    bool _slowMotionActive = false;

    void reset();

    void awake() override;
    void onDestroy() override;
};
