#pragma once
// The menu tutorial: dark overlays over the menus on the very first start until the first level is
// played, and the hands pointing at the fortune wheel's buttons.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class UITutorialManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    // The first instance; may be absent.
    static UITutorialManager* instance() { return sessionInstance<UITutorialManager>(); }

    ObjectRef BlackShaderMainMenu, BlackShaderMainMenu2, BlackShaderLevelMenu, BlackShaderLevelPopUp;
    // Over the top bar and the bottom tab bar.
    ObjectRef BlackShaderUpperPanel, BlackShaderBottomPanel;
    ObjectRef BlackShaderMultiplayerPenaltyTutorial;
    // The wheel's hands: on its turn button and on its back button.
    ObjectRef HandFortuneWheel;
    ObjectRef HandFortuneWheel2;
    ObjectRef ClaimButton;
    ObjectRef StatPanel;

    void awake() override;
    void start() override;

    void EnableBlackShader();
    void DisableBlackShader();
    void DisableUpperBottomPanelBlackShader();
    void EnableUpperBottomPanelBlackShader();
    void FortuneWheelClaimTutorial();  // shows the turn button's hand
    void TurnOffFortuneWheelHand();
    void MultiplayerPenaltyTutorialEnabler(bool active);
};
