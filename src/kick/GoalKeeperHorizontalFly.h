#pragma once
// The keeper's sideways dive. Only the members the kick core reads so far live here.

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class GoalKeeperHorizontalFly : public platform::Component {
  public:
    static inline GoalKeeperHorizontalFly* share = nullptr;  // the latest created

    bool _isAIControl = true;  // the computer controls the keeper (the player shoots)
    bool IsAIControl() const { return _isAIControl; }

    void reset();

    void awake() override;
    void onDestroy() override;
};
