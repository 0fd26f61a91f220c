/*
 * Creates the shop and the two currency dialogs in code, attaches the scripts that run them, and
 * gives those scripts references to the buttons and texts they change later. build() starts from
 * the hub's panels and works on those that exist. In shopPanel the scripts are added first,
 * because the helpers after it bind clicks to them and fill their fields. Clicks hold their script
 * by reference, which works because script and buttons live on the same panel. Positions inside
 * the scrolled content are measured down from its top edge, so their y values are negative.
 */
#include "menus/ShopScreens.h"

#include <array>
#include <string>
#include <utility>

#include "data/Screens.h"
#include "menus/AlertDialogs.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "menus/ShopScript.h"
#include "platform/gameobject.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace ui = platform::ui;
using platform::GameObject;
using screenpalette::kDiamond;
using screenpalette::kEnergy;
using screenpalette::kFire;
using screenpalette::kGold;
using screenpalette::kPanel;
using ui::at;

namespace {

// The content's height: its bottom sits at the shop's opening height, its top just under the top bar.
constexpr float kContentHeight = 2728.0f;
// The packs stand right of the header's counters, which the shop shows at the screen's left.
constexpr float kPackColumn = 205.0f;
// Centre of the first of four columns, chosen so that the row as a whole is centred on x = 110:
// 110 - 1.5 * 205 = -197.5, and the others follow at 7.5, 212.5 and 417.5.
constexpr float kPackColumn0 = 110.0f - 1.5f * kPackColumn;
// In diamonds. The energy button's label and its click both use this constant, so the price shown
// is the price asked.
constexpr int kEnergyPrice = 20;
constexpr std::array<std::pair<int, int>, 2> kFirePacks = {{{30, 3}, {80, 10}}};  // diamonds, fireballs
// The labels the store's prices go into, under the packs they price, with the shop's own prices until then.
constexpr std::array<std::pair<int, const char*>, 5> kDiamondPriceLabels = {
    {{2, "$4.99"}, {3, "$9.99"}, {4, "$14.99"}, {5, "$19.99"}, {6, "$49.99"}}};
// As in the diamond table, the first number is an index into ShopScript::kCredits, so these two
// belong to the 9000 and 35000 coin packs. Reordering kCredits means renumbering both tables.
constexpr std::array<std::pair<int, const char*>, 2> kCoinPriceLabels = {{{9, "$4.99"}, {10, "$9.99"}}};

// The click is stored in the button and runs long after the builder has returned, so it may refer
// to the script but not to a builder's local variables.
template <class Click>
ui::ButtonWithLabel button(GameObject& parent, const std::string& name, const ui::Place& place,
                           std::string label, Click click, bool shown = true) {
    auto b = ui::makeButton(parent, name, place, std::move(label), shown);
    b.button.onClick.addListener(std::move(click));
    return b;
}

// A small caption at the bottom of a button, in the button label's colour.
platform::ui::Text& caption(GameObject& button, const std::string& name, const char* words) {
    ui::Text& text = ui::makeText(button, name, at(0.5f, 0, 0, 24, 220, 40), words, 28);
    text.setColor(platform::colors::black);
    return text;
}

// y is the distance from the content's top edge, negative downwards; each section's buttons are
// placed by hand below its heading.
void heading(GameObject& content, const std::string& name, float y, const char* words) {
    ui::makeText(content, "ShopScript." + name, at(0.5f, 1, 0, y, 900, 80), words, 48);
}

// List position and pack index differ: DiamondsOfferText.0 goes on pack 2 and CoinsOfferText.0 on
// pack 9. The lists are filled in table order, and packs 0, 1, 7 and 8 get no price caption. Each
// pack named in the tables must already be made, since its pointer is followed without a check.
void priceLabels(ShopMenuScript& prices, const std::array<GameObject*, 11>& packs) {
    auto add = [&](auto& list, const char* field, int n, int pack, const char* price) {
        list.push_back(&caption(*packs[static_cast<std::size_t>(pack)],
                                std::string("ShopMenuScript.") + field + "." + std::to_string(n), price));
    };
    for (std::size_t n = 0; n < kDiamondPriceLabels.size(); ++n)
        add(prices.DiamondsOfferText, "DiamondsOfferText", static_cast<int>(n), kDiamondPriceLabels[n].first,
            kDiamondPriceLabels[n].second);
    for (std::size_t n = 0; n < kCoinPriceLabels.size(); ++n)
        add(prices.CoinsOfferText, "CoinsOfferText", static_cast<int>(n), kCoinPriceLabels[n].first,
            kCoinPriceLabels[n].second);
}

// One button for each entry of kCredits, whose index is also the number passed to onPurchase. The
// label takes its amount from the same entry, so what a pack shows and what it credits stay in
// step.
void packs(ShopScript& shop, ShopMenuScript& prices, GameObject& content) {
    heading(content, "DiamondsTitle", -40, "Diamonds");
    heading(content, "CoinsTitle", -480, "Coins");
    std::array<GameObject*, 11> made{};
    for (int i = 0; i < static_cast<int>(ShopScript::kCredits.size()); ++i) {
        const ShopScript::Credit& c = ShopScript::kCredits[static_cast<std::size_t>(i)];
        // Diamonds fill rows of four and coins start again at column 0. Pack 5 gets column 1 of
        // the second row, x = 7.5 and y = -350; pack 7, the first coin pack, gets 7 - 6 - 1 = 0,
        // and pack 10 gets column 3.
        const int column = c.diamonds ? i % 4 : i - ShopScript::kLastDiamondPack - 1;
        const float y = c.diamonds ? (i < 4 ? -170.0f : -350.0f) : -610.0f;
        // i is captured by value because the loop variable is gone by the time of the tap.
        auto b = button(content, "ShopScript.onPurchase." + std::to_string(i),
                        at(0.5f, 1, kPackColumn0 + kPackColumn * static_cast<float>(column), y, 195, 170),
                        std::to_string(c.amount) + (c.diamonds ? " Diamonds" : " Coins"),
                        [&shop, i] { shop.onPurchase(i); });
        b.label.setFontSize(30);
        ui::makeIcon(b.object, "ShopScript.onPurchase." + std::to_string(i) + "Icon",
                     c.diamonds ? "Diamond" : "Coin", at(0.5f, 1, 0, -30, 44, 44),
                     c.diamonds ? kDiamond : kGold);
        // object is a reference to the button's game object, so the pointer stays good after b
        // goes out of scope.
        made[static_cast<std::size_t>(i)] = &b.object;
    }
    // Comes after the loop because the captions are made as children of the finished buttons.
    priceLabels(prices, made);
}

// "+10 Energy: 20": the amount, what it is and its price in diamonds.
std::string offer(int amount, const char* what, int price) {
    std::string text = "+";
    text += std::to_string(amount);
    text += what;
    text += std::to_string(price);
    return text;
}

// The three buttons share a row at x = -300, 0 and 300. Energy binds its click here, while the
// fireball buttons are only stored in the shop's fields for ShopScript::start to bind; adding a
// click here as well would buy twice on one tap.
void currencyBuys(ShopScript& shop, GameObject& content) {
    heading(content, "BuyTitle", -740, "Energy and fireballs");
    const auto place = [](float x) { return at(0.5f, 1, x, -860, 280, 150); };
    shop.energyButton = &button(content, "ShopScript.energyButton", place(-300),
                                offer(ShopScript::kEnergyPerRecharge, " Energy: ", kEnergyPrice),
                                [&shop] { shop.onRechargeEnergyPressed(kEnergyPrice); })
                             .object;
    ui::makeIcon(*shop.energyButton, "ShopScript.energyButtonIcon", "Energy", at(0.5f, 1, 0, -30, 44, 44),
                 kEnergy);
    // The fireball clicks read these fields at the time of the tap. They come from the same table
    // as the labels, so "+3 Fire: 30" asks for 30 diamonds and 3 fireballs, and "+10 Fire: 80" for
    // 80 and 10.
    shop.SecondFireBuyprice = kFirePacks[0].first;
    shop.SecondFireBuyamount = kFirePacks[0].second;
    shop.ThirdFireBuyprice = kFirePacks[1].first;
    shop.ThirdFireBuyamount = kFirePacks[1].second;
    // Pairs each object name with the field that receives the button, in the order of kFirePacks,
    // so index n means the same pack in both.
    const std::pair<const char*, ShopScript::ButtonRef*> fire[] = {
        {"SecondFireBuyButton", &shop.SecondFireBuyButton}, {"ThirdFireBuyButton", &shop.ThirdFireBuyButton}};
    for (std::size_t n = 0; n < 2; ++n) {
        const std::string name = std::string("ShopScript.") + fire[n].first;
        // The shop's start gives these their clicks.
        auto b = ui::makeButton(content, name, place(static_cast<float>(n) * 300.0f),
                                offer(kFirePacks[n].second, " Fire: ", kFirePacks[n].first));
        ui::makeIcon(b.object, name + "Icon", "Fireball", at(0.5f, 1, 0, -30, 44, 44), kFire);
        *fire[n].second = &b.button;
    }
}

// The amounts in these labels are plain text that repeats what ShopScript's give functions add: 1
// fireball, 500 and 1200 coins, 25 and 100 diamonds. A change to one needs the same change in the
// other.
void advertOffers(ShopScript& shop, GameObject& content) {
    heading(content, "FreeTitle", -990, "Free for an advert");
    struct Offer {
        const char* name;
        void (ShopScript::*click)();
        float x, y;
        const char* label;
    };
    const Offer offers[] = {
        {"onClickFireRewardAd", &ShopScript::onClickFireRewardAd, -300, -1110, "+1 Fire"},
        {"OnClickCoinsRewardAd1", &ShopScript::OnClickCoinsRewardAd1, 0, -1110, "+500 Coins"},
        {"OnClickDiamondRewardAd1", &ShopScript::OnClickDiamondRewardAd1, 300, -1110, "+25 Diamonds"},
        {"OnClickCoinsRewardAd2", &ShopScript::OnClickCoinsRewardAd2, -150, -1280, "+1200 Coins"},
        {"OnClickDiamondsRewardAd2", &ShopScript::OnClickDiamondsRewardAd2, 150, -1280, "+100 Diamonds"}};
    std::array<GameObject*, 5> made{};
    for (std::size_t n = 0; n < std::size(offers); ++n) {
        const Offer& o = offers[n];
        // The member pointer is copied into the click because the offers table is local and ends
        // with this function.
        made[n] = &button(content, std::string("ShopScript.") + o.name, at(0.5f, 1, o.x, o.y, 280, 150),
                          o.label, [&shop, click = o.click] { (shop.*click)(); })
                       .object;
    }
    // Entries 3 and 4 are the two offers that pay on every second advert, so the order of the
    // table matters here. The shop writes the stored counts over "0 / 2" when it is enabled.
    shop.coinAdText = &caption(*made[3], "ShopScript.coinAdText", "0 / 2");
    shop.diamondAdText = &caption(*made[4], "ShopScript.diamondAdText", "0 / 2");
}

void shopPanel(MenuManager& hub, GameObject& panel) {
    auto& shop = panel.addComponent<ShopScript>();
    auto& prices = panel.addComponent<ShopMenuScript>();
    shop.ShopMenu = &panel;
    // Taken from the hub as it stands now, so the hub's own field has to be set before build()
    // runs.
    shop.SubscriptionMenu = hub.SubscriptionMenu;

    GameObject& view = ui::makeElement(panel, "ShopScript.scroll", at(0.5f, 0.5f, 0, -100, 1080, 1720));
    auto& scroll = view.addComponent<ui::ScrollView>();
    scroll.horizontal = false;
    scroll.vertical = true;
    GameObject& content =
        ui::makeElement(view, "ShopScript.contentShop", at(0.5f, 1, 0, 0, 1080, kContentHeight));
    auto* rect = content.getComponent<ui::RectTransform>();
    // With the pivot on the bottom edge, the height that ResetContentPos sets is that of the
    // content's bottom. Unscaled, a bottom at -1108 and a height of 2728 put the top at 1620;
    // another pivot would open the shop scrolled to the wrong place.
    rect->setPivot({0.5f, 0.0f});
    scroll.content = rect;
    shop.contentShop = &content;

    packs(shop, prices, content);
    currencyBuys(shop, content);
    advertOffers(shop, content);
    shop.RestoreButton =
        &button(content, "ShopScript.RestoreButton", at(0.5f, 1, -150, -1440, 280, 120), "Restore", [&shop] {
             shop.OnClickRestorePurchases();
         }).object;
    shop.SubscriptionButton =
        &button(content, "ShopScript.SubscriptionButton", at(0.5f, 1, 150, -1440, 280, 120), "Subscribe",
                [&shop] { shop.ShowSubscriptionMenu(); })
             .object;
    // A child of the panel and not of the content, so it stays put while the packs scroll. It
    // starts hidden, and ShopScript::onEnable shows it when the shop is opened during play.
    shop.backButton = &button(
                           panel, "ShopScript.backButton", at(0, 1, 100, -200, 140, 110), "<",
                           [&shop] { shop.BackButtonPressed(); }, false)
                           .object;
}

// prefix must end with its dot, since the part names are appended directly, as in
// "AlertDialogManager.Box". The title is moved 40 to the left to leave room for the X in the top
// right corner.
GameObject& dialogBox(GameObject& dialog, const std::string& prefix, const char* title) {
    GameObject& box =
        ui::makeImage(dialog, prefix + "Box", at(0.5f, 0.5f, 0, 0, 820, 760), kPanel).gameObject();
    ui::makeText(box, prefix + "Title", at(0.5f, 1, -40, -90, 620, 90), title, 46);
    return box;
}

// click is a pointer to a member function of Dialog that takes no arguments. Callers pass y in
// steps of 140, which leaves a gap of 20 between buttons 120 high.
template <class Dialog, class Click>
ui::ButtonWithLabel dialogButton(GameObject& box, Dialog& dialog, const std::string& name, float y,
                                 const char* label, Click click) {
    return button(box, name, at(0.5f, 0.5f, 0, y, 520, 120), label, [&dialog, click] { (dialog.*click)(); });
}

// Only the shop and close buttons are kept in the dialog's fields; the other two are reached
// through their clicks alone. The close button is made with button() because it is small and sits
// in a corner, not in the column.
void coinsDialog(GameObject& panel) {
    auto& dialog = panel.addComponent<AlertDialogManager>();
    GameObject& box = dialogBox(panel, "AlertDialogManager.", "Not enough coins");
    dialogButton(box, dialog, "AlertDialogManager.watchAdClicked", 120, "Watch an advert: +100",
                 &AlertDialogManager::watchAdClicked);
    dialogButton(box, dialog, "AlertDialogManager.GiveCoinsOnRewardAd", -20, "Free coins: +100",
                 &AlertDialogManager::GiveCoinsOnRewardAd);
    dialog.GoToShopButton = &dialogButton(box, dialog, "AlertDialogManager.GoToShopButton", -160, "Shop",
                                          &AlertDialogManager::GotoShopClicked)
                                 .button;
    dialog.backButton =
        &button(box, "AlertDialogManager.backButton", at(1, 1, -70, -70, 100, 100), "X", [&dialog] {
             dialog.ClickCloseButton();
         }).button;
}

// Laid out like the coins dialog, but here it is the advert button that the dialog keeps a
// reference to, along with the close button.
void diamondsDialog(GameObject& panel) {
    auto& dialog = panel.addComponent<AlertDialogueDiamonds>();
    GameObject& box = dialogBox(panel, "AlertDialogueDiamonds.", "Not enough diamonds");
    dialog.watchAdButton = &dialogButton(box, dialog, "AlertDialogueDiamonds.watchAdButton", 120,
                                         "Watch an advert: +25", &AlertDialogueDiamonds::watchAdClicked)
                                .button;
    dialogButton(box, dialog, "AlertDialogueDiamonds.GiveDiamondsOnRewardAd", -20, "Free diamonds: +25",
                 &AlertDialogueDiamonds::GiveDiamondsOnRewardAd);
    dialogButton(box, dialog, "AlertDialogueDiamonds.GotoShopClicked", -160, "Shop",
                 &AlertDialogueDiamonds::GotoShopClicked);
    dialog.backButton =
        &button(box, "AlertDialogueDiamonds.backButton", at(1, 1, -70, -70, 100, 100), "X", [&dialog] {
             dialog.ClickCloseButton();
         }).button;
}

}  // namespace

namespace shopscreens {

// The list's size is tested before it is indexed, so a hub with too few panels, or an empty entry,
// simply gets no shop. The three parts don't depend on one another, and a missing one doesn't stop
// the rest.
void build(MenuManager& hub) {
    if (GameObject* shop =
            hub.MainPanels.size() > screens::Shop ? hub.MainPanels[screens::Shop].get() : nullptr)
        shopPanel(hub, *shop);
    if (hub.AlertDialogMenu) coinsDialog(*hub.AlertDialogMenu);
    if (hub.AlertDialogueDiamonds) diamondsDialog(*hub.AlertDialogueDiamonds);
}

}  // namespace shopscreens
