#include "modes/versus/MultiplayerMatchLogic.h"

void MultiplayerMatchLogic::awake() {
    if (!instance) instance = this;
}

void MultiplayerMatchLogic::onDestroy() {
    if (instance == this) instance = nullptr;
}
