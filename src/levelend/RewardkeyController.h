#pragma once
// The reward key of a level. Only the members the kick core calls so far live here.

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

enum class KeyCollectState : int { uncollected = 0, collected = 1 };

class RewardkeyController : public platform::Component {
  public:
    static RewardkeyController* instance() { return sessionInstance<RewardkeyController>(); }

    platform::Ref<platform::GameObject> RewardkeyInstance;  // the key of this level
    KeyCollectState chestBoxState = KeyCollectState::uncollected;
    int KeysCollected = 0;  // the key count before the last collection

    // Moves the key to a new spot between kicks.
    void KeyPositionSetter();
    // The ball touched the key: one more key held.
    void KeyCollected();

    void awake() override;
};
