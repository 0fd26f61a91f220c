#pragma once
// Asks for an interstitial when the menu it sits on is shown during the first-start phase.
#include "platform/component.h"
#include "platform/routine.h"

class ShowAdOnBecomeActive : public platform::Component {
  public:
    static constexpr float kDelay = 0.5f;  // game seconds

    void onEnable() override;
    platform::Routine delayOnBecomeActive();
};
