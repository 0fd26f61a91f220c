#include "menus/UITutorialManager.h"

void UITutorialManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void UITutorialManager::DisableUpperBottomPanelBlackShader() {
    if (UpperPanelBlackShader) UpperPanelBlackShader->setActive(false);
    if (BottomPanelBlackShader) BottomPanelBlackShader->setActive(false);
}

void UITutorialManager::EnableUpperBottomPanelBlackShader() {
    if (UpperPanelBlackShader) UpperPanelBlackShader->setActive(true);
    if (BottomPanelBlackShader) BottomPanelBlackShader->setActive(true);
}

void UITutorialManager::FortuneWheelClaimTutorial() {
    if (HandFortuneWheel) HandFortuneWheel->setActive(true);
}

void UITutorialManager::TurnOffFortuneWheelHand() {
    if (HandFortuneWheel) HandFortuneWheel->setActive(false);
}
