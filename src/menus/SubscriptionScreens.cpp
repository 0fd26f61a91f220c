// The subscription offer's card and the screen that shows what the subscription granted.
#include <iterator>
#include <string>
#include <utility>

#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "menus/SubscriptionMenuManager.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ui = platform::ui;
using platform::GameObject;
using ui::at;

namespace {

// Prefix of the offer's element names: with "backButton" it gives
// "SubscriptionMenuManager.backButton". It is a plain character pointer, so it must become a
// std::string before anything is appended with +.
constexpr const char* kOffer = "SubscriptionMenuManager.";
// The bundle's currencies, as the counters show them.
constexpr std::pair<const char*, platform::Color> kGifts[] = {
    {"Coin", screenpalette::kGold}, {"Diamond", screenpalette::kDiamond}, {"Fireball", screenpalette::kFire}};

// Owner is deduced from both the object and the handler, so a handler of another class does not
// compile. The click is bound to the owner's address, so pass the component that lives on the
// panel, not a temporary. The button's object is returned for callers that keep a reference to it.
template <class Owner>
GameObject& button(GameObject& parent, Owner& owner, const std::string& name, const ui::Place& place,
                   const char* label, void (Owner::*click)()) {
    auto b = ui::makeButton(parent, name, place, label);
    b.button.onClick.add(&owner, click);
    return b.object;
}

// A start button: the field names its holder, the button inside is the purchase's.
GameObject& startButton(GameObject& card, SubscriptionMenuManager& menu, const char* field, const char* label,
                        float y) {
    // The button fills this holder, so showing or hiding the holder takes the button with it. Both
    // start buttons run the same purchase handler; only the label and the holder's name differ.
    GameObject& holder = ui::makeElement(card, std::string(kOffer) + field, at(0.5f, 0.0f, 0, y, 600, 140));
    button(holder, menu, std::string(kOffer) + "OnClickSubscriptionButton", ui::Place::fill(), label,
           &SubscriptionMenuManager::OnClickSubscriptionButton);
    return holder;
}

}  // namespace

// Each panel is built only if the hub has it, so one may be missing without affecting the other.
// Call this once for a hub: a second call would add another set of elements to the same panels.
void buildSubscriptionMenus(MenuManager& hub) {
    if (hub.SubscriptionMenu) {
        GameObject& panel = *hub.SubscriptionMenu;
        // Added before the buttons, because each of them binds its click to this component.
        auto& menu = panel.addComponent<SubscriptionMenuManager>();
        GameObject& card =
            ui::makeElement(panel, std::string(kOffer) + "Card", at(0.5f, 0.5f, 0, 0, 900, 1300));
        ui::makeImage(card, std::string(kOffer) + "CardBackdrop", ui::Place::fill(), screenpalette::kPanel);
        ui::makeText(card, std::string(kOffer) + "Title", at(0.5f, 1.0f, 0, -90, 800, 90), "Go premium", 60);
        ui::makeText(card, std::string(kOffer) + "Bundle", at(0.5f, 1.0f, 0, -260, 800, 200),
                     "Every day: 7500 coins, 7500 diamonds, 20 fireballs\nA new look, no adverts", 38);
        // Three icons 240 apart are centred on the card: x runs -240, 0, 240. A fourth gift would
        // need a new start value to stay centred.
        float x = -240;
        for (const auto& [icon, colour] : kGifts) {
            ui::makeIcon(card, std::string(kOffer) + icon, icon, at(0.5f, 0.5f, x, 60, 150, 150), colour);
            x += 240;
        }
        // Starts empty; onEnable fills it with the store's product info. The field holds an object
        // rather than a text, hence the step through gameObject().
        menu.detailsText =
            &ui::makeText(card, std::string(kOffer) + "detailsText", at(0.5f, 0.0f, 0, 560, 700, 70), "", 40)
                 .gameObject();
        menu.startButton_FreeTrail =
            &startButton(card, menu, "startButton_FreeTrail", "Start free trial", 400);
        menu.startButton_Subscription =
            &startButton(card, menu, "startButton_Subscription", "Subscribe", 400);
        // Both start buttons occupy the same place, so one has to begin hidden. When no receipt is
        // found, onEnable leaves this choice alone and the trial is what the player sees.
        menu.startButton_Subscription->setActive(false);
        menu.privacyBtn =
            &button(card, menu, std::string(kOffer) + "privacyBtn", at(0.25f, 0.0f, 0, 230, 360, 90),
                    "Privacy", &SubscriptionMenuManager::OnClickPrivacyPolicyButton);
        menu.termsOfUseBtn =
            &button(card, menu, std::string(kOffer) + "termsOfUseBtn", at(0.75f, 0.0f, 0, 230, 360, 90),
                    "Terms of use", &SubscriptionMenuManager::OnClickTermConditionsButton);
        button(card, menu, std::string(kOffer) + "OnClickHereButton", at(0.25f, 0.0f, 0, 110, 360, 90),
               "Manage", &SubscriptionMenuManager::OnClickHereButton);
        button(card, menu, std::string(kOffer) + "OnClickRestoreButton", at(0.75f, 0.0f, 0, 110, 360, 90),
               "Restore", &SubscriptionMenuManager::OnClickRestoreButton);
        // Placed on the panel instead of the card, so it keeps to the panel's corner whatever the
        // card's size.
        menu.backButton =
            &button(panel, menu, std::string(kOffer) + "backButton", at(1.0f, 1.0f, -120, -120, 180, 100),
                    "Close", &SubscriptionMenuManager::OnClickCloseButton);
    }
    if (hub.SubscriptionRewardShowMenu) {
        GameObject& panel = *hub.SubscriptionRewardShowMenu;
        auto& reward = panel.addComponent<SubscriptionRewardShowMenu>();
        GameObject& card =
            ui::makeElement(panel, "SubscriptionRewardShowMenu.Card", at(0.5f, 0.5f, 0, 0, 800, 700));
        ui::makeImage(card, "SubscriptionRewardShowMenu.CardBackdrop", ui::Place::fill(),
                      screenpalette::kPanel);
        ui::makeText(card, "SubscriptionRewardShowMenu.Title", at(0.5f, 1.0f, 0, -80, 700, 80),
                     "Your daily bundle", 52);
        // Matched to kGifts by index, so order and length must agree: coins 7500, diamonds 7500,
        // fireballs 20. These are display texts only; the grant itself is made through the
        // purchaser.
        const char* kAmounts[] = {"7500", "7500", "20"};
        float x = -240;
        // An index is used because two arrays are walked together: i = 0 puts the coin and "7500"
        // at x = -240, i = 2 puts the fireball and "20" at x = 240.
        for (std::size_t i = 0; i < std::size(kGifts); ++i) {
            const auto& [icon, colour] = kGifts[i];
            const char* amount = kAmounts[i];
            ui::makeIcon(card, std::string("SubscriptionRewardShowMenu.") + icon, icon,
                         at(0.5f, 0.5f, x, 40, 120, 120), colour);
            // Shares the icon's x and sits 110 lower, at -70 against 40, so each amount reads as
            // the caption of its icon.
            ui::makeText(card, std::string("SubscriptionRewardShowMenu.") + icon + "Amount",
                         at(0.5f, 0.5f, x, -70, 200, 60), amount, 40);
            x += 240;
        }
        button(card, reward, "SubscriptionRewardShowMenu.OnClickContinueButton",
               at(0.5f, 0.0f, 0, 100, 400, 120), "Continue",
               &SubscriptionRewardShowMenu::OnClickContinueButton);
    }
}
