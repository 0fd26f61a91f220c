#pragma once
// The versus head-up display. Only the members the main display reaches so far live here.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class HudManagerMultiplayer : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first created wins, a later copy destroys its own scene object.
    static HudManagerMultiplayer* instance() { return sessionInstance<HudManagerMultiplayer>(); }

    ObjectRef MultiplayerHud;   // root of the versus display
    ObjectRef Area_GK_Control;  // where the player steers the keeper

    void awake() override;
};
