/*
 * Fills the customisation catalogue and lays the customisation screen over it. ensureCatalogue
 * stocks the item lists with pictures and prices; buildCustomisationScreen then makes the tabs,
 * type buttons and views, and writes the objects it makes back into the catalogue's fields and
 * items. The lists must therefore be stocked before the screen is built and keep their elements
 * afterwards, or the handles stored in them are lost. Catalogue clicks look up the live catalogue
 * when pressed and do nothing if there is none. LockingUnlocking and CoinsBaseEnableDisable run
 * once the items have their buttons.
 */
#include "menus/CustomisationScene.h"

#include <memory>
#include <string>

#include "menus/CustomiazationMenuScript.h"
#include "menus/CustomisationItemToBuy.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "platform/animation_clip.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace customisationscene {

namespace {

// Joins prefix and number without padding, so Kit and 7 give a texture named Kit7. itemButton
// reads this name back to make the button's sprite.
std::shared_ptr<platform::Texture> picture(const std::string& prefix, int i) {
    return std::make_shared<platform::Texture>(prefix + std::to_string(i));
}

// Pictures are named by their item number, from which the window draws the kit's colours and pattern, the
// face's skin and hair and the ball's panels.
void stock(CustomizationScript::Items& items, ItemKind kind, int count, const char* prefix) {
    items.clear();
    for (int i = 0; i < count; ++i) {
        CustomisationItem item;
        item.texture = picture(prefix, i);
        item.Price = priceOf(static_cast<int>(kind), i);
        items.push_back(std::move(item));
    }
}

using platform::GameObject;
namespace ui = platform::ui;
using ui::at;

constexpr const char* kCatalogue = "CustomizationScript.";
constexpr const char* kScreen = "CustomiazationMenuScript.";
// Eight cells of 124 take 992 of a view's 1040 width, leaving 24 free on each side.
constexpr int kColumns = 8;
constexpr float kCell = 124.0f;

// A button calling a catalogue operation on the one catalogue, whichever object carries it.
GameObject& catalogueButton(GameObject& parent, const std::string& name, const ui::Place& place,
                            std::string label, void (CustomizationScript::*click)(), bool shown = true) {
    auto b = ui::makeButton(parent, kCatalogue + name, place, std::move(label), shown);
    // Captures just the member pointer and asks for the catalogue at press time, so the button
    // stays usable if the catalogue is replaced.
    b.button.onClick.add(&b.button, [click] {
        if (CustomizationScript* looks = CustomizationScript::instance()) (looks->*click)();
    });
    return b.object;
}

GameObject& screenButton(GameObject& parent, const std::string& name, const ui::Place& place,
                         std::string label, void (CustomiazationMenuScript::*click)(), bool shown = true) {
    auto b = ui::makeButton(parent, kScreen + name, place, std::move(label), shown);
    b.button.onClick.add(&b.button, [click] {
        if (CustomiazationMenuScript* screen = CustomiazationMenuScript::instance()) (screen->*click)();
    });
    return b.object;
}

GameObject& view(GameObject& screen, CustomizationScript::ObjectRef& field, const std::string& name) {
    GameObject& v = ui::makePanel(screen, kCatalogue + name, at(0.5f, 0.0f, 0, 300, 1040, 580), false);
    ui::makeImage(v, kCatalogue + name + "Backdrop", ui::Place::fill(), screenpalette::kPanel);
    field = &v;
    return v;
}

// One item's button in a view, at the view's next cell, with its lock, advert and tick icons and price.
struct ItemButtons {
    ItemKind kind;
    const char* handler;
    void (CustomizationScript::*select)(int);
};

// Takes the place in the grid and the item number separately, because a view need not start at
// item 0: ball 20 sits in cell 0 of its view, but its button is named, labelled and clicked as 20.
void itemButton(GameObject& v, int cell, CustomisationItem& item, const ItemButtons& kind, int number) {
    // Columns are centred on the view: cell 0 lies at -434 and cell 7 at 434. Cell 9 is column 1
    // of row 1, so x is -310 and y is -194.
    const float x = -kCell * (kColumns - 1) * 0.5f + kCell * static_cast<float>(cell % kColumns);
    const float y = -70.0f - kCell * static_cast<float>(cell / kColumns);
    const std::string name = std::string(kCatalogue) + kind.handler + "." + std::to_string(number);
    auto b = ui::makeButton(v, name, at(0.5f, 1.0f, x, y, kCell - 14, kCell - 14), std::to_string(number));
    auto select = kind.select;
    b.button.onClick.add(&b.button, [select, number] {
        if (CustomizationScript* looks = CustomizationScript::instance()) (looks->*select)(number);
    });
    if (auto* image = b.object.getComponent<ui::Image>(); image && item.texture)
        image->setSprite(std::make_shared<ui::Sprite>(item.texture->name()));
    // item refers to the catalogue's own element, so these handles land in the catalogue; a copy
    // would lose them. An item has one set of handles, so a second button for the same item would
    // take them over from the first.
    item.button = &b.object;
    item.LockImage =
        &ui::makeIcon(b.object, name + ".LockImage", "Lock", at(0, 1, 28, -28, 44, 44)).gameObject();
    item.VideoImage =
        &ui::makeText(b.object, name + ".VideoImage", at(1, 1, -26, -20, 48, 34), "Ad", 26, false)
             .gameObject();
    item.TickImage = &ui::makeIcon(b.object, name + ".TickImage", "Star", at(1, 0, -26, 26, 40, 40),
                                   screenpalette::kGold, false)
                          .gameObject();
    item.priceText = &ui::makeText(b.object, name + ".priceText", at(0.5f, 0, 0, 16, 110, 30),
                                   std::to_string(item.Price), 22);
    item.priceText->setColor(screenpalette::kPanel);
    item.VideoImage->getComponent<ui::Text>()->setColor(screenpalette::kFire);
}

// Both ends of the range count, and a list shorter than to ends it early. cell is the caller's
// counter, so a second call goes on filling the same grid where the first stopped.
void fillView(GameObject& v, CustomizationScript::Items& items, const ItemButtons& kind, int from, int to,
              int& cell, int skip = -1) {
    // A skipped item uses up no cell: with 20 to 47 and 39 skipped, kit 38 goes to cell 18 and kit
    // 40 to cell 19. The default skip of -1 matches nothing, as the ranges start at 0 or above.
    for (int i = from; i <= to && i < static_cast<int>(items.size()); ++i)
        if (i != skip) itemButton(v, cell++, items[static_cast<std::size_t>(i)], kind, i);
}

}  // namespace

