#pragma once
// The persistent menu hub. Only the currency counters and the loading overlay live here so far.
#include <string>

#include "platform/object.h"

namespace platform {
class GameObject;
}

class MenuManager {
  public:
    // The published hub; the first one created wins.
    static MenuManager* Instance;

    MenuManager();
    ~MenuManager();
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;

    // The four currency counters of the top bar.
    std::string coinText;
    std::string diamondText;
    std::string energyText;
    std::string fireText;

    platform::Ref<platform::GameObject> LoadingScreen;  // the loading overlay

    void UpdateCoins(int amount);
    void UpdateDiamonds(int amount);
    void UpdateEnergy(int amount);
    void UpdateFire(int amount);
};
