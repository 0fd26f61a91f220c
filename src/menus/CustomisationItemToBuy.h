#pragma once
// The in-play quick-buy offer: one affordable face or kit, or else a locked ball, chosen when a failed level
// is restarted, shown on the display's item button and sold on the hub's offer panel.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class CustomisationItemToBuy : public platform::Component {
  public:
    // May be absent.
    static CustomisationItemToBuy* Instance() { return sessionInstance<CustomisationItemToBuy>(); }

    platform::Ref<platform::ui::Image> itemAvatar;  // on the display's item button
    platform::Ref<platform::ui::Text> itemPrice;
    int itemIndex = 1;

    void awake() override;
    // Chooses an offer and shows the display's item button when one is found.
    void EnableQuickBuyItemButton();
    void SearchForBodyInRange();
    void SearchForKitInRange();
    void SearchForFootball();
    void TurnOnInRangeItemButton(bool state);
    void OnClickInRangeItemButton();
    void CloseInRangeItemMenu();
    void UnlockAndSaveFootball(int ind);
};

class ItemUserCanBuyMenu : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    ObjectRef watchAdButton, buyButton, continueButton, rays;
    platform::Ref<platform::ui::Text> CoinsTxt, itemPrice;
    platform::Ref<platform::ui::Image> avatar;  // its animator plays the reward

    void onEnable() override;
    void onDisable() override;
    void BuyButtonPressed();
    void FootballWatchAd();
    void GiveFootball();
    void CloseMenu();

  private:
    void playReward();
};

namespace customisationscene {
// The offer panel on the hub's CustomisationItemBuyMenu.
void buildItemOffer(platform::GameObject& panel);
// The offer on the display's item button, which calls OnClickInRangeItemButton.
void addItemOffer(platform::GameObject& itemButton);
}  // namespace customisationscene
