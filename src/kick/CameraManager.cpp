#include "kick/CameraManager.h"

void CameraManager::awake() {
    share = this;
}

void CameraManager::onDestroy() {
    if (share == this) share = nullptr;
}

void CameraManager::reset() {
    EventReset.raise();
}
