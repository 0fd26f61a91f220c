#pragma once
// The shop panel and the two not-enough-currency dialogs, built on the menu hub's panels. Buttons are named
// after their class and field (`ShopScript.energyButton`), or class and operation with its argument
// (`ShopScript.onPurchase.9`).
class MenuManager;

namespace shopscreens {

void build(MenuManager& hub);

}  // namespace shopscreens
