#pragma once
// The versus offer over play (the display's versus button, the offers between levels): it freezes play after
// a moment, and each play button enters its mode from play.
#include "modes/versus/PausingOfferDialog.h"
#include "platform/routine.h"

class MultiplayerOfferDialog : public PausingOfferDialog {
  public:
    static constexpr float kPauseDelay = 1.5f;

    MultiplayerOfferDialog() : PausingOfferDialog(kPauseDelay) {}

    void PlayButtonClicked(int multiplayer);
    void CloseButtonPressed();
};
