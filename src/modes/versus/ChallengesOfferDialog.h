#pragma once
// The challenges offer opened from play: it freezes play after a moment and starts the newest mission.
#include "modes/versus/PausingOfferDialog.h"

class ChallengesOfferDialog : public PausingOfferDialog {
  public:
    static constexpr float kPauseDelay = 0.8f;

    ChallengesOfferDialog() : PausingOfferDialog(kPauseDelay) {}

    void PlayButtonPressed();
    void CloseDialog();
};
