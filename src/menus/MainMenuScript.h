#pragma once
// The home panel. Only what the hub and the level-end screens call so far lives here.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class MainMenuScript : public platform::Component {
  public:
    static MainMenuScript* instance() { return sessionInstance<MainMenuScript>(); }

    platform::Ref<platform::GameObject> UIPlayer;  // the kicker shown on the home panel

    void awake() override;
    // The menu kicker back to its pose; its turntable on or off.
    void UIPlayerPositionReset_SpinLogicEnableDisable(bool value);
};
