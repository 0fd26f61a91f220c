#pragma once
// Hands a decided shoot-out to the level-end staging and, after its wait, opens the post-match screen of
// the outcome. One per gameplay scene.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/routine.h"

class MultiplayerGameOverManager : public platform::Component {
  public:
    static constexpr float kScreenDelay = 6.0f;

    // The first created is published; later ones are not.
    static MultiplayerGameOverManager* instance() { return sessionInstance<MultiplayerGameOverManager>(); }

    platform::RoutineHandle DelayMultiplayerCompleteCoroutine;
    // The player won the last versus match; cleared once its coins have flown and by Continue.
    bool MultiplayerWonByUser = false;

    void awake() override;

    void MultiplayerWon();
    void MultiplayerLost();
    platform::Routine MultiplayerWonScreen(float delay);
    platform::Routine MultiplayerFailedScreen(float delay);
    void StopDelayMultiplayerCoroutine();
    // The staging's skip: the pending screen at once, and not again at the end of the wait.
    void SkipToScreen(bool won);
    // The match is decided and its screen is still to open.
    bool ScreenPending() const { return pending_; }

  private:
    platform::Routine openScreen(float delay, bool won);
    bool pending_ = false;
};
