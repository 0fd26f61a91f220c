#include "modes/cups/WorldCupManager.h"

void WorldCupManager::onEnable() {
    if (!instance) instance = this;
}
