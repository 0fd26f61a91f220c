#pragma once
// Tutorial hands and overlays of the menus. Only the members the level controller calls so far live here.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class UITutorialManager : public platform::Component {
  public:
    // The first instance; may be absent.
    static UITutorialManager* instance() { return sessionInstance<UITutorialManager>(); }

    // The dark overlays over the top bar and the bottom tab bar.
    platform::Ref<platform::GameObject> UpperPanelBlackShader;
    platform::Ref<platform::GameObject> BottomPanelBlackShader;

    void awake() override;

    void DisableUpperBottomPanelBlackShader();
};
