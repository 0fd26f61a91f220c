#pragma once
// The challenges offer opened from play: it pauses play after a moment and starts the newest mission.
#include "platform/component.h"

class ChallengesOfferDialog : public platform::Component {
  public:
    static constexpr float kPauseDelay = 0.8f;

    void onEnable() override;
    void onDisable() override;
    void PlayButtonPressed();
    void CloseDialog();

  private:
    void pause();
};
