#include "levelplay/HudManagerMultiplayer.h"

#include "platform/objects.h"

void HudManagerMultiplayer::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}
