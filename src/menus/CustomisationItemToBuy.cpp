#include "menus/CustomisationItemToBuy.h"

#include "levelplay/HudManager.h"

void CustomisationItemToBuy::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

// The search for an item to offer comes with the in-play item offer; until then none is found.
void CustomisationItemToBuy::EnableQuickBuyItemButton() {}

void CustomisationItemToBuy::TurnOnInRangeItemButton(bool state) {
    if (HudManager* hud = HudManager::instance(); hud && hud->ItemBuyButton)
        hud->ItemBuyButton->setActive(state);
}
