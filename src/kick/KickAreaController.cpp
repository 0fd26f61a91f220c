#include "kick/KickAreaController.h"

void KickAreaController::awake() {
    if (!instance) instance = this;
}

void KickAreaController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void KickAreaController::EnableKickArea() {}
