#pragma once
// Tutorial hands and overlays of the menus. Only the members the level controller and the hub call so far
// live here.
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
    // The wheel's hands: on its turn button and on its back button.
    platform::Ref<platform::GameObject> HandFortuneWheel;
    platform::Ref<platform::GameObject> HandFortuneWheel2;

    void awake() override;

    void DisableUpperBottomPanelBlackShader();
    void EnableUpperBottomPanelBlackShader();
    void FortuneWheelClaimTutorial();  // shows the turn button's hand
    void TurnOffFortuneWheelHand();
};
