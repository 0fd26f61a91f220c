#include "menus/SubscriptionMenuManager.h"

#include "menus/MenuManager.h"
#include "platform/log.h"

void SubscriptionMenuManager::awake() {
    if (registerSingleton(*this, SingletonRule::FirstWins))
        platform::Log::debug("Subscribe Instance has been created");
}

void SubscriptionMenuManager::OnClickCloseButton() {
    if (MenuManager* hub = MenuManager::Instance()) hub->ShowCoinsRewardMenu();
    gameObject().setActive(false);
    platform::Log::debug("Disable subscription menu");
}
