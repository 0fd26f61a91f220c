#pragma once
// The goalkeeper. Only the members the kick core calls so far live here.

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class GoalKeeper : public platform::Component {
  public:
    static inline GoalKeeper* share = nullptr;  // the latest created

    void reset();

    void awake() override;
    void onDestroy() override;
};
