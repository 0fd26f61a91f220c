#include "levelplay/GiftHandlerGameplay.h"

#include "menus/MenuManager.h"
#include "platform/prefs.h"

void GiftHandlerGameplay::awake() {
    if (!Instance) Instance = this;
}

void GiftHandlerGameplay::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GiftHandlerGameplay::FreeGiftBoxCollected() {
    platform::Prefs::SetString("freeNewUserGiftBox", "YES");
    if (MenuManager* hub = MenuManager::Instance; hub && hub->_InGameGiftRewardPanel)
        hub->_InGameGiftRewardPanel->setActive(true);
}
