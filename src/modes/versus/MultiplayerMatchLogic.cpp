#include "modes/versus/MultiplayerMatchLogic.h"

void MultiplayerMatchLogic::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}
