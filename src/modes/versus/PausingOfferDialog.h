#pragma once
// The offer dialogs' common behaviour: a moment after showing, play is frozen behind the dialog (kick area
// off, time scale 0; over the menus the time scale is only set back to 1); when hidden, play gets its
// buttons and kick area back. Hiding before the moment is up cancels the freeze.
#include "platform/component.h"

class PausingOfferDialog : public platform::Component {
  public:
    explicit PausingOfferDialog(float pauseDelay) : pauseDelay_(pauseDelay) {}

    void onEnable() override;
    void onDisable() override;

  protected:
    // Time scale 1 and the dialog hidden.
    void resumeAndHide();

  private:
    void pause();
    float pauseDelay_;
};
