#pragma once
// The reward kick's result screen. Only the prize the ball picked lives here so far.
#include "data/SessionSingletons.h"
#include "platform/component.h"

enum class RewardState : int { coin = 0, diamond = 1, fire = 2, energy = 3 };

class RewardShotEndMenu : public platform::Component {
  public:
    // The kind of prize picked; its amount is GameConstants::RewardShotPassCoins().
    // Fresh with every game session.
    struct SessionState {
        RewardState reward = RewardState::coin;
    };
    static RewardState& reward() { return sessionPart<SessionState>().reward; }
};
