#pragma once
// The reward kick's offer dialog, shown by the hub in either scene: play starts the reward kick (and its
// 12-hour cooldown), close dismisses it.
#include "data/SessionSingletons.h"
#include "platform/component.h"

enum class RewardKickDialogClose : int { unclosed = 0, closed = 1 };

class RewardOnGameStartMenu : public platform::Component {
  public:
    // The first one created while none is published.
    static RewardOnGameStartMenu* instance() { return sessionInstance<RewardOnGameStartMenu>(); }

    // Fresh with every game session.
    struct SessionState {
        RewardKickDialogClose RewardKickCloseState = RewardKickDialogClose::unclosed;
    };
    // Nothing reads it; the timed rewards set it back to unclosed when the cooldown runs out.
    static RewardKickDialogClose& RewardKickCloseState() {
        return sessionPart<SessionState>().RewardKickCloseState;
    }

    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }
    // Its builder calls this: the dialog is built hidden, so it is not awake before the hub first shows it.
    void followRewardKickCooldown();
    void onEnable() override;

    void OnClickPlay();
    void RewardCloseClicked();
};
