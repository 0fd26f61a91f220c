#include "modes/cups/WorldCupManager.h"

void WorldCupManager::onEnable() {
    registerSingleton(*this, SingletonRule::FirstWins);
}