// Prices rise in a straight line with the zero-based item number: kit 0 costs 400 and kit 47 costs
// 5100, and face 5 costs 4000 for either gender. The item number is used as given, without a check
// against the list's size.
int priceOf(int kind, int item) {
    switch (static_cast<ItemKind>(kind)) {
        case ItemKind::body:
            return 400 + 100 * item;
        case ItemKind::skin:
        case ItemKind::femaleSkin:
            return 1500 + 500 * item;
        case ItemKind::football:
            return 300 + 100 * item;
        case ItemKind::emote:
            return 2000 + 250 * item;
        case ItemKind::headProps:
            return 800 + 100 * item;
    }
    // Reached for a kind number without a case. A new kind left out of the switch would be stocked
    // at price 0.
    return 0;
}

CustomizationScript& ensureCatalogue(platform::World& world, platform::GameObject* parent) {
    // An existing catalogue comes back as it is: it is not restocked, and parent is ignored.
    if (CustomizationScript* live = CustomizationScript::instance()) return *live;
    platform::GameObject& object =
        world.create("CustomizationScript", parent ? &parent->transform() : nullptr);
    if (!parent) world.dontDestroyOnLoad(object);
    auto& catalogue = object.addComponent<CustomizationScript>();
    stock(catalogue.Bodys, ItemKind::body, kKits, "Kit");
    stock(catalogue.Skins, ItemKind::skin, kFaces, "Face");
    stock(catalogue.FemaleSkin, ItemKind::femaleSkin, kFaces, "FemaleFace");
    stock(catalogue.Footballs, ItemKind::football, kBalls, "FootballPanels");
    stock(catalogue.Celebrations, ItemKind::emote, kCelebrations, "Celebration");
    // Needs the list stocked above, as it indexes its elements. The clip is what ChangeCelebration
    // puts in place of the animator's Celebrate clip.
    for (int i = 0; i < kCelebrations; ++i)
        catalogue.Celebrations[static_cast<std::size_t>(i)].animationClip =
            std::make_shared<platform::AnimationClip>("Celebration" + std::to_string(i), 2.0f);
    stock(catalogue.HeadProps, ItemKind::headProps, kHeadProps, "HeadProp");
    for (int i = 0; i < 3; ++i) {
        catalogue.GKSkinTextures.push_back(picture("Face", i));
        catalogue.GKBodyTextures.push_back(picture("KeeperKit", i));
        catalogue.GK_Female_SkinTextures.push_back(picture("FemaleFace", i));
        catalogue.GK_HalloweenSkinTextures.push_back(picture("WinterFace", i));
        catalogue.GK_HalloweenBodyTextures.push_back(picture("WinterKeeperKit", i));
        catalogue.GK_Female_HalloweenSkinTextures.push_back(picture("WinterFemaleFace", i));
    }
    // Follows the stocking of FemaleSkin, whose size it takes: one empty entry for each female
    // face. showFaceOf replaces the list with the menu character's own hairs.
    catalogue.femaleHairs.assign(catalogue.FemaleSkin.size(), {});
    return catalogue;
}

