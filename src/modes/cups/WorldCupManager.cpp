#include "modes/cups/WorldCupManager.h"

WorldCupManager* WorldCupManager::instance = nullptr;

WorldCupManager::WorldCupManager() {
    if (instance == nullptr) instance = this;
}

WorldCupManager::~WorldCupManager() {
    if (instance == this) instance = nullptr;
}
