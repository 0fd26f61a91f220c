#pragma once
// The quick-shoot offer over play. Only its close lives here so far: the level-start cutscenes wait for it.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"

class MultiplayerQuickShootOfferDialog : public platform::Component {
  public:
    // Fresh with every game session.
    struct SessionState {
        platform::Event<> QuickShootDialogTurnedOff_;
    };
    // Raised by the close button once the dialog is hidden.
    static platform::Event<>& QuickShootDialogTurnedOff_() {
        return sessionPart<SessionState>().QuickShootDialogTurnedOff_;
    }

    void OnClickCloseButton();
};
