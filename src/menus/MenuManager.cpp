#include "menus/MenuManager.h"

#include "data/GameConstants.h"
#include "platform/time_scale.h"

MenuManager* MenuManager::Instance = nullptr;

MenuManager::MenuManager() {
    if (Instance == nullptr) Instance = this;
}

MenuManager::~MenuManager() {
    if (Instance == this) Instance = nullptr;
}

void MenuManager::UpdateCoins(int amount) {
    coinText = std::to_string(amount);
}
void MenuManager::UpdateDiamonds(int amount) {
    diamondText = std::to_string(amount);
}
void MenuManager::UpdateEnergy(int amount) {
    energyText = std::to_string(amount);
}
void MenuManager::UpdateFire(int amount) {
    fireText = std::to_string(amount);
}

void MenuManager::ChangeTimeScale(float time) {
    GameConstants::defaultTimeScale = time;
    platform::TimeScale::set(time);
}
