#pragma once
// The persistent menu hub. Only the currency counters live here so far.
#include <string>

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

    void UpdateCoins(int amount);
    void UpdateDiamonds(int amount);
    void UpdateEnergy(int amount);
    void UpdateFire(int amount);
};
