#include "kick/SlowMotion.h"

void SlowMotion::awake() {
    share = this;
}

void SlowMotion::onDestroy() {
    if (share == this) share = nullptr;
}

void SlowMotion::reset() {
    _slowMotionActive = false;
}
