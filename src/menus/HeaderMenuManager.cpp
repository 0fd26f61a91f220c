#include "menus/HeaderMenuManager.h"

#include "platform/objects.h"

void HeaderMenuManager::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    platform::dontDestroyOnLoad(gameObject());
}
