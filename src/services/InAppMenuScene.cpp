// The offer pop-up's card: one panel per offer with its picture, coins and tick, the price, the arrows and
// the buy, continue and close buttons.
#include <string>

#include "menus/ScreenPalette.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/InAppHandler.h"

namespace ui = platform::ui;
using platform::GameObject;
using ui::at;

namespace {

// The texts, icon and prices of an offer. Its coins are not here: they come from
// InAppHandler::kCoins at the same index, so both tables must keep the same order.
struct Offer {
    const char* title;
    const char* icon;
    float offlinePrice;
    float oldPrice;
};
// The array size is fixed by the handler: an extra row would not compile, but a missing one would
// be zero-filled, leaving a null title and icon.
constexpr Offer kOffers[InAppHandler::kOffers] = {
    {"Coins and no adverts", "Coin", 4.99f, 9.99f},
    {"Every kit and no adverts", "Gift", 4.99f, 9.99f},
    {"No adverts", "Lock", 2.99f, 5.99f},
    {"The big bundle", "Diamond", 9.99f, 19.99f},
};

constexpr const char* kPrefix = "InAppHandler.";

// Click is a member function of InAppHandler, bound to this handler's address. The object is
// returned so that the caller can keep it in one of the handler's fields.
template <class Click>
GameObject& button(GameObject& parent, InAppHandler& handler, const std::string& name, const ui::Place& place,
                   const char* label, Click click, bool shown = true) {
    auto b = ui::makeButton(parent, kPrefix + name, place, label, shown);
    b.button.onClick.add(&handler, click);
    return b.object;
}

}  // namespace

InAppHandler& buildInAppMenu(GameObject& menu) {
    auto& handler = menu.addComponent<InAppHandler>();
    GameObject& card = ui::makeElement(menu, std::string(kPrefix) + "Card", at(0.5f, 0.5f, 0, 0, 900, 1100));
    ui::makeImage(card, std::string(kPrefix) + "CardBackdrop", ui::Place::fill(), screenpalette::kPanel);

    // The loop index is the offer number everywhere: it picks the table row and the coins, and
    // push_back gives the offer the same place in handler.InApp.
    for (int i = 0; i < InAppHandler::kOffers; ++i) {
        const Offer& o = kOffers[i];
        const std::string name = std::string(kPrefix) + "InApp." + std::to_string(i);
        // All panels share one spot on the card, so each starts hidden; two shown together would
        // overlap.
        GameObject& panel = ui::makeElement(card, name, at(0.5f, 0.5f, 0, 120, 700, 700), false);
        ui::makeText(panel, name + ".title", at(0.5f, 1.0f, 0, -60, 700, 80), o.title, 48);
        InApps offer;
        offer.InApp = &panel;
        offer.InAppAmount = o.offlinePrice;
        offer.OldAmounts = o.oldPrice;
        offer.numberOfCoins = InAppHandler::kCoins[i];
        offer.CoinImage = &ui::makeIcon(panel, name + ".CoinImage", o.icon, at(0.5f, 0.5f, 0, 40, 260, 260),
                                        screenpalette::kGold)
                               .gameObject();
        // Offers 1 and 2 pay no coins and get no line; offer 0 reads "5000 coins" and offer 3
        // "25000 coins".
        if (offer.numberOfCoins > 0)
            ui::makeText(panel, name + ".coins", at(0.5f, 0.0f, 0, 140, 500, 70),
                         std::to_string(offer.numberOfCoins) + " coins", 44);
        offer.tick = &ui::makeIcon(panel, name + ".tick", "Star", at(1.0f, 1.0f, -90, -150, 100, 100),
                                   screenpalette::kGreen, false)
                          .gameObject();
        handler.InApp.push_back(offer);
    }
    // One coin picture for the whole card, apart from the CoinImage each offer holds for itself.
    handler.CoinImage = &ui::makeIcon(card, std::string(kPrefix) + "CoinImage", "Coin",
                                      at(0.5f, 0.5f, 0, -300, 90, 90), screenpalette::kGold)
                             .gameObject();
    handler.InAppOldAmountText = &ui::makeText(card, std::string(kPrefix) + "InAppOldAmountText",
                                               at(0.5f, 0.0f, -160, 260, 260, 70), "", 36);
    handler.InAppAmountText = &ui::makeText(card, std::string(kPrefix) + "InAppAmountText",
                                            at(0.5f, 0.0f, 160, 260, 260, 70), "", 48);

    handler.swapleft = &button(card, handler, "swapleft", at(0.0f, 0.5f, 70, 120, 110, 140), "<",
                               &InAppHandler::OnButtonClickSwapLeft);
    handler.swaprigh = &button(card, handler, "swaprigh", at(1.0f, 0.5f, -70, 120, 110, 140), ">",
                               &InAppHandler::OnButtonClickSwapRight);
    handler.RewordButton = &button(card, handler, "RewordButton", at(0.5f, 0.0f, 0, 120, 420, 130), "Buy",
                                   &InAppHandler::OnButtonClickGetReward);
    // Lies exactly over RewordButton, with the same place and size, so it starts hidden and only
    // one of the two should be shown at a time.
    handler.continueButton = &button(card, handler, "continueButton", at(0.5f, 0.0f, 0, 120, 420, 130),
                                     "Continue", &InAppHandler::OnButtonClickClose, false);
    // Hangs on the menu, not the card, so its offsets count from the menu's corner. The handler
    // has no field for it, so the returned object is dropped.
    button(menu, handler, "OnButtonClickClose", at(1.0f, 1.0f, -120, -120, 180, 100), "Close",
           &InAppHandler::OnButtonClickClose);
    return handler;
}
