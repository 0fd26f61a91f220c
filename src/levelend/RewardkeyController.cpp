#include "levelend/RewardkeyController.h"

void RewardkeyController::awake() {
    if (!instance) instance = this;
}

void RewardkeyController::onDestroy() {
    if (instance == this) instance = nullptr;
}

void RewardkeyController::KeyPositionSetter() {}
