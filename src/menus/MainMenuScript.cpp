#include "menus/MainMenuScript.h"

#include "menus/MenuManager.h"
#include "platform/math.h"
#include "platform/physics.h"

void MainMenuScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

// The turntable itself comes with the character turntable; here the pose is reset.
void MainMenuScript::UIPlayerPositionReset_SpinLogicEnableDisable(bool) {
    MenuManager* hub = MenuManager::Instance();
    if (!hub || !hub->SelectedPlayer) return;
    UIPlayer = hub->SelectedPlayer;
    if (auto* body = UIPlayer->getComponent<platform::Rigidbody>()) body->setAngularVelocity(glm::vec3(0.0f));
    UIPlayer->transform().setRotation(platform::eulerToQuat({0.0f, 160.0f, 0.0f}));
}
