#include "levelplay/HudManagerMultiplayer.h"

#include "platform/objects.h"

void HudManagerMultiplayer::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
}
