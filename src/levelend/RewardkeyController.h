#pragma once
// The reward key: on an even frontier level of the Classic ladder above 3, and on the bonus level, one key
// stands at a random spot while fewer than three are held, and hops to another between kicks. The ball
// touching it collects it; three keys open the chest room at the level's end.
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"

enum class KeyCollectState : int { uncollected = 0, collected = 1 };

class RewardkeyController : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    static constexpr int kKeysForChest = 3;

    // The first one created while none is published.
    static RewardkeyController* instance() { return sessionInstance<RewardkeyController>(); }

    // Fresh with every game session.
    struct SessionState {
        platform::Event<std::string_view, int> KeyChanged;
    };
    // A key was spawned ("spawn") or collected ("collect"), with the keys held afterwards.
    static platform::Event<std::string_view, int>& KeyChanged() {
        return sessionPart<SessionState>().KeyChanged;
    }

    std::vector<ObjectRef> PositionPoints;  // candidate spots
    ObjectRef Rewardkey;                    // template of the key, tagged "RewardKey"
    ObjectRef RewardkeyInstance;            // the key of this level
    KeyCollectState chestBoxState = KeyCollectState::uncollected;
    int KeysCollected = 0;  // the key count before the last collection

    void awake() override;
    void start() override;

    // The level-start step: a key when one is due. An in-place advance runs it again, after taking away a
    // key left from the level before.
    void KeyForLevelStart();
    // Moves the key to a new spot between kicks.
    void KeyPositionSetter();
    // The ball touched the key: one more key held.
    void KeyCollected();
};
