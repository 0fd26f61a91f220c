#include "menus/UITutorialManager.h"

void UITutorialManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void UITutorialManager::DisableUpperBottomPanelBlackShader() {
    if (UpperPanelBlackShader) UpperPanelBlackShader->setActive(false);
    if (BottomPanelBlackShader) BottomPanelBlackShader->setActive(false);
}
