#include "menus/HeaderMenuManager.h"

#include "platform/objects.h"

void HeaderMenuManager::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
    platform::dontDestroyOnLoad(gameObject());
}

void HeaderMenuManager::onDestroy() {
    if (instance == this) instance = nullptr;
}
