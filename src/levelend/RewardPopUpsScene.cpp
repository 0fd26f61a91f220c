/*
 * Builds the widgets of the reward pop-ups in code and wires them to their components. Each
 * builder adds the component to its panel, creates texts, icons and buttons under that panel, and
 * stores references to them in the component's fields. The summary's two pop-ups get new panels
 * that are handed to LevelCompleteMenu, while the hub's menus are filled into panels the hub
 * already holds. Which widgets show later, and what a press does, is decided by the components.
 */
#include "levelend/RewardPopUpsScene.h"

#include <string>

#include "kick/BallRendererHandler.h"
#include "levelend/BallGiveAway.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/PointerValueTracker.h"
#include "levelend/RewardCostumeManager.h"
#include "levelend/SmallRewardMenus.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "platform/gameobject.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;

namespace rewardpopups {

namespace {

using screenpalette::kDim;
using screenpalette::kGold;
using screenpalette::kPanel;
constexpr int kFootballModels = 38;  // ids 0 to 37, the track's balls among them
// The zone captions, their widths and the pointer's two end targets are all worked out from this
// width, so they stay in step when it changes.
constexpr float kBarWidth = 800.0f;

using ui::at;

// Makes the shared base of the summary's pop-ups. The backdrop and frame are created first, so
// whatever a caller adds comes after them among the panel's children.
GameObject& popUp(GameObject& parent, const std::string& name) {
    GameObject& panel = ui::makePanel(parent, name, ui::Place::fill(), false);
    ui::makeImage(panel, name + "Backdrop", ui::Place::fill(), kDim);
    ui::makeImage(panel, name + "Frame", at(0.5f, 0.5f, 0, 0, 900, 1200), kPanel);
    return panel;
}

// Owner is deduced from both the object and the member function, so the two must name the same
// class or the call does not compile. The result carries the button, its label and its object, and
// callers keep whichever part their component's field needs. The owner is registered by address
// and must not move afterwards.
template <class Owner>
ui::ButtonWithLabel button(GameObject& parent, Owner& owner, const std::string& name, const ui::Place& place,
                           std::string label, void (Owner::*click)(), bool shown = true) {
    auto b = ui::makeButton(parent, name, place, std::move(label), shown);
    b.button.onClick.add(&owner, click);
    return b;
}

// Builds the pop-up run by RewardCostumeManager. The ball display and the character display
// overlap in the middle of the frame, as the track's item is one or the other.
void rewardTrackPopUp(GameObject& canvas, LevelCompleteMenu& menu) {
    GameObject& panel = popUp(canvas, "LevelCompleteMenu.RewardCostumeMenu");
    auto& offer = panel.addComponent<RewardCostumeManager>();
    ui::makeText(panel, "RewardCostumeManager.Title", at(0.5f, 0.5f, 0, 480, 800, 100), "New reward!", 64);
    GameObject& balls =
        ui::makeElement(panel, "RewardCostumeManager._3dBallRewardShow", at(0.5f, 0.5f, 0, 120, 400, 400));
    auto& display = balls.addComponent<BallRendererHandler>();
    // Models are added in id order, so a model's position in the list equals its id: Football0
    // sits at index 0 and Football37 at index 37.
    for (int id = 0; id < kFootballModels; ++id)
        display.foorball_Renderers.emplace_back(
            &ui::makeIcon(balls, "Football" + std::to_string(id), "Ball", ui::Place::fill()).gameObject());
    offer._3dBallRewardShow = &balls;
    offer._3dCharacterRewardShow = &ui::makeElement(panel, "RewardCostumeManager._3dCharacterRewardShow",
                                                    at(0.5f, 0.5f, 0, 120, 400, 500));
    // The order must follow RewardName, because the loop stores each text at its kind's number:
    // index 1 is skin and gets "NEW FACE", index 2 is football and gets "NEW FOOTBALL". All four
    // share one position, so one caption should be visible at a time.
    static constexpr const char* kCaptions[] = {"NEW KIT", "NEW FACE", "NEW FOOTBALL", "NEW CELEBRATION"};
    for (int kind = 0; kind < 4; ++kind)
        offer.RewardNameTextArray[static_cast<std::size_t>(kind)] =
            &ui::makeText(panel, "RewardCostumeManager.RewardNameTextArray." + std::to_string(kind),
                          at(0.5f, 0.5f, 0, -200, 800, 80), kCaptions[kind], 52, false);
    button(panel, offer, "RewardCostumeManager.OnClickGetCostumeButton", at(0.5f, 0.5f, 0, -340, 420, 130),
           "Get it", &RewardCostumeManager::OnClickGetCostumeButton);
    // Created hidden; the manager's delay of two seconds comes before the player can refuse.
    offer.NoThanksButton =
        &button(panel, offer, "RewardCostumeManager.NoThanksButton", at(0.5f, 0.5f, 0, -490, 360, 100),
                "No thanks", &RewardCostumeManager::CloseButtonClicked, false)
             .button;
    menu.RewardCostumeMenu = &panel;
}

// Builds the ball give-away run by BallGiveAway: nine balls, a pointer, a button that starts the
// pointer moving and a second button for leaving.
void ballGiveAwayPopUp(GameObject& canvas, LevelCompleteMenu& menu) {
    GameObject& panel = popUp(canvas, "LevelCompleteMenu.footballGiveAwayMenu");
    auto& roulette = panel.addComponent<BallGiveAway>();
    roulette.emptyBall = &ui::makeIcon(panel, "BallGiveAway.emptyBall", "Ball", at(0.5f, 1, 0, -100, 10, 10),
                                       platform::colors::white, false);
    // Lays the balls out in rows of three from the top left, 260 apart both ways. Ball 5 has
    // column 2 and row 1, which gives x = 260 and y = 80; ball 8 ends at x = 260 and y = -180.
    for (int i = 0; i < 9; ++i) {
        const float x = -260.0f + 260.0f * static_cast<float>(i % 3);
        const float y = 340.0f - 260.0f * static_cast<float>(i / 3);
        roulette.BallsArray[static_cast<std::size_t>(i)] =
            &ui::makeIcon(panel, "BallGiveAway.BallsArray." + std::to_string(i), "Ball",
                          at(0.5f, 0.5f, x, y, 200, 200))
                 .gameObject();
    }
    roulette.Pointer =
        &ui::makeIcon(panel, "BallGiveAway.Pointer", "Pin", at(0.5f, 0.5f, 0, 600, 80, 80), kGold, false)
             .gameObject();
    auto get = button(panel, roulette, "BallGiveAway.getReward", at(0.5f, 0.5f, 0, -300, 420, 130), "",
                      &BallGiveAway::MovePointerCoroutine);
    roulette.getReward = &get.button;
    roulette.GetFotballText = &get.label;
    get.label.setText("Get football");
    // One button serves both for refusing and for going on, with the same handler. It therefore
    // has two captions: its own label, "No thanks", and the continueText laid over it, which
    // starts hidden. The component has to show one and hide the other.
    auto next = button(panel, roulette, "BallGiveAway.continueButton", at(0.5f, 0.5f, 0, -460, 360, 100), "",
                       &BallGiveAway::ContinueButtonClicked, false);
    roulette.continueButton = &next.object;
    roulette.NothanksText = &next.label;
    next.label.setText("No thanks");
    roulette.continueText =
        &ui::makeText(next.object, "BallGiveAway.continueText", ui::Place::fill(), "Continue", 40, false);
    menu.footballGiveAwayMenu = &panel;
}

// Builds the multiplier bar run by PointerValueTracker. Zone captions, end targets and pointer are
// all children of the bar object, so their positions are in the bar's own space and moving the bar
// moves them together.
void multiplierBar(GameObject& panel) {
    auto& tracker = panel.addComponent<PointerValueTracker>();
    ui::makeText(panel, "PointerValueTracker.Title", at(0.5f, 0.5f, 0, 420, 800, 100), "Multiply your coins",
                 56);
    tracker.valueText =
        &ui::makeText(panel, "PointerValueTracker.valueText", at(0.5f, 0.5f, 0, 300, 400, 80), "0", 56);
    tracker.upperBarText =
        &ui::makeText(panel, "PointerValueTracker.upperBarText", at(0.5f, 1, 0, -120, 400, 80), "0", 48);
    GameObject& barObject =
        ui::makeElement(panel, "PointerValueTracker.bar", at(0.5f, 0.5f, 0, 100, kBarWidth, 80));
    static constexpr const char* kZones[] = {"x2", "x3", "x5", "x3", "x2"};
    // Splits the bar into five equal zones: 800 * 0.2 = 160 wide, with centres at -320, -160, 0,
    // 160 and 320, so they cover -400 to 400 without gaps and x5 lies in the middle. The strings
    // are captions; no multiplier values are passed to the tracker here.
    for (int i = 0; i < 5; ++i)
        ui::makeText(barObject, std::string("PointerValueTracker.Zone") + std::to_string(i),
                     at(0.5f, 0.5f, -kBarWidth * 0.4f + kBarWidth * 0.2f * static_cast<float>(i), 0,
                        kBarWidth * 0.2f, 80),
                     kZones[i], 40);
    tracker.bar = barObject.getComponent<ui::RectTransform>();
    // The two targets are 1 by 1 markers at -400 and 400, the outer edges of the first and last
    // zones. If they were moved apart from the zones, the pointer's travel would no longer match
    // the captions.
    auto& left =
        ui::makeElement(barObject, "PointerMovement.leftTarget", at(0.5f, 0.5f, -kBarWidth / 2, 0, 1, 1));
    auto& right =
        ui::makeElement(barObject, "PointerMovement.rightTarget", at(0.5f, 0.5f, kBarWidth / 2, 0, 1, 1));
    ui::Image& pointer =
        ui::makeIcon(barObject, "PointerValueTracker.pointer", "Pin", at(0.5f, 0.5f, 0, 0, 40, 100), kGold);
    // Movement, rotation and collision are separate components on the pointer's own object. The
    // targets are assigned after addComponent returns, so PointerMovement cannot use them in
    // anything that runs while it is being added.
    auto& movement = pointer.gameObject().addComponent<PointerMovement>();
    movement.leftTarget = left.getComponent<ui::RectTransform>();
    movement.rightTarget = right.getComponent<ui::RectTransform>();
    pointer.gameObject().addComponent<PointerRotation>();
    pointer.gameObject().addComponent<CollisionDetection>();
    tracker.pointer = &pointer;
    tracker.multiplierText =
        &ui::makeText(panel, "PointerValueTracker.multiplierText", at(0.5f, 0.5f, 0, -20, 300, 80), "x5", 56);
    tracker.coinImage =
        &ui::makeIcon(panel, "PointerValueTracker.coinImage", "Coin", at(0.5f, 0.5f, 0, 300, 80, 80), kGold)
             .gameObject();
    auto claim = button(panel, tracker, "PointerValueTracker.claimButtonImage",
                        at(0.5f, 0.5f, 0, -200, 420, 130), "Claim", &PointerValueTracker::OnClickReward);
    tracker.claimButtonImage = claim.object.getComponent<ui::Image>();
    tracker.nothanksButton =
        &button(panel, tracker, "PointerValueTracker.nothanksButton", at(0.5f, 0.5f, 0, -360, 360, 100),
                "No thanks", &PointerValueTracker::NoThanksPressed)
             .object;
}

// Builds the welcome gift run by NewUserBonusMenuScript: three pictures with captions in columns
// at -260, 0 and 260, and three buttons that all start hidden.
void newUserBonus(GameObject& panel) {
    auto& bonus = panel.addComponent<NewUserBonusMenuScript>();
    // The script's amount and the third caption below use the same constant, so a change to it
    // alters both: 500 gives "500 COINS".
    bonus.coins = kNewUserCoins;
    ui::makeText(panel, "NewUserBonusMenuScript.Title", at(0.5f, 0.5f, 0, 480, 800, 100), "Welcome gift", 64);
    bonus.reward_1Image = &ui::makeIcon(panel, "NewUserBonusMenuScript.reward_1Image", "Gift",
                                        at(0.5f, 0.5f, -260, 200, 220, 220));
    bonus.reward_2Image = &ui::makeIcon(panel, "NewUserBonusMenuScript.reward_2Image", "Ball",
                                        at(0.5f, 0.5f, 0, 200, 220, 220));
    bonus.reward_3Image = &ui::makeIcon(panel, "NewUserBonusMenuScript.reward_3Image", "Coin",
                                        at(0.5f, 0.5f, 260, 200, 220, 220), kGold);
    bonus.reward_1Text = &ui::makeText(panel, "NewUserBonusMenuScript.reward_1Text",
                                       at(0.5f, 0.5f, -260, 40, 240, 60), "KIT", 36);
    bonus.reward_2Text = &ui::makeText(panel, "NewUserBonusMenuScript.reward_2Text",
                                       at(0.5f, 0.5f, 0, 40, 240, 60), "FOOTBALL", 36);
    bonus.reward_3Text =
        &ui::makeText(panel, "NewUserBonusMenuScript.reward_3Text", at(0.5f, 0.5f, 260, 40, 240, 60),
                      std::to_string(kNewUserCoins) + " COINS", 36);
    // This button and freeBtn occupy the same place, so showing both would lay one over the other.
    // They lead to different handlers, and the script picks the one to show.
    bonus.rewardBtn =
        &button(panel, bonus, "NewUserBonusMenuScript.rewardBtn", at(0.5f, 0.5f, 0, -200, 420, 130), "Get it",
                &NewUserBonusMenuScript::onclickGetIt, false)
             .object;
    bonus.freeBtn = &button(panel, bonus, "NewUserBonusMenuScript.freeBtn", at(0.5f, 0.5f, 0, -200, 420, 130),
                            "Free", &NewUserBonusMenuScript::GetFreeReward, false)
                         .object;
    bonus.nothanksBtn =
        &button(panel, bonus, "NewUserBonusMenuScript.nothanksBtn", at(0.5f, 0.5f, 0, -360, 360, 100),
                "No thanks", &NewUserBonusMenuScript::onclickLoseIt, false)
             .object;
}

// Shared by the comeback and offline menus, which differ in class, title and amount. The class
// name is passed as text because the widget names are built from it, so it must be kept equal to
// the template argument by hand.
template <class Menu>
void coinMenu(GameObject& panel, const char* className, const char* title, int coins) {
    // Held as the base type on purpose: the handlers are inherited, so &Menu::onClickClaim has the
    // type of a DoubleCoinsMenu member, and button needs an owner of that same type. If a derived
    // menu declared its own version of one of these handlers, the two types would differ and this
    // would stop compiling.
    DoubleCoinsMenu& menu = panel.addComponent<Menu>();
    menu.coins = coins;
    const std::string prefix = std::string(className) + ".";
    ui::makeText(panel, prefix + "Title", at(0.5f, 0.5f, 0, 400, 800, 100), title, 64);
    ui::makeText(panel, prefix + "coins", at(0.5f, 0.5f, 0, 200, 400, 100), std::to_string(coins), 72);
    button(panel, menu, prefix + "onClickClaim", at(0.5f, 0.5f, 0, -100, 420, 130), "Claim",
           &Menu::onClickClaim);
    button(panel, menu, prefix + "onClickClaim2x", at(0.5f, 0.5f, 0, -260, 420, 130), "Claim 2x",
           &Menu::onClickClaim2x);
    button(panel, menu, prefix + "onClickClose", at(1, 1, -100, -120, 120, 110), "X", &Menu::onClickClose);
}

// Builds the kit choice run by AdRewardItemsMenu as two full-size sub-panels of one panel: the
// three options, and the kit earned, which starts hidden.
void kitChoice(GameObject& panel) {
    auto& choice = panel.addComponent<AdRewardItemsMenu>();
    // Eight entries stand against three options. No sprite is chosen here, so the pictures on the
    // options are left to the component.
    choice.RewardIndex = {8, 9, 10, 11, 12, 14, 16, 18};
    GameObject& options = ui::makeElement(panel, "AdRewardItemsMenu.kitsOptionPanel", ui::Place::fill());
    ui::makeText(options, "AdRewardItemsMenu.Title", at(0.5f, 0.5f, 0, 420, 800, 100), "Pick a kit", 64);
    // The handlers take no argument, so each option needs its own. The entry at index i must
    // belong to the same option as itemsSprite[i]: for i = 0 the button is named
    // OnClickItem1Reward, calls that handler and stands at x = -280.
    void (AdRewardItemsMenu::*press[])() = {&AdRewardItemsMenu::OnClickItem1Reward,
                                            &AdRewardItemsMenu::OnClickItem2Reward,
                                            &AdRewardItemsMenu::OnClickItem3Reward};
    for (int i = 0; i < 3; ++i) {
        const float x = -280.0f + 280.0f * static_cast<float>(i);
        auto option =
            button(options, choice, "AdRewardItemsMenu.OnClickItem" + std::to_string(i + 1) + "Reward",
                   at(0.5f, 0.5f, x, 100, 240, 320), "", press[i]);
        // The picture is a child of the button and fills it, which is why the button's own label
        // is left empty.
        choice.itemsSprite[static_cast<std::size_t>(i)] = &ui::makeImage(
            option.object, "AdRewardItemsMenu.itemsSprite." + std::to_string(i), ui::Place::fill());
    }
    choice.kitsOptionPanel = &options;
    GameObject& earned =
        ui::makeElement(panel, "AdRewardItemsMenu.earnedItemPanel", ui::Place::fill(), false);
    ui::makeText(earned, "AdRewardItemsMenu.EarnedTitle", at(0.5f, 0.5f, 0, 420, 800, 100), "Your new kit",
                 64);
    choice.earnedItemSprite =
        &ui::makeImage(earned, "AdRewardItemsMenu.earnedItemSprite", at(0.5f, 0.5f, 0, 100, 300, 400));
    choice.earnedItemPanel = &earned;
    // Placed on the outer panel and not on either sub-panel, so it stays available when the
    // options give way to the earned kit.
    button(panel, choice, "AdRewardItemsMenu.CloseButton", at(1, 1, -100, -120, 120, 110), "X",
           &AdRewardItemsMenu::CloseButton);
}

}  // namespace

void buildSummaryPopUps(GameObject& canvas, LevelCompleteMenu& menu) {
    rewardTrackPopUp(canvas, menu);
    ballGiveAwayPopUp(canvas, menu);
}

// A panel the hub does not have is skipped and the others are still built. Call this once per hub:
// each call adds components and widgets again, so a second one would double the contents.
void buildHubRewardMenus(MenuManager& hub) {
    if (hub.rewardMultiplierPanel) multiplierBar(*hub.rewardMultiplierPanel);
    if (hub.NewBonusMenu) newUserBonus(*hub.NewBonusMenu);
    if (hub.CoinRewardsMenu)
        coinMenu<CoinRewardMenuScript>(*hub.CoinRewardsMenu, "CoinRewardMenuScript", "Welcome back",
                                       kComebackCoins);
    if (hub.OfflineEarningMenu)
        coinMenu<OfflineEarningMenu>(*hub.OfflineEarningMenu, "OfflineEarningMenu", "While you were away",
                                     kOfflineCoins);
    if (hub.ItemsOnRewardAdMenu) kitChoice(*hub.ItemsOnRewardAdMenu);
}

}  // namespace rewardpopups
