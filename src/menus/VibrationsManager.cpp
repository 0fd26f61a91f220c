#include "menus/VibrationsManager.h"

#include "platform/log.h"
#include "platform/objects.h"

VibrationsManager::~VibrationsManager() {
    if (Instance == this) Instance = nullptr;
}

void VibrationsManager::awake() {
    if (Instance && Instance != this) {
        platform::destroy(gameObject());
        return;
    }
    Instance = this;
}

void VibrationsManager::HeavyImpact() {
    platform::Log::debug("Heavy Impact vibration");
}
