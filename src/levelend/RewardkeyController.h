#pragma once
// The reward key of a level. Only the members the shot controller calls so far live here.

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class RewardkeyController : public platform::Component {
  public:
    static inline RewardkeyController* instance = nullptr;

    // Moves the key to a new spot between kicks.
    void KeyPositionSetter();

    void awake() override;
    void onDestroy() override;
};
