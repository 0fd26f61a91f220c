#include "levelplay/GiftHandlerGameplay.h"

#include "menus/MenuManager.h"
#include "platform/prefs.h"

void GiftHandlerGameplay::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void GiftHandlerGameplay::FreeGiftBoxCollected() {
    platform::Prefs::SetString("freeNewUserGiftBox", "YES");
    if (MenuManager* hub = MenuManager::Instance(); hub && hub->_InGameGiftRewardPanel)
        hub->_InGameGiftRewardPanel->setActive(true);
}
