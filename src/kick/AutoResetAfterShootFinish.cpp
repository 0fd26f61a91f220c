#include "kick/AutoResetAfterShootFinish.h"

#include "platform/objects.h"

AutoResetAfterShootFinish::~AutoResetAfterShootFinish() {
    if (instance == this) instance = nullptr;
}

void AutoResetAfterShootFinish::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}