void buildCustomisationScreen(MenuManager& hub, CustomizationScript& looks, GameObject& screen) {
    auto& menu = screen.addComponent<CustomiazationMenuScript>();

    // The category tabs along the top, each with its highlight; dots 2 to 4 on balls, celebrations, props.
    struct Tab {
        const char* name;
        const char* label;
        void (CustomizationScript::*press)();
    };
    const Tab tabs[] = {{"onFacePressed", "Face", &CustomizationScript::onFacePressed},
                        {"onBodyPressed", "Kit", &CustomizationScript::onBodyPressed},
                        {"onFootballPressed", "Ball", &CustomizationScript::onFootballPressed},
                        {"onEmotePressed", "Dance", &CustomizationScript::onEmotePressed},
                        {"onHeadPropsPressed", "Hat", &CustomizationScript::onHeadPropsPressed}};
    // Five slots keep the index equal to the tab's; slots 0 and 1 stay empty because the first two
    // tabs get no dot.
    menu.NotificationsIcon.resize(5);
    for (int i = 0; i < 5; ++i) {
        GameObject& tab =
            catalogueButton(screen, tabs[i].name, at(0.5f, 0.0f, -420.0f + 210.0f * i, 1330, 190, 100),
                            tabs[i].label, tabs[i].press);
        if (i >= 2)
            menu.NotificationsIcon[static_cast<std::size_t>(i)] =
                &ui::makeImage(tab, std::string(kScreen) + "NotificationsIcon." + std::to_string(i),
                               at(1, 1, -12, -12, 26, 26), screenpalette::kFire, false)
                     .gameObject();
    }
    // Nine highlights stand at half the tab spacing, 105 against 210, so number 2 at -210 lies
    // under the Kit tab and number 3 at -105 falls between Kit and Ball.
    for (int i = 0; i < 9; ++i)
        looks.categoriesSelectedBase.emplace_back(
            &ui::makeImage(screen, std::string(kCatalogue) + "categoriesSelectedBase." + std::to_string(i),
                           at(0.5f, 0.0f, -420.0f + 105.0f * i, 1265, 90, 10), screenpalette::kGold, false)
                 .gameObject());

    // The type buttons of kits, balls and faces: the views the table gives each number.
    struct Types {
        CustomizationScript::ObjectRef* group;
        const char* name;
        std::vector<std::pair<int, const char*>> views;
    };
    const Types types[] = {
        {&looks.kitTypesButtons, "kitTypesButtons", {{1, "Club"}, {4, "Nations"}, {6, "Winter"}}},
        {&looks.ballTypesButtons,
         "ballTypesButtons",
         {{2, "Classic"}, {5, "Premium"}, {10, "Special"}, {7, "Winter"}}},
        {&looks.skinTypesButtons, "skinTypesButtons", {{0, "Faces"}, {8, "Winter"}}}};
    for (const Types& t : types) {
        GameObject& group = ui::makeElement(screen, kCatalogue + std::string(t.name),
                                            at(0.5f, 0.0f, 0, 1200, 1000, 90), false);
        *t.group = &group;
        for (std::size_t i = 0; i < t.views.size(); ++i) {
            // Copied out so that the click holds the number itself; the types table is gone by the
            // time the button is pressed.
            const int n = t.views[i].first;
            auto b = ui::makeButton(group, std::string(kCatalogue) + "Customize." + std::to_string(n),
                                    at(0.5f, 0.5f, -330.0f + 220.0f * static_cast<float>(i), 0, 200, 80),
                                    t.views[i].second);
            b.button.onClick.add(&b.button, [n] {
                if (CustomizationScript* c = CustomizationScript::instance()) c->Customize(n);
            });
        }
    }

    // The views and their items.
    const ItemButtons kits{ItemKind::body, "BodySelected", &CustomizationScript::BodySelected};
    const ItemButtons faces{ItemKind::skin, "FaceSelected", &CustomizationScript::FaceSelected};
    const ItemButtons femaleFaces{ItemKind::femaleSkin, "FemaleFaceSelected",
                                  &CustomizationScript::FemaleFaceSelected};
    const ItemButtons balls{ItemKind::football, "FootballSelected", &CustomizationScript::FootballSelected};
    const ItemButtons dances{ItemKind::emote, "CelebrationSelected",
                             &CustomizationScript::CelebrationSelected};
    const ItemButtons props{ItemKind::headProps, "HeadPropsSelected",
                            &CustomizationScript::HeadPropsSelected};
    // Shared by the views and set back to 0 before a new one. Left at 20 after the first kits, it
    // would start the next view in its third row, fifth column.
    int cell = 0;
    fillView(view(screen, looks.BodyScrollView, "BodyScrollView"), looks.Bodys, kits, 0, 19, cell);
    GameObject& nations = view(screen, looks.NationalKitsScrollView, "NationalKitsScrollView");
    cell = 0;
    // Kit 39 is left out because it goes into the next view, which leaves 27 buttons here.
    fillView(nations, looks.Bodys, kits, 20, kKits - 1, cell, 39);
    cell = 0;
    fillView(view(screen, looks.HalloweenKitsScrollView, "HalloweenKitsScrollView"), looks.Bodys, kits, 39,
             39, cell);
    cell = 0;
    fillView(view(screen, looks.FaceScrollView, "FaceScrollView"), looks.Skins, faces, 0, kFaces - 1, cell);
    cell = 0;
    fillView(view(screen, looks.FemaleFaceScrollView, "FemaleFaceScrollView"), looks.FemaleSkin, femaleFaces,
             0, kFaces - 1, cell);
    view(screen, looks.HalloweenMaleSkinScrollView, "HalloweenMaleSkinScrollView");
    view(screen, looks.HalloweenFemaleMaleSkinScrollView, "HalloweenFemaleMaleSkinScrollView");
    GameObject& classic = view(screen, looks.FootballScrollView, "FootballScrollView");
    cell = 0;
    fillView(classic, looks.Footballs, balls, 0, 19, cell);
    // No reset of cell here: these balls continue the classic grid, ball 53 in cell 20 and, with
    // 56 skipped, ball 57 in cell 23. Together the four ball views place each of the 64 balls
    // once.
    fillView(classic, looks.Footballs, balls, 53, kBalls - 1, cell, 56);
    cell = 0;
    fillView(view(screen, looks.PremiumFootballScrollView, "PremiumFootballScrollView"), looks.Footballs,
             balls, 20, 37, cell);
    cell = 0;
    fillView(view(screen, looks.SpecialFootballScrollView, "SpecialFootballScrollView"), looks.Footballs,
             balls, 38, 52, cell);
    cell = 0;
    fillView(view(screen, looks.HalloweenFootballScrollView, "HalloweenFootballScrollView"), looks.Footballs,
             balls, 56, 56, cell);
    cell = 0;
    fillView(view(screen, looks.EmoteScrollView, "EmoteScrollView"), looks.Celebrations, dances, 0,
             kCelebrations - 1, cell);
    GameObject& hats = view(screen, looks.HeadPropsScrollView, "HeadPropsScrollView");
    // Made by hand in cell 0's place, because -1 stands for no prop and has no catalogue item to
    // carry a lock, tick or price.
    auto none =
        ui::makeButton(hats, std::string(kCatalogue) + "HeadPropsSelected.-1",
                       at(0.5f, 1.0f, -kCell * (kColumns - 1) * 0.5f, -70, kCell - 14, kCell - 14), "None");
    none.button.onClick.add(&none.button, [] {
        if (CustomizationScript* c = CustomizationScript::instance()) c->HeadPropsSelected(-1);
    });
    // Cell 0 belongs to the None button, so prop 0 starts in cell 1 and prop 7 opens the second
    // row.
    cell = 1;
    fillView(hats, looks.HeadProps, props, 0, kHeadProps - 1, cell);
    looks.NameSet();

    // Buying and the advert unlock act on the item last tapped; the shared price label shows its price.
    looks.buyButton = &catalogueButton(screen, "BuyButtonClicked", at(0.5f, 0, -380, 660, 240, 90), "Buy",
                                       &CustomizationScript::BuyButtonClicked, false);
    looks.WatchButton =
        &screenButton(screen, "OnClickGetCustomizationRewardAdButton", at(0.5f, 0, 380, 660, 240, 90),
                      "Watch", &CustomiazationMenuScript::OnClickGetCustomizationRewardAdButton, false);
    looks.priceText =
        &ui::makeText(screen, std::string(kCatalogue) + "priceText", at(0.5f, 0, -380, 760, 240, 60), "", 40);
    menu.videoBtnImage = looks.WatchButton->getComponent<ui::Image>();
    menu.videoBtnSP = std::make_shared<ui::Sprite>("Video");
    menu.genderChangeButton =
        &catalogueButton(screen, "PlayerGenderSelection", at(1, 1, -120, -240, 200, 100), "Switch",
                         &CustomizationScript::PlayerGenderSelection);
    menu.BackButton = &screenButton(screen, "BackButtonPressed", at(0, 1, 110, -240, 180, 100), "Back",
                                    &CustomiazationMenuScript::BackButtonPressed, false);
    menu.backHandPointer = &ui::makeIcon(screen, std::string(kScreen) + "backHandPointer", "Pin",
                                         at(0, 1, 220, -240, 70, 70), screenpalette::kGold, false)
                                .gameObject();
    screenButton(screen, "OnClickGiveFreeCoinsReward", at(1, 1, -120, -360, 200, 100), "+500",
                 &CustomiazationMenuScript::OnClickGiveFreeCoinsReward);
    // Takes the handles the two fields hold now, so both views must have been made before this.
    menu.winterObjects = {looks.HalloweenKitsScrollView, looks.HalloweenFootballScrollView};

    // Input blockers over the screen while the character slides.
    auto blocker = [&](const char* name, const ui::Place& place) -> GameObject* {
        GameObject& b =
            ui::makeImage(screen, std::string(kCatalogue) + name, place, {0, 0, 0, 0}, false).gameObject();
        return &b;
    };
    looks.clickBlocker = blocker("clickBlocker", ui::Place::fill());
    // The offsets are half the heights, so this blocker and the next rest on the bottom edge. This
    // one reaches up to 860 and takes in the views, the price and the Buy and Watch buttons; the
    // next covers the lowest 160.
    looks.clickBlockerForBottom = blocker("clickBlockerForBottom", at(0.5f, 0, 0, 430, 1080, 860));
    looks._2ndclickBlockerForBottom = blocker("_2ndclickBlockerForBottom", at(0.5f, 0, 0, 80, 1080, 160));

    // Comes after the views are filled, since an item has no button, lock or price label before
    // itemButton has run.
    for (ItemKind kind : kItemKinds) {
        looks.LockingUnlocking(kind);
        looks.CoinsBaseEnableDisable(kind);
    }
    if (hub.CustomisationItemBuyMenu) buildItemOffer(*hub.CustomisationItemBuyMenu);
    // The seasonal pop-up leads into the screen.
    if (hub.halloweenWelcomPopUp) {
        // Added before the button because the click is bound to this very component, not looked up
        // at the press.
        auto& seasonal = hub.halloweenWelcomPopUp->addComponent<HalloweenMenu>();
        auto b = ui::makeButton(*hub.halloweenWelcomPopUp, "HalloweenMenu.OnClickCloseMenu",
                                at(0.5f, 0.5f, 0, -300, 300, 100), "Dress up");
        b.button.onClick.add(&seasonal, &HalloweenMenu::OnClickCloseMenu);
    }
}

}  // namespace customisationscene
