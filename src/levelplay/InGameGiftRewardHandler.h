#pragma once
// The in-play gift panel. Only what the reward dispatch calls lives here so far: the claim after a watched
// advert.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class InGameGiftRewardHandler : public platform::Component {
  public:
    // The first panel created; absent while there is none.
    static InGameGiftRewardHandler* Instance() { return sessionInstance<InGameGiftRewardHandler>(); }

    void awake() override;

    // Claims the offered gift and clears the pending reward code.
    void OnClickGetNowButton();
};
