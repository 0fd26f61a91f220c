#pragma once
// The reward kick's result screen: the prize the ball picked, and the currency sections the hub's
// counter icons fly to while it is open.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Text;
}

enum class RewardState : int { coin = 0, diamond = 1, fire = 2, energy = 3 };

class RewardShotEndMenu : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first one; may be absent.
    static RewardShotEndMenu* instance() { return sessionInstance<RewardShotEndMenu>(); }

    // The kind of prize picked; its amount is GameConstants::RewardShotPassCoins().
    // Fresh with every game session.
    struct SessionState {
        RewardState reward = RewardState::coin;
    };
    static RewardState& reward() { return sessionPart<SessionState>().reward; }

    platform::Ref<platform::ui::Text> CoinsText;
    ObjectRef coinBar;
    ObjectRef EnergyBarPanel;
    ObjectRef diamondBarPanel;
    ObjectRef FireAddPanel;

    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }
};
