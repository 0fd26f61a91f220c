#pragma once
// The four balances on the reward kick's result screen, kept up to date every frame.
#include "platform/component.h"
#include "platform/object.h"

namespace platform::ui {
class Text;
}

class RewardKickEndMenuHudHandler : public platform::Component {
  public:
    platform::Ref<platform::ui::Text> CoinsTxt;
    platform::Ref<platform::ui::Text> DiamondTxt;
    platform::Ref<platform::ui::Text> EnergyTxt;
    platform::Ref<platform::ui::Text> FireTxt;

    void start() override { updateAll(); }
    void update() override { updateAll(); }
    void updateAll();
};
