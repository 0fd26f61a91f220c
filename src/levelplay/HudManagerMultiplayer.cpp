#include "levelplay/HudManagerMultiplayer.h"

#include "platform/objects.h"

void HudManagerMultiplayer::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}

void HudManagerMultiplayer::onDestroy() {
    if (instance == this) instance = nullptr;
}
