// The hub's reward screens: the practice end menu, the reward kick's offer and result menus and the chest
// room; and the gameplay scene's reward key. Objects without a name of their own are named after their
// class and field ("ChestRoomMenumanager.BoxArray.3"), or class and handler without a field.
#include <memory>
#include <string>

#include "kick/GameplaySceneTargets.h"
#include "levelend/ChestRoomMenumanager.h"
#include "levelend/LevelEndScene.h"
#include "levelend/PracticeModeEndMenu.h"
#include "levelend/RewardKickEndMenuHudHandler.h"
#include "levelend/RewardOnGameStartMenu.h"
#include "levelend/RewardShotEndMenu.h"
#include "levelend/RewardkeyController.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/gameobject.h"
#include "platform/legacy_animation.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;
using platform::World;

namespace levelendscene {

namespace {

using screenpalette::kDiamond;
using screenpalette::kDim;
using screenpalette::kEnergy;
using screenpalette::kFire;
using screenpalette::kGold;
using screenpalette::kPanel;
// The chest room is laid out as two rows of three, and this count is tied to that: a seventh box,
// index 6, would get the same column and row as index 3 and lie on top of it.
constexpr int kChestBoxes = 6;

using ui::at;

// The prefix goes on each hub panel and on its backdrop, card and title, so the backdrop of
// "ChestBoxMenu" is called "MenuManager.ChestBoxMenuBackdrop".
std::string hubField(const std::string& name) {
    return "MenuManager." + name;
}

// A full-screen hub panel named after its field, hidden, over a dimmed backdrop with a framed card.
GameObject& hubScreen(GameObject& root, const std::string& field, const std::string& title) {
    GameObject& panel = ui::makePanel(root, hubField(field), ui::Place::fill(), false);
    ui::makeImage(panel, hubField(field) + "Backdrop", ui::Place::fill(), kDim);
    ui::makeImage(panel, hubField(field) + "Card", at(0.5f, 0.5f, 0, 0, 960, 1400), kPanel);
    ui::makeText(panel, hubField(field) + "Title", at(0.5f, 0.5f, 0, 600, 900, 120), title, 72);
    return panel;
}

// Owner is deduced from both the object and the handler, and the two must agree. A handler
// inherited from a base class would therefore not compile unless the call names Owner itself.
template <class Owner>
ui::ButtonWithLabel button(GameObject& parent, const std::string& name, const ui::Place& place,
                           std::string label, Owner* owner, void (Owner::*click)(), bool shown = true) {
    auto b = ui::makeButton(parent, name, place, std::move(label), shown);
    // The handler is attached whether or not the button starts visible, so a menu that reveals a
    // hidden button later has nothing left to wire.
    b.button.onClick.add(owner, click);
    return b;
}

// A coin, diamond, energy or fire section: its icon and the balance the flight lands on.
GameObject& balance(GameObject& parent, const std::string& name, const std::string& icon,
                    const ui::Place& place, Color color, platform::Ref<ui::Text>* text = nullptr) {
    // One call fills two fields: the bar is returned and the label is handed out through text. The
    // two may belong to different components, as they do in rewardKickEnd.
    GameObject& bar = ui::makeElement(parent, name, place);
    ui::makeIcon(bar, name + "Icon", icon, at(0, 0.5f, 30, 0, 56, 56), color);
    ui::Text& label = ui::makeText(bar, name + "Text", at(0, 0.5f, 140, 0, 160, 60), "0", 40);
    // With a null text the label is still made and keeps its "0"; the caller just gets no
    // reference to it.
    if (text) *text = &label;
    return bar;
}

// Each call makes a new controller, so the chest boxes do not share one and a change to the states
// of one box leaves the others alone.
std::shared_ptr<platform::AnimatorController> chestBoxController() {
    auto c = std::make_shared<platform::AnimatorController>("ChestBox");
    c->addState("ChestBoxAnim3", 1.0f, true);  // scale up and down, inviting a press
    c->addState("ChestBoxAnim", 0.5f);         // opening
    c->addState("ChestBoxAnim2", 1.0f, true);  // idle
    return c;
}

void withClip(GameObject& object, const char* clip, float seconds) {
    auto& animation = object.addComponent<platform::LegacyAnimation>();
    animation.addClip(std::make_shared<platform::AnimationClip>(clip, seconds));
    // A key or a prize must wait for an explicit play; otherwise the clip could run as soon as its
    // object becomes active.
    animation.setPlayAutomatically(false);
}

// The menu component sits on the panel it controls, and this function fills its fields with the
// objects it makes. As built, the panel shows three empty star places and a score of 0; the stars
// and both buttons stay hidden until something turns them on.
void practiceEndMenu(MenuManager& hub, GameObject& root) {
    GameObject& panel = hubScreen(root, "practiceModeEndMenu", "Practice");
    auto& menu = panel.addComponent<PracticeModeEndMenu>();
    ui::makeText(panel, "PracticeModeEndMenu.ScoreCaption", at(0.5f, 0.5f, 0, 180, 500, 60), "Score", 40);
    // This is the score in the middle of the card. CoinsTxt, filled further down through
    // balance(), is the separate balance in the corner.
    menu.coins = &ui::makeText(panel, "PracticeModeEndMenu.coins", at(0.5f, 0.5f, 60, 90, 300, 100), "0", 72);
    menu.coinImage =
        &ui::makeIcon(panel, "PracticeModeEndMenu.coinImage", "Coin", at(0.5f, 0.5f, -120, 90, 90, 90), kGold)
             .gameObject();
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -220, 0 and 220 for i = 0, 1 and 2.
        const ui::Place place = at(0.5f, 0.5f, -220.0f + 220.0f * static_cast<float>(i), 380, 170, 170);
        // The empty slot is made first and not kept in a field, because it does not change. Star i
        // has the same place, so showing it covers slot i and hiding it uncovers the slot again.
        ui::makeIcon(panel, "PracticeModeEndMenu.StarSlot." + std::to_string(i), "StarEmpty", place);
        menu.StarsImage.emplace_back(&ui::makeIcon(panel,
                                                   "PracticeModeEndMenu.StarsImage." + std::to_string(i),
                                                   "Star", place, kGold, false)
                                          .gameObject());
    }
    menu.coinBar = &balance(panel, "PracticeModeEndMenu.coinBar", "Coin", at(0, 1, 200, -260, 300, 80), kGold,
                            &menu.CoinsTxt);
    // Taking an address from the returned temporary works because the members of ButtonWithLabel
    // are references: the field ends up pointing at the real object, not into the temporary.
    menu.continueButton =
        &button(panel, "PracticeModeEndMenu.continueButton", at(0.5f, 0.5f, 0, -250, 420, 130), "Play again",
                &menu, &PracticeModeEndMenu::RestartPracticeMode, false)
             .object;
    menu.mainmenuButton =
        &button(panel, "PracticeModeEndMenu.mainmenuButton", at(0.5f, 0.5f, 0, -420, 420, 130), "Main menu",
                &menu, &PracticeModeEndMenu::BackToMainMenu, false)
             .object;
    hub.practiceModeEndMenu = &panel;
}

void rewardKickOffer(MenuManager& hub, GameObject& root) {
    GameObject& panel = hubScreen(root, "RewardKick_Start_Menu", "Reward kick");
    auto& offer = panel.addComponent<RewardOnGameStartMenu>();
    // Called once at build time, while the panel is still hidden, so it does not depend on the
    // player opening the offer first.
    offer.followRewardKickCooldown();
    ui::makeText(panel, "RewardOnGameStartMenu.Caption", at(0.5f, 0.5f, 0, 200, 860, 100),
                 "One kick: the prize it hits is yours", 40);
    ui::makeIcon(panel, "RewardOnGameStartMenu.Picture", "Gift", at(0.5f, 0.5f, 0, 20, 220, 220), kGold);
    button(panel, "RewardOnGameStartMenu.OnClickPlay", at(0.5f, 0.5f, 0, -250, 420, 130), "Play", &offer,
           &RewardOnGameStartMenu::OnClickPlay);
    button(panel, "RewardOnGameStartMenu.RewardCloseClicked", at(0.5f, 0.5f, 380, 600, 110, 110), "X", &offer,
           &RewardOnGameStartMenu::RewardCloseClicked);
    hub.RewardKick_Start_Menu = &panel;
}

// Two components share this panel. RewardShotEndMenu gets the prize picture, captions, bars and
// buttons; RewardKickEndMenuHudHandler gets the four balance texts. A further kind of prize has to
// be added to both, along with its sprite.
void rewardKickEnd(MenuManager& hub, GameObject& root) {
    GameObject& panel = hubScreen(root, "RewardKick_End_Menu", "Your prize");
    auto& end = panel.addComponent<RewardShotEndMenu>();
    auto& balances = panel.addComponent<RewardKickEndMenuHudHandler>();
    // This order fixes the sprite indexes: Coin 0, Diamond 1, Energy 2, Fireball 3. The captions
    // below are made in another order, Fireballs before Energy, so do not derive one from the
    // other.
    for (const char* icon : {"Coin", "Diamond", "Energy", "Fireball"})
        end.RewardImageSprites.push_back(std::make_shared<ui::Sprite>(icon));
    end.RewardImage =
        &ui::makeIcon(panel, "RewardShotEndMenu.RewardImage", "Coin", at(0.5f, 0.5f, 0, 330, 220, 220))
             .gameObject();
    end.CoinsText = &ui::makeText(panel, "RewardKickCoinsText", at(0.5f, 0.5f, 0, 160, 400, 100), "0", 64);
    // The four captions share one place and start hidden. Two shown together would print over each
    // other, so a prize must turn on its own caption alone.
    auto kind = [&](const char* field, const char* caption) {
        return &ui::makeText(panel, std::string("RewardShotEndMenu.") + field, at(0.5f, 0.5f, 0, 70, 600, 70),
                             caption, 40, false)
                    .gameObject();
    };
    end.CoinPenal = kind("CoinPenal", "Coins");
    end.diamondPenal = kind("diamondPenal", "Diamonds");
    end.FirePenal = kind("FirePenal", "Fireballs");
    end.EnergyPenal = kind("EnergyPenal", "Energy");
    // The bars are 260 wide and step by 270, from x 120 to 930, which leaves a gap of 10. A wider
    // bar needs a new step for all four.
    end.coinBar = &balance(panel, "RewardShotEndMenu.coinBar", "Coin", at(0, 1, 120, -200, 260, 80), kGold,
                           &balances.CoinsTxt);
    end.diamondBarPanel = &balance(panel, "RewardShotEndMenu.diamondBarPanel", "Diamond",
                                   at(0, 1, 390, -200, 260, 80), kDiamond, &balances.DiamondTxt);
    end.EnergyBarPanel = &balance(panel, "RewardShotEndMenu.EnergyBarPanel", "Energy",
                                  at(0, 1, 660, -200, 260, 80), kEnergy, &balances.EnergyTxt);
    end.FireAddPanel = &balance(panel, "RewardShotEndMenu.FireAddPanel", "Fireball",
                                at(0, 1, 930, -200, 260, 80), kFire, &balances.FireTxt);
    // This menu keeps its two buttons as ui::Button, while the practice menu keeps the game
    // objects, so showing one here goes through the button's gameObject().
    end.WatchAdButton = &button(panel, "RewardShotEndMenu.WatchAdButton", at(0.5f, 0.5f, 0, -200, 460, 130),
                                "Kick again (advert)", &end, &RewardShotEndMenu::watchAdClicked, false)
                             .button;
    end.ContinueButton = &button(panel, "RewardShotEndMenu.ContinueButton", at(0.5f, 0.5f, 0, -380, 420, 130),
                                 "Continue", &end, &RewardShotEndMenu::ContinueButtonClicked, false)
                              .button;
    hub.RewardKick_End_Menu = &panel;
}

// BoxArray and RewardUnderBoxArray are filled in the same loop, so box n and prize n belong
// together. They are siblings under the panel, not parent and child, so a box can be hidden
// without taking its prize with it.
void chestRoom(MenuManager& hub, GameObject& root) {
    GameObject& panel = hubScreen(root, "ChestBoxMenu", "Chest room");
    auto& room = panel.addComponent<ChestRoomMenumanager>();
    room.CoinSprite = std::make_shared<ui::Sprite>("Coin");
    ui::makeText(panel, "ChestRoomMenumanager.BestRewardCaption", at(0.5f, 0.5f, -120, 470, 400, 60),
                 "Best prize", 36);
    room.BestRewardImage = &ui::makeIcon(panel, "ChestRoomMenumanager.BestRewardImage", "Ball",
                                         at(0.5f, 0.5f, 150, 470, 120, 120), kGold);
    for (int i = 0; i < 3; ++i) {
        GameObject& key =
            ui::makeIcon(panel, "ChestRoomMenumanager.KeysArray." + std::to_string(i), "Key",
                         at(0.5f, 0.5f, -140.0f + 140.0f * static_cast<float>(i), 330, 110, 110), kGold)
                .gameObject();
        withClip(key, "KeyUse", 0.3f);
        room.KeysArray.emplace_back(&key);
    }
    for (int i = 0; i < kChestBoxes; ++i) {
        // The remainder picks the column and the test on i picks the row: box 4 gets x 0 and y
        // -200, the middle of the lower row.
        const float x = -300.0f + 300.0f * static_cast<float>(i % 3);
        const float y = i < 3 ? 80.0f : -200.0f;
        const std::string n = std::to_string(i);
        // What lies under the box shows once the box is hidden.
        GameObject& under = ui::makeElement(panel, "ChestRoomMenumanager.RewardUnderBoxArray." + n,
                                            at(0.5f, 0.5f, x, y, 240, 240));
        GameObject& picture =
            ui::makeIcon(under, "ChestRoomMenumanager.RewardUnderBoxArray." + n + ".Picture", "Coin",
                         at(0.5f, 0.6f, 0, 0, 130, 130), kGold)
                .gameObject();
        // The clip sits on the picture, not on the element around it, so playing it does not
        // involve the texts below the picture.
        withClip(picture, "PrizeReveal", 0.4f);
        // The amount and the "New ball" label share one place. The amount is visible but empty and
        // the label is hidden, so a ball prize must leave the amount empty or the two overlap.
        ui::makeText(under, "ChestRoomMenumanager.RewardUnderBoxArray." + n + ".Amount",
                     at(0.5f, 0.15f, 0, 0, 220, 60), "", 40);
        ui::makeText(under, "ChestRoomMenumanager.RewardUnderBoxArray." + n + ".Football",
                     at(0.5f, 0.15f, 0, 0, 220, 60), "New ball", 36, false);
        room.RewardUnderBoxArray.emplace_back(&under);

        auto box =
            ui::makeButton(panel, "ChestRoomMenumanager.BoxArray." + n, at(0.5f, 0.5f, x, y, 240, 240), "?");
        ui::makeIcon(box.object, "ChestRoomMenumanager.BoxArray." + n + ".Lid", "Gift",
                     at(0.5f, 0.5f, 0, 0, 150, 150), kGold);
        box.object.addComponent<platform::Animator>(chestBoxController());
        // The index is captured by value because the loop variable changes and then ends. The
        // captured room refers to the component on the panel, not to a local object, so it stays
        // valid after this function returns for as long as the panel lives.
        box.button.onClick.add(&room, [&room, i] { room.OnClickChestBox(i); });
        room.BoxArray.emplace_back(&box.object);
    }
    // Continue and the advert button have places of their own, so both may be visible at once.
    room.ContinueButton =
        &button(panel, "ChestRoomMenumanager.ContinueButton", at(0.5f, 0.5f, 0, -420, 420, 130), "Continue",
                &room, &ChestRoomMenumanager::OnClickContinueButton, false)
             .object;
    room.Keys3xButton =
        &button(panel, "ChestRoomMenumanager.Keys3xButton", at(0.5f, 0.5f, 0, -580, 460, 130),
                "3 more keys (advert)", &room, &ChestRoomMenumanager::OnClick3xKeysButton, false)
             .object;
    hub.ChestBoxMenu = &panel;
}

}  // namespace

// Meant to run once per hub: a second call would build four more panels and point the hub's fields
// at those. The builders do not depend on each other.
void buildRewardScreens(World&, MenuManager& hub, GameObject& root) {
    practiceEndMenu(hub, root);
    rewardKickOffer(hub, root);
    rewardKickEnd(hub, root);
    chestRoom(hub, root);
}

RewardkeyController& buildRewardKey(World& world) {
    GameObject& keys = world.create("RewardkeyController");
    auto& controller = keys.addComponent<RewardkeyController>();
    controller.Rewardkey = &targetscene::buildRewardKeyTemplate(world);
    // Spots in the goal mouth, so a shot on goal may pass the key.
    for (float y : {0.7f, 1.6f}) {
        for (float x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}) {
            // The spots share one name, so they are told apart by their place in the list: 0 to 4
            // are the low row and 5 to 9 the high one. Index 7, for example, is x 0.0, y 1.6.
            GameObject& spot = world.create("RewardkeyController.PositionPoints", &keys.transform());
            // The position is local to the controller's object, so moving that object moves the
            // whole grid.
            spot.transform().setLocalPosition({x, y, 0.0f});
            controller.PositionPoints.emplace_back(&spot);
        }
    }
    return controller;
}

}  // namespace levelendscene
