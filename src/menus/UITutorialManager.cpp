#include "menus/UITutorialManager.h"

void UITutorialManager::awake() {
    if (!instance) instance = this;
}

void UITutorialManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void UITutorialManager::DisableUpperBottomPanelBlackShader() {
    if (UpperPanelBlackShader) UpperPanelBlackShader->setActive(false);
    if (BottomPanelBlackShader) BottomPanelBlackShader->setActive(false);
}
