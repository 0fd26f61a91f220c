#include "menus/TutorialManager.h"

#include "data/GameConstants.h"
#include "menus/MenuManager.h"
#include "platform/objects.h"

void TutorialManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void TutorialManager::TurnOnGameplayTutorial() {
    if (TutorialScreen) TutorialScreen->setActive(true);
}

void TutorialManager::TurnOffGameplayTutorial() {
    if (TutorialScreen) TutorialScreen->setActive(false);
    if (BlackScreen) BlackScreen->setActive(false);
}

void TutorialManager::TutorialDecider() {}

void TutorialManager::TurnOffLevelTwoTutorial() {
    GameConstants::setStartGamePlayTutorial("No");
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(true);
    FireTutorialBool = false;
    TurnOffGameplayTutorial();
    if (ExtraBallObject) ExtraBallObject->setActive(false);
}
