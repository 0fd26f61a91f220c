/*
 * Switches the tutorial's overlays and hands on and off. A stored flag links the runs: start
 * raises the overlays while it reads "Yes", and DisableBlackShader lowers them and writes "No", so
 * later starts leave the menus clear. The remaining methods switch single pieces and don't touch
 * the flag.
 */
#include "menus/UITutorialManager.h"

#include "data/GameConstants.h"
#include "menus/HubSteps.h"
#include "platform/transform.h"

using hubsteps::setShown;

void UITutorialManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void UITutorialManager::start() {
    if (GameConstants::getFirstStartUITutorial() == "Yes") EnableBlackShader();
}

void UITutorialManager::EnableBlackShader() {
    for (const ObjectRef* o : {&BlackShaderMainMenu, &BlackShaderLevelMenu, &BlackShaderLevelPopUp,
                               &BlackShaderUpperPanel, &BlackShaderBottomPanel})
        setShown(*o, true);
}

// Also hides BlackShaderMainMenu2, which EnableBlackShader leaves alone.
void UITutorialManager::DisableBlackShader() {
    for (const ObjectRef* o : {&BlackShaderMainMenu, &BlackShaderMainMenu2, &BlackShaderLevelMenu,
                               &BlackShaderLevelPopUp, &BlackShaderUpperPanel, &BlackShaderBottomPanel})
        setShown(*o, false);
    setShown(HandFortuneWheel, false);
    // From here on the claim button belongs to the stat panel in the hierarchy; with either
    // reference empty it keeps its parent.
    if (ClaimButton && StatPanel) ClaimButton->transform().setParent(&StatPanel->transform(), false);
    GameConstants::setFirstStartUITutorial("No");
}

void UITutorialManager::DisableUpperBottomPanelBlackShader() {
    setShown(BlackShaderUpperPanel, false);
    setShown(BlackShaderBottomPanel, false);
}

void UITutorialManager::EnableUpperBottomPanelBlackShader() {
    setShown(BlackShaderUpperPanel, true);
    setShown(BlackShaderBottomPanel, true);
}

void UITutorialManager::FortuneWheelClaimTutorial() {
    setShown(HandFortuneWheel, true);
}

void UITutorialManager::TurnOffFortuneWheelHand() {
    setShown(HandFortuneWheel, false);
}

void UITutorialManager::MultiplayerPenaltyTutorialEnabler(bool active) {
    setShown(BlackShaderMultiplayerPenaltyTutorial, active);
}
