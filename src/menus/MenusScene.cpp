/*
 * Builds the menus and splash scenes in code. The menu hub is one large canvas object that
 * survives scene loads: it is built once, its empty panels first and then the contents that other
 * builders put into them, and every later load of the menus scene finds it again. The camera, the
 * tab bar and the navigation object belong to the scene and are made on each load, so the hub's
 * camera pointer is set anew each time. The order of the build matters twice: builders that
 * receive only the hub expect its panels to exist, and children made later are drawn over earlier
 * ones. The splash prepares the services, the intro and a loading template, and lets the consent
 * dialog hold them back.
 */
#include "menus/MenusScene.h"
#include "menus/CustomisationScene.h"
#include "menus/CustomizationScript.h"

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/Screens.h"
#include "devtools/DevTools.h"
#if TOPBIN_DEV_TOOLS
#include "devtools/DevMenuScene.h"
#endif
#include "levelend/FortuneWheels.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelEndScene.h"
#include "levelend/LevelEndScreens.h"
#include "levelend/RewardPopUpsScene.h"
#include "levelend/RewardedTimeManager.h"
#include "levelplay/GiftScene.h"
#include "levelplay/LevelPlayScene.h"
#include "menus/ButtonFiller.h"
#include "menus/LevelButtonsController.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuCharacters.h"
#include "menus/MenuManager.h"
#include "menus/MenuScreens.h"
#include "menus/ScreenPalette.h"
#include "menus/ShopScreens.h"
#include "menus/ShopScript.h"
#include "menus/SplashScreenPlay.h"
#include "menus/SubscriptionMenuManager.h"
#include "menus/UIAnimations.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/FutsalScene.h"
#include "modes/cups/MissionMenuScript.h"
#include "modes/cups/MissionScreens.h"
#include "modes/cups/TournamentLevelPassedMenu.h"
#include "modes/cups/TrophyScreens.h"
#include "modes/versus/MultiplayerQuickShootOfferDialog.h"
#include "modes/versus/VersusMenus.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/scene.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"
#include "platform/video.h"
#include "platform/world.h"
#include "services/AdController.h"
#include "services/InAppHandler.h"
#include "services/NoRewardAd.h"
#include "services/ServiceScreens.h"
#include "services/ServicesScene.h"

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;
using platform::World;

namespace menusscene {

namespace {

using screenpalette::kDiamond;
using screenpalette::kDim;
using screenpalette::kEnergy;
using screenpalette::kFire;
using screenpalette::kGold;
using screenpalette::kPanel;
// Drawing order of the canvases: the hub at 20, the tab bar one above it, the splash and its
// loading screen at 30 over both.
constexpr int kHubSortingOrder = 20;
// Relies on MissionFail being the highest pop-up index. A pop-up numbered after it would need this
// count changed, or its slot would lie outside the list.
constexpr int kPopUpCount = screens::MissionFail + 1;
// Used for both the intro's video and its sound, so that they last equally long.
constexpr float kIntroSeconds = 6.0f;

using ui::at;

// Objects are named after the hub's field that points to them, so the name alone tells which field
// to look at.
std::string field(const std::string& name) {
    return "MenuManager." + name;
}
// Name of one element of a list: entry("popUps", 3) gives "MenuManager.popUps.3".
std::string entry(const char* list, int index) {
    return field(std::string(list) + "." + std::to_string(index));
}

// A full-screen panel named after its field, hidden.
GameObject& screen(GameObject& parent, const std::string& name) {
    GameObject& panel = ui::makePanel(parent, field(name), ui::Place::fill(), false);
    ui::makeImage(panel, field(name) + "Backdrop", ui::Place::fill(), kDim);
    return panel;
}

MenuManager::TextRef text(GameObject& parent, const std::string& name, const ui::Place& place,
                          std::string value = {}, int size = 44) {
    return &ui::makeText(parent, field(name), place, std::move(value), size);
}

// A button under the hub's name prefix whose click calls a method of the owner. The prefix stays
// "MenuManager." even when the owner is another class, as with the unlock buttons. A null click
// adds no listener.
template <class Owner>
GameObject& button(GameObject& parent, const std::string& name, const ui::Place& place, std::string label,
                   Owner* owner, void (Owner::*click)(), bool shown = true) {
    auto b = ui::makeButton(parent, field(name), place, std::move(label), shown);
    if (click) b.button.onClick.add(owner, click);
    return b.object;
}

// Pop-ups that play a closing animation before the deferred hide takes them away.
std::shared_ptr<platform::AnimatorController> popUpAnimation() {
    // Every call makes a new controller, so pop-ups do not share one. Both states last 0.3
    // seconds, and a deferred hide has to leave the closing one time to play.
    auto c = std::make_shared<platform::AnimatorController>("PopUp");
    c->addState("Open", 0.3f);
    c->addState("Close", 0.3f);
    c->addBool("BackPressed");
    return c;
}

// The screens of later subsystems: each an empty named panel until its subsystem fills it.
void laterScreens(MenuManager& hub, GameObject& root) {
    using Field = MenuManager::ObjectRef MenuManager::*;
    // Pairs each field with its own name, which becomes the name of the object. A further empty
    // screen needs only a row here. The rows' order is also the drawing order, later ones on top.
    static constexpr std::pair<Field, const char*> kScreens[] = {
        {&MenuManager::halloweenWelcomPopUp, "halloweenWelcomPopUp"},
        {&MenuManager::rewardMultiplierPanel, "rewardMultiplierPanel"},
        {&MenuManager::NoRewardAdDialog, "NoRewardAdDialog"},
        {&MenuManager::MultiplayerVersusScreen, "MultiplayerVersusScreen"},
        {&MenuManager::MultiplayerModeMenu, "MultiplayerModeMenu"},
        {&MenuManager::MultiplayerUnlockDialogueMenu, "MultiplayerUnlockDialogueMenu"},
        {&MenuManager::MultiplayerPassedScreen, "MultiplayerPassedScreen"},
        {&MenuManager::MultiplayerFailedScreen, "MultiplayerFailedScreen"},
        {&MenuManager::UIPlayerMultiplayerGameoverSkin, "UIPlayerMultiplayerGameoverSkin"},
        {&MenuManager::UIPlayerMultiplayerGameoverBody, "UIPlayerMultiplayerGameoverBody"},
        {&MenuManager::UIMultiplayerGameoverFootball, "UIMultiplayerGameoverFootball"},
        {&MenuManager::UIMultiplayerPauseMenu, "UIMultiplayerPauseMenu"},
        {&MenuManager::UIMultiplayerOfferDialog, "UIMultiplayerOfferDialog"},
        {&MenuManager::quickShootCompleteMenu, "quickShootCompleteMenu"},
        {&MenuManager::QuickShootMultiplayerVersusScreen, "QuickShootMultiplayerVersusScreen"},
        {&MenuManager::quickShootOfferDialog, "quickShootOfferDialog"},
        {&MenuManager::AlertDialogMenu, "AlertDialogMenu"},
        {&MenuManager::AlertDialogueDiamonds, "AlertDialogueDiamonds"},
        {&MenuManager::LanguagePanel, "LanguagePanel"},
        {&MenuManager::TrophyMenu, "TrophyMenu"},
        {&MenuManager::SubscriptionMenu, "SubscriptionMenu"},
        {&MenuManager::SubscriptionRewardShowMenu, "SubscriptionRewardShowMenu"},
        {&MenuManager::MissionsScenarioMenu, "MissionsScenarioMenu"},
        {&MenuManager::ChallengesOfferDialog, "ChallengesOfferDialog"},
        {&MenuManager::CustomisationItemBuyMenu, "CustomisationItemBuyMenu"},
        {&MenuManager::ItemsOnRewardAdMenu, "ItemsOnRewardAdMenu"},
        {&MenuManager::ExitGameDialog, "ExitGameDialog"},
        {&MenuManager::WorldCup_TeamSelectionMenu, "WorldCup_TeamSelectionMenu"},
        {&MenuManager::WorldCup_ContinueResetMenu, "WorldCup_ContinueResetMenu"},
        {&MenuManager::WorldCup_GroupStagelMenu, "WorldCup_GroupStagelMenu"},
        {&MenuManager::WorldCup_KnockoutStagelMenu, "WorldCup_KnockoutStagelMenu"},
        {&MenuManager::WorldCup_LevelSuccessMenu, "WorldCup_LevelSuccessMenu"},
        {&MenuManager::WorldCup_LevelFailMenu, "WorldCup_LevelFailMenu"},
        {&MenuManager::WorldCup_ExitMenu, "WorldCup_ExitMenu"},
        {&MenuManager::WorldCup_WorldCupWonMenu, "WorldCup_WorldCupWonMenu"},
        {&MenuManager::WorldCupUnlockDialogMenu, "WorldCupUnlockDialogMenu"},
        {&MenuManager::WorldCupTornamentRematchMenu, "WorldCupTornamentRematchMenu"},
        {&MenuManager::WorldCupOfferDialogMenu, "WorldCupOfferDialogMenu"},
        {&MenuManager::WorldCupPauseALertMenu, "WorldCupPauseALertMenu"},
        {&MenuManager::ChampionsLeague_TeamSelectionMenu, "ChampionsLeague_TeamSelectionMenu"},
        {&MenuManager::ChampionsLeague_ContinueResetMenu, "ChampionsLeague_ContinueResetMenu"},
        {&MenuManager::ChampionsLeague_GroupStagelMenu, "ChampionsLeague_GroupStagelMenu"},
        {&MenuManager::ChampionsLeague_KnockoutStagelMenu, "ChampionsLeague_KnockoutStagelMenu"},
        {&MenuManager::ChampionsLeague_LevelSuccessMenu, "ChampionsLeague_LevelSuccessMenu"},
        {&MenuManager::ChampionsLeague_LevelFailMenu, "ChampionsLeague_LevelFailMenu"},
        {&MenuManager::ChampionsLeague_ExitMenu, "ChampionsLeague_ExitMenu"},
        {&MenuManager::ChampionsLeague_WonMenu, "ChampionsLeague_WonMenu"},
        {&MenuManager::ChampionsLeagueUnlockDialogMenu, "ChampionsLeagueUnlockDialogMenu"},
        {&MenuManager::ChampionsLeagueTornamentRematchMenu, "ChampionsLeagueTornamentRematchMenu"},
        {&MenuManager::ChampionsLeagueOfferDialogMenu, "ChampionsLeagueOfferDialogMenu"},
        {&MenuManager::ChampionsLeaguePauseALertMenu, "ChampionsLeaguePauseALertMenu"},
        {&MenuManager::WomensLeague_TeamSelectionMenu, "WomensLeague_TeamSelectionMenu"},
        {&MenuManager::WomensLeague_ContinueResetMenu, "WomensLeague_ContinueResetMenu"},
        {&MenuManager::WomensLeague_GroupStagelMenu, "WomensLeague_GroupStagelMenu"},
        {&MenuManager::WomensLeague_KnockoutStagelMenu, "WomensLeague_KnockoutStagelMenu"},
        {&MenuManager::WomensLeague_LevelSuccessMenu, "WomensLeague_LevelSuccessMenu"},
        {&MenuManager::WomensLeague_LevelFailMenu, "WomensLeague_LevelFailMenu"},
        {&MenuManager::WomensLeague_ExitMenu, "WomensLeague_ExitMenu"},
        {&MenuManager::WomensLeague_WonMenu, "WomensLeague_WonMenu"},
        {&MenuManager::WomensLeagueUnlockDialogMenu, "WomensLeagueUnlockDialogMenu"},
        {&MenuManager::WomensLeagueTornamentRematchMenu, "WomensLeagueTornamentRematchMenu"},
        {&MenuManager::WomensLeagueOfferDialogMenu, "WomensLeagueOfferDialogMenu"},
        {&MenuManager::WomensLeaguePauseALertMenu, "WomensLeaguePauseALertMenu"},
        {&MenuManager::InAppMenu, "InAppMenu"},
        {&MenuManager::otherModesMenu, "otherModesMenu"},
        {&MenuManager::FutsalStartMenu, "FutsalStartMenu"},
        {&MenuManager::FutsalOfferDialogueMenu, "FutsalOfferDialogueMenu"},
        {&MenuManager::CoinRewardsMenu, "CoinRewardsMenu"},
        {&MenuManager::NewBonusMenu, "NewBonusMenu"},
        {&MenuManager::OfflineEarningMenu, "OfflineEarningMenu"},
    };
    for (const auto& [member, name] : kScreens)
        hub.*member = &screen(root, name);
    hub.TrophyUnlockMenu = &screen(root, "TrophyUnlockMenu");
    // This builder receives only the hub, so every panel it takes from there must be made above
    // this line.
    trophyscreens::build(hub);
    giftscene::buildGiftPanel(hub, root);

    // Each cup's failure screen gets its own defeat caption, empty until a result is written into
    // it.
    hub.WorldCupDefeatText =
        text(*hub.WorldCup_LevelFailMenu, "WorldCupDefeatText", at(0.5f, 0.5f, 0, 0, 800, 100));
    hub.ChampionsLeagueDefeatText =
        text(*hub.ChampionsLeague_LevelFailMenu, "ChampionsLeagueDefeatText", at(0.5f, 0.5f, 0, 0, 800, 100));
    hub.WomensLeagueDefeatText =
        text(*hub.WomensLeague_LevelFailMenu, "WomensLeagueDefeatText", at(0.5f, 0.5f, 0, 0, 800, 100));
    hub.trophyMenuNotification = &ui::makeImage(*hub.TrophyMenu, field("trophyMenuNotification"),
                                                at(1, 1, -40, -40, 40, 40), kFire, false)
                                      .gameObject();
}

// The closes of the screens opened over play, top right on each.
void playScreenCloses(MenuManager& hub) {
    // Anchored to the top right corner and moved 120 units in on both axes; at 180 by 100 the
    // button stays inside the screen.
    const auto place = at(1.0f, 1.0f, -120, -120, 180, 100);
    using Close = void (MenuManager::*)();
    // Holds the address of each reference, not a copy, next to the name and the handler of its
    // close button.
    const std::pair<MenuManager::ObjectRef*, std::pair<const char*, Close>> closes[] = {
        {&hub.MissionsScenarioMenu, {"CloseMissionsScenarioMenu", &MenuManager::CloseMissionsScenarioMenu}},
        {&hub.halloweenWelcomPopUp, {"CloseHalloweenWelcomePopUp", &MenuManager::CloseHalloweenWelcomePopUp}},
        {&hub.MainPanels[screens::Customisation],
         {"CloseCustomisationFromPlay", &MenuManager::CloseCustomisationFromPlay}},
    };
    // A screen that was not built is passed over.
    for (const auto& [panel, close] : closes)
        if (*panel) button(**panel, close.first, place, "Close", &hub, close.second);

    if (hub.InAppMenu) buildInAppMenu(*hub.InAppMenu);

    // A later run offers the subscription over the menus: it must always be possible to leave it.
    buildSubscriptionMenus(hub);

    // Leaves the function when the offer dialog is missing, so a close for any other screen must
    // be added above this line.
    if (!hub.quickShootOfferDialog) return;
    auto& offer = hub.quickShootOfferDialog->addComponent<MultiplayerQuickShootOfferDialog>();
    // Made directly, not through button(), because the name carries the dialog's own class instead
    // of the hub's prefix.
    ui::makeButton(*hub.quickShootOfferDialog, "MultiplayerQuickShootOfferDialog.OnClickCloseButton", place,
                   "Close")
        .button.onClick.add(&offer, &MultiplayerQuickShootOfferDialog::OnClickCloseButton);
}

// The disc with its sectors' prizes, the pointer above it and the turn, back and advert buttons, each named
// after the wheel class and field as the runner taps them.
template <class Wheel>
void wheelParts(Wheel& wheel, GameObject& panel, const char* className, void (Wheel::*back)()) {
    const std::string prefix = std::string(className) + ".";
    GameObject& disc = ui::makeElement(panel, prefix + "Circle", at(0.5f, 0.55f, 0, 0, 700, 700));
    ui::makeIcon(disc, prefix + "CircleImage", "Wheel", ui::Place::fill(), kGold);
    // Places each prize on a circle of radius 230 around the disc's centre. The key is an angle in
    // degrees; negated, it runs clockwise from the top. A key of -90 gives a = 90 degrees, so x =
    // 230 and y = 0, on the right, and the name ends in "Sector90".
    for (const WheelPrize& p : Wheel::kPrizes) {
        const float a = -static_cast<float>(p.key) * platform::kDegToRad;
        ui::makeText(disc, prefix + "Sector" + std::to_string(-p.key),
                     at(0.5f, 0.5f, 230.0f * std::sin(a), 230.0f * std::cos(a), 200, 60),
                     std::to_string(p.amount) + " " + std::string(p.currency), 30);
    }
    // The captions are children of the disc, so turning it carries the prizes along, while the
    // pointer is a child of the panel and stays still.
    wheel.Circle = &disc;
    wheel.Pin =
        &ui::makeIcon(panel, prefix + "Pin", "Pin", at(0.5f, 0.55f, 0, 380, 80, 80), kFire).gameObject();
    // Shared by the three buttons. The click is a generic parameter that accepts any method of the
    // wheel.
    auto make = [&](const char* field, const ui::Place& place, const char* label, auto click, bool shown) {
        auto b = ui::makeButton(panel, prefix + field, place, label, shown);
        b.button.onClick.add(&wheel, click);
        return b;
    };
    // The cast names the signature without arguments, which settles the choice should the method
    // have several forms.
    wheel.TurnButton = &make("TurnButton", at(0.5f, 0.2f, 0, 0, 300, 120), "Turn",
                             static_cast<void (Wheel::*)()>(&Wheel::TurnWheel), true)
                            .button;
    // Back and "Spin again" start hidden, so at first only the turn button can be pressed.
    wheel.Backbutton = &make("Backbutton", at(0, 1, 100, -120, 140, 110), "<", back, false).object;
    wheel.WatchAdButton = &make("WatchAdButton", at(0.5f, 0.1f, 0, 0, 420, 120), "Spin again",
                                static_cast<void (Wheel::*)()>(&Wheel::watchAdClicked), false)
                               .object;
}

// The free wheel of the menus. The hub keeps a copy of the turn button's pointer, so it can be
// taken only after wheelParts() has set it.
void dailyWheel(MenuManager& hub, GameObject& panel) {
    auto& wheel = panel.addComponent<FortuneWheelManager>();
    wheelParts(wheel, panel, "FortuneWheelManager", &FortuneWheelManager::OnClickBackButton);
    hub.turnButton = wheel.TurnButton;
    wheel.Timer =
        &ui::makeText(panel, "FortuneWheelManager.Timer", at(0.5f, 0.3f, 0, 0, 400, 80), "", 44, false);
}

// The wheel offered at a level's end. It differs from the daily one in its coin section, its "try
// next time" caption and the two coin images, which stand 230 above and below the disc's centre,
// as far out as the prize captions.
void levelEndWheel(GameObject& panel, GameObject& coinSection) {
    auto& wheel = panel.addComponent<LevelEndFortuneWheel>();
    wheel.coinBar = &coinSection;
    wheel.CoinsTxt = &ui::makeText(coinSection, "LevelEndFortuneWheel.CoinsTxt", ui::Place::fill(), "0", 44);
    wheelParts(wheel, panel, "LevelEndFortuneWheel", &LevelEndFortuneWheel::OnClickBackButton);
    wheel.tryNextTime = &ui::makeText(panel, "LevelEndFortuneWheel.tryNextTime",
                                      at(0.5f, 0.3f, 0, 0, 500, 80), "Try next time", 44, false);
    wheel.coinImage1 = &ui::makeIcon(panel, "LevelEndFortuneWheel.coinImage1", "Coin",
                                     at(0.5f, 0.55f, 0, 230, 80, 80), kGold)
                            .gameObject();
    wheel.coinImage2 = &ui::makeIcon(panel, "LevelEndFortuneWheel.coinImage2", "Coin",
                                     at(0.5f, 0.55f, 0, -230, 80, 80), kGold)
                            .gameObject();
}

// The end screens whose coin sections the counter icons fly to; the reward screens build their own.
void coinSectionScreens(MenuManager& hub, GameObject& root) {
    // The section bears the bare name "coinBar" on both panels, so a search for it has to start
    // from the panel concerned.
    auto section = [](GameObject& panel) -> GameObject& {
        return ui::makeElement(panel, "coinBar", at(0, 1, 200, -260, 300, 80));
    };
    GameObject& wheel = screen(root, "SpinWheelPanel");
    levelEndWheel(wheel, section(wheel));
    hub.SpinWheelPanel = &wheel;

    // One futsal result panel serves the three results: its script keeps a single instance.
    GameObject& futsal = screen(root, "FutsalWinPenal");
    section(futsal);
    // All three fields point to the same object: showing or hiding one result affects the others,
    // and the panel must be told which result it is to present.
    hub.FutsalWinPenal = hub.FutsalLosePenal = hub.FutsalDrawPenal = &futsal;
}

// Header 0, the in-game header: the pause button in the top left corner and the counters in a column
// below the play display's reward keys, clear of the display's score and kicks.
void inGameHeader(MenuManager& hub, GameObject& root) {
    GameObject& header = ui::makePanel(root, entry("headers", 0), ui::Place::fill());
    // Builds one counter: a bar with its icon and number. It writes the number's reference into
    // the hub field passed as out and returns the bar for the section field.
    auto counter = [&](const char* section, const char* label, float y, const char* icon,
                       MenuManager::TextRef& out) {
        GameObject& bar = ui::makeElement(header, field(section), at(0, 1, 120, y, 220, 64));
        ui::makeIcon(bar, field(section) + "Icon", icon, at(0, 0.5f, 30, 0, 56, 56));
        out = text(bar, label, at(0, 0.5f, 130, 0, 150, 60), "0", 36);
        return &bar;
    };
    // The counters are 64 high and placed 70 apart, from -300 down to -510, which leaves a gap of
    // 6 between them.
    hub.coinBar = counter("coinBar", "coinText", -300, "Coin", hub.coinText);
    hub.EnergyBarPanel = counter("EnergyBarPanel", "energyText", -370, "Energy", hub.energyText);
    hub.diamondBarPanel = counter("diamondBarPanel", "diamondText", -440, "Diamond", hub.diamondText);
    hub.FireAddPanel = counter("FireAddPanel", "fireText", -510, "Fireball", hub.fireText);
    // Hangs on the energy bar, so it is seen only while that bar is; its own switch starts off.
    hub.EnergyReloadTimer =
        text(*hub.EnergyBarPanel, "EnergyReloadTimer", at(1, 0.5f, 60, 0, 120, 50), "", 28);
    hub.EnergyReloadTimer->gameObject().setActive(false);
    hub.settingsButton = &button(header, "settingsButton", at(0, 1, 70, -70, 110, 110), "II", &hub,
                                 &MenuManager::showSettings);
    // The owner type is written out because it cannot be deduced from a null click. The button is
    // hidden and has no listener from here.
    hub.SettingsBackButton = &button<MenuManager>(header, "SettingsBackButton", at(0, 1, 200, -70, 110, 110),
                                                  "<", &hub, nullptr, false);
    // Must be the first header added: the list is read by index, and the menus' header takes index
    // 1 after it.
    hub.headers.emplace_back(&header);
}

void homePanel(MenuManager& hub, GameObject& home) {
    // The script goes on first because buildHomePanel() fetches it from the panel and uses it at
    // once.
    home.addComponent<MainMenuScript>();
    menuscreens::buildHomePanel(hub, home);
    auto claim = ui::makeButton(home, field("claimButton"), at(1, 0.5f, -120, 300, 200, 100), "Spin", false);
    // Opens the fortune wheel through the same navigation as the tabs. The navigation object is
    // replaced with each menus scene, so it is looked up at the click.
    claim.button.onClick.addListener([] {
        if (UIAnimations* nav = UIAnimations::instance()) nav->MainButton(screens::FortuneWheel);
    });
    hub.claimButton = &claim.button;
    // Takes up exactly the claim button's rectangle. Both start hidden, and only one of them
    // should be shown at a time. The reward kick's button and timer below share a place in the
    // same way.
    hub.timerPanel = &ui::makePanel(home, field("timerPanel"), at(1, 0.5f, -120, 300, 200, 100), false);
    hub.timer = text(*hub.timerPanel, "timer", ui::Place::fill(), "");
    hub.RewardKickClaimButton = &ui::makeButton(home, field("RewardKickClaimButton"),
                                                at(0, 0.5f, 120, 300, 200, 100), "Reward kick", false)
                                     .object;
    hub.RewardKickTimer =
        &ui::makePanel(home, field("RewardKickTimer"), at(0, 0.5f, 120, 300, 200, 100), false);
    hub.RewardKickTimerText = text(*hub.RewardKickTimer, "RewardKickTimerText", ui::Place::fill(), "");
}

// Prepares the level map's panel before buildLevelMap() fills it. The controller has to be present
// by then, because it is fetched there without a test.
void levelMenu(GameObject& map) {
    map.addComponent<LevelButtonsController>();
    GameObject& hand =
        ui::makeImage(map, field("LevelMenuTutorialHand"), at(0.5f, 0.2f, 0, 0, 120, 120), kGold, false)
            .gameObject();
    map.addComponent<ButtonFiller>().Hand = &hand;
}

void mainPanels(MenuManager& hub, GameObject& root) {
    // Titles in the order of the screen indices. The loop below runs up to FortuneWheel, so a new
    // main panel needs its title here at the matching position.
    static constexpr const char* kNames[] = {"Home", "Customisation", "Shop", "LevelMenu", "FortuneWheel"};
    for (int i = 0; i <= screens::FortuneWheel; ++i) {
        GameObject& panel = ui::makePanel(root, entry("MainPanels", i), ui::Place::fill(), false);
        ui::makeText(panel, entry("MainPanels", i) + "Title", at(0.5f, 1, 0, -260, 800, 100), kNames[i], 60);
        // Each panel's position in the list is its screen index, so the panels must be added
        // strictly in the loop's order.
        hub.MainPanels.emplace_back(&panel);
    }
    // The contents follow once all five panels exist. Customisation and Shop receive theirs later
    // in buildMenuHub(), when the item catalogue and the pop-ups are there.
    homePanel(hub, *hub.MainPanels[screens::Home]);
    levelMenu(*hub.MainPanels[screens::LevelMenu]);
    menuscreens::buildLevelMap(hub, *hub.MainPanels[screens::LevelMenu]);
    dailyWheel(hub, *hub.MainPanels[screens::FortuneWheel]);
}

void settingsPopUp(MenuManager& hub, GameObject& popUp) {
    text(popUp, "SettingsTitle", at(0.5f, 0.5f, 0, 400, 800, 120), "Settings", 72);
    button(popUp, "settingBackbutton", at(0.5f, 0.5f, 0, -100, 420, 130), "Resume", &hub,
           &MenuManager::settingBackbutton);
    hub.SettingsHomeButton = &button(popUp, "SettingsHomeButton", at(0.5f, 0.5f, 0, -260, 420, 130), "Home",
                                     &hub, &MenuManager::SettingsMainButton);
    // As no click is passed, the owner type must be given explicitly.
    hub.privacyPolicyButton = &button<MenuManager>(
        popUp, "privacyPolicyButton", at(0.5f, 0.5f, 0, -420, 420, 110), "Privacy", &hub, nullptr);
    hub.MusicOnImage =
        &ui::makeImage(popUp, field("MusicOnImage"), at(0.5f, 0.5f, -150, 150, 120, 120), kEnergy)
             .gameObject();
    hub.SoundOnImage =
        &ui::makeImage(popUp, field("SoundOnImage"), at(0.5f, 0.5f, 150, 150, 120, 120), kEnergy)
             .gameObject();
    // Comes after the two "on" images because the sound and music buttons stand at the same
    // places, x 150 and -150. Made later and 140 wide against 120, they lie over the images and
    // receive the taps.
    menuscreens::buildSettingsParts(hub, popUp);
}

void levelDetailPopUp(MenuManager& hub, GameObject& popUp) {
    hub.penaltyText = text(popUp, "penaltyText", at(0.5f, 0.5f, 0, 400, 400, 120), "", 72);
    // One row per star target, at y 200, 90 and -20, with the score on the left at x -160 and its
    // coins on the right at 160.
    for (int i = 0; i < 3; ++i) {
        const float y = 200.0f - 110.0f * static_cast<float>(i);
        const auto place = [&](float x) { return at(0.5f, 0.5f, x, y, 300, 90); };
        hub.TargetScores[static_cast<std::size_t>(i)] = text(popUp, entry("TargetScores", i), place(-160));
        hub.TargetScoresCoins[static_cast<std::size_t>(i)] =
            text(popUp, entry("TargetScoresCoins", i), place(160));
    }
    button(popUp, "penaltyPopUpBackbutton", at(0.5f, 0.5f, 0, -300, 300, 110), "Back", &hub,
           &MenuManager::penaltyPopUpBackbutton);
}

// The captions are stored in the order of the rounds, so index 0 is the quarter-final and index 2
// the final.
void roundPassedCaptions(GameObject& popUp) {
    auto& captions = popUp.addComponent<TournamentLevelPassedMenu>();
    const char* words[] = {"Quarter-final passed", "Semi-final passed", "Final passed"};
    for (int i = 0; i < 3; ++i)
        captions.TournamentStageText.push_back(
            &ui::makeText(popUp, "TournamentLevelPassedMenu.TournamentStageText." + std::to_string(i),
                          at(0.5f, 0.5f, 0, 200, 700, 100), words[i], 44));
}

void popUpList(MenuManager& hub, GameObject& root) {
    // Gives every index a slot at once, so a pop-up can be stored by its number even though two
    // are skipped. Those two slots stay empty until the level end's builder runs.
    hub.popUps.resize(kPopUpCount);
    for (int i = 0; i < kPopUpCount; ++i) {
        if (i == screens::LevelComplete || i == screens::LevelFail) continue;  // the level end's own
        GameObject& popUp = ui::makePanel(root, entry("popUps", i), ui::Place::fill(), false);
        // The overlay darkens the whole screen; the other pop-ups get a 900 by 1200 plate in the
        // middle.
        if (i == screens::Overlay)
            ui::makeImage(popUp, entry("popUps", i) + "Shade", ui::Place::fill(), kDim);
        else
            ui::makeImage(popUp, entry("popUps", i) + "Backdrop", at(0.5f, 0.5f, 0, 0, 900, 1200), kPanel);
        hub.popUps[static_cast<std::size_t>(i)] = &popUp;
    }
    // Only these three play a closing animation. Each gets a controller of its own, so closing one
    // does not change the state of another.
    for (int i : {screens::SettingsOrPause, screens::LevelDetail, screens::TournamentPopUp})
        hub.popUps[static_cast<std::size_t>(i)]->addComponent<platform::Animator>(popUpAnimation());

    settingsPopUp(hub, *hub.popUps[screens::SettingsOrPause]);
    levelDetailPopUp(hub, *hub.popUps[screens::LevelDetail]);
    GameObject& tournament = *hub.popUps[screens::TournamentPopUp];
    hub.TargetCoinsTournamentText =
        text(tournament, "TargetCoinsTournamentText", at(0.5f, 0.5f, 0, 200, 400, 100));
    button(tournament, "TournamentPopUpBackbutton", at(0.5f, 0.5f, 0, -300, 300, 110), "Back", &hub,
           &MenuManager::TournamentPopUpBackbutton);
    // The first tree page has its own handler. The loop below therefore starts at the page after
    // it, and the remaining pages share one.
    button(*hub.popUps[screens::TournamentTreeFirst], "NextButtonQuarterTournamentTreePanel",
           at(0.5f, 0.5f, 0, -400, 300, 110), "Next", &hub,
           &MenuManager::NextButtonQuarterTournamentTreePanel);
    for (int i = screens::TournamentTreeFirst + 1; i <= screens::TournamentTreeLast; ++i)
        button(*hub.popUps[static_cast<std::size_t>(i)], "NextButtonTournamentTreePanel",
               at(0.5f, 0.5f, 0, -400, 300, 110), "Next", &hub, &MenuManager::NextButtonTournamentTreePanel);
    button(*hub.popUps[screens::TournamentLevelPass], "NextClickTournamentLevelPassScreen",
           at(0.5f, 0.5f, 0, -400, 300, 110), "Next", &hub, &MenuManager::NextClickTournamentLevelPassScreen);
    roundPassedCaptions(*hub.popUps[screens::TournamentLevelPass]);
    GameObject& missionWon = *hub.popUps[screens::MissionSuccess];
    // Named without the hub's prefix and not stored in any field here, so the object's name is the
    // only handle this function leaves on it.
    ui::makeText(missionWon, "MissionSuccessCoinsText", at(0.5f, 0.5f, 0, 200, 400, 100), "0", 64);
    button(*hub.popUps[screens::MissionFail], "MissionFailedRestartGame", at(0.5f, 0.5f, 0, -200, 420, 130),
           "Retry", &hub, &MenuManager::MissionFailedRestartGame);
    hub.popUps[screens::MissionsPopUp]->addComponent<MissionMenuScript>();
}

// Makes the four icon templates from which the flying counter icons can be copied. The hub
// outlives the scene and keeps pointers to them, so the templates must be kept across loads as
// well.
void counterIcons(MenuManager& hub, World& world) {
    auto icon = [&](const char* name, Color color, const char* sprite) {
        GameObject& t = world.createTemplate(name);
        t.addComponent<ui::RectTransform>().setSizeDelta(glm::vec2(70.0f));
        auto& image = t.addComponent<ui::Image>();
        image.setColor(color);
        image.setSprite(std::make_shared<ui::Sprite>(sprite));
        world.dontDestroyOnLoad(t);
        return &t;
    };
    hub.coinIcon = icon("CoinIcon", kGold, "Coin");
    hub.energyIcon = icon("EnergyIcon", kEnergy, "Energy");
    hub.diamondIcon = icon("DiamondIcon", kDiamond, "Diamond");
    hub.fireIcon = icon("FireIcon", kFire, "Fireball");
}

// Builds the test buttons in development builds only. It needs the level map's panel and the
// settings pop-up, so it runs after both are made.
void testButtons(MenuManager& hub, GameObject& root) {
#if !TOPBIN_DEV_TOOLS
    (void)hub;
    (void)root;
#else
    // The panel starts hidden while its buttons start active, so switching the panel shows or
    // hides the whole group. The hub's start() decides on it from the test licence.
    GameObject& panel = ui::makePanel(root, field("CoinsButtons"), at(0, 0, 150, 700, 260, 500), false);
    hub.CoinsButtons = &panel;
    auto add = [&](const char* name, float y, const char* label, void (MenuManager::*click)()) {
        return &button(panel, name, at(0.5f, 0, 0, y, 240, 90), label, &hub, click, true);
    };
    hub.Button1000Coins = add("Button1000Coins", 60, "+Coins", &MenuManager::OnClickCoinTestButton);
    hub.Button150Diamonds =
        add("Button150Diamonds", 170, "+Diamonds", &MenuManager::OnClickDiamondTestButton);
    hub.Button20Fires = add("Button20Fires", 280, "+Fire", &MenuManager::OnClickFireTestButton);
    hub.Button10Energy = add("Button10Energy", 390, "+Energy", &MenuManager::OnClickEnergyTestButton);
    LevelButtonsController* map = hub.MainPanels[screens::LevelMenu]->getComponent<LevelButtonsController>();
    // The unlock buttons lie outside the panel and so start hidden one by one. Both call the level
    // map's controller, even the one placed in the settings.
    hub.UnlockNextLevelButton =
        &button(*hub.MainPanels[screens::LevelMenu], "UnlockNextLevelButton", at(1, 0, -150, 200, 240, 90),
                "Unlock", map, &LevelButtonsController::OnClickUnlockNextLevelButton, false);
    hub.UnlockNextLevelButtonSettingMenu =
        &button(*hub.popUps[screens::SettingsOrPause], "UnlockNextLevelButtonSettingMenu",
                at(0.5f, 0.5f, 0, -560, 320, 90), "Unlock", map,
                &LevelButtonsController::OnClickUnlockNextLevelButton, false);
#endif
}

}  // namespace

// Builds the whole hub, roughly from back to front: background, main panels, headers, full
// screens, pop-ups, loading screen and finally the shell. It makes no check for an existing hub,
// so callers should go through ensureMenuHub().
MenuManager& buildMenuHub(World& world) {
    GameObject& root = ui::makeCanvas(world, "MenuManager", kHubSortingOrder);
    auto& hub = root.addComponent<MenuManager>();
    hub.mainCanvas = root.getComponent<ui::Canvas>();
    // Marked before any child is added. All the screens hang below this root and are kept along
    // with it.
    world.dontDestroyOnLoad(root);
    // The catalogue has to exist before the customisation screen, which is built from it further
    // down.
    CustomizationScript& catalogue = customisationscene::ensureCatalogue(world, &root);

    // The first child of the root, and so drawn behind everything the hub adds later.
    hub.mainBack = &ui::makePanel(root, field("mainBack"), ui::Place::fill(), false);
    ui::makeImage(*hub.mainBack, field("mainBack") + "Image", ui::Place::fill(), kPanel);
    mainPanels(hub, root);
    inGameHeader(hub, root);
    // Second in the list after the in-game header, which gives it index 1. It is hidden here;
    // buildMenusScene() shows it. At 131 high and 66 below the top edge, it fills the top of the
    // screen.
    GameObject& menuHeader = ui::makePanel(root, entry("headers", 1), at(0.5f, 1, 0, -66, 1080, 131), false);
    ui::makeImage(menuHeader, field("headers[1]Bar"), ui::Place::fill(), kPanel);
    hub.headers.emplace_back(&menuHeader);

    // Creates the empty screens that the builders after it fill. Moving one of those above this
    // line would hand it empty references.
    laterScreens(hub, root);
    addNoRewardAd(*hub.NoRewardAdDialog.get());
    customisationscene::buildCustomisationScreen(hub, catalogue, *hub.MainPanels[screens::Customisation]);
    versusscene::buildVersusScreens(hub, root);
    playScreenCloses(hub);
    rewardpopups::buildHubRewardMenus(hub);
    coinSectionScreens(hub, root);
    futsalscene::buildScreens(hub);
    levelendscene::buildRewardScreens(world, hub, root);
    // Follows the full screens so that the pop-ups are drawn over them, and comes before the
    // builders below, which may reach the pop-ups through the hub.
    popUpList(hub, root);
    missionscreens::build(hub);
    shopscreens::build(hub);
    cupscreens::build(hub, root);
    levelendscene::LevelEndPopUps levelEnd = levelendscene::buildLevelEndPopUps(world, hub);
    // The level end may come back without a menu, and the menu without either claim button; the
    // hub's field is then left as it was.
    if (levelEnd.menu) {
        if (levelEnd.menu->ClaimButton)
            hub.ClaimButtonLevelSuccess = &levelEnd.menu->ClaimButton->gameObject();
        if (levelEnd.menu->ClaimButton2x)
            hub.ClaimButton2XLevelSuccess = &levelEnd.menu->ClaimButton2x->gameObject();
        // The wheel panel was made in coinSectionScreens(), which must therefore stay ahead of
        // this step.
        levelEnd.menu->SpinWheelPanel = hub.SpinWheelPanel;
    }
    testButtons(hub, root);

    // A bare element without an image, 10 by 10 in the middle of the screen; only its transform is
    // kept.
    hub.Pin = &ui::makeElement(root, field("Pin"), at(0.5f, 0.5f, 0, 0, 10, 10)).transform();
    counterIcons(hub, world);
    levelplayscene::addCharacterTemplates(world, hub);
    menuscreens::addMenuCharacters(world, hub);
    // Copied once both template builders have run. Later changes to the play list do not follow
    // into this one by themselves.
    hub.GK_CharacterArray_Menus = hub.GK_CharacterArray;

    // Made after the screens and pop-ups so that it covers them, and before buildShell(), which
    // adds the tips to it.
    hub.LoadingScreen = &ui::makePanel(root, field("LoadingScreen"), ui::Place::fill(), false);
    ui::makeImage(*hub.LoadingScreen, field("LoadingScreen") + "Image", ui::Place::fill(), kPanel);
    ui::makeText(*hub.LoadingScreen, field("LoadingScreen") + "Text", at(0.5f, 0.5f, 0, 0, 600, 120),
                 "Loading", 72);

    menuscreens::buildShell(hub, root);
    // The energy reload writes into the hub's countdown and must reach both scenes.
    root.addComponent<RewardedTimeManager>();
    return hub;
}

// Returns the one hub. The published instance is tried first; the search that follows includes
// inactive objects, so a hub that is switched off or has not yet published itself is found too.
// Only when both fail is a new one built.
MenuManager& ensureMenuHub(World& world) {
    if (MenuManager* hub = MenuManager::Instance()) return *hub;
    if (MenuManager* hub = platform::findObjectOfType<MenuManager>(true)) return *hub;
    return buildMenuHub(world);
}

// Runs on each load of the menus scene. What it creates directly in the world belongs to that
// scene; the hub and the sound manager are only made sure of.
void buildMenusScene(platform::Engine& engine) {
    World& world = engine.world();
    menuscreens::ensureSoundManager(world);
    // The hub keeps itself across loads: a scene loaded again finds it and builds none.
    MenuManager& hub = ensureMenuHub(world);
    // The top bar stands over every menu; play hides it again.
    if (hub.headers.size() > 1 && hub.headers[1]) hub.headers[1]->setActive(true);
    buildServices(engine);  // the splash builds it in a full start

    GameObject& camera = world.create("MenuCamera");
    camera.transform().setPosition({0.0f, 1.0f, -10.0f});
    // The camera goes away with its scene while the hub stays, so the pointer must be renewed on
    // every load.
    hub.cam = &camera.addComponent<platform::Camera>();

    GameObject& tabs = world.create("UIAnimations");
    auto& nav = tabs.addComponent<UIAnimations>();
    // Three resting places for sliding panels, one screen width of 1080 apart: the middle at x
    // 540, the left at 540 - 1080 = -540 and the right at 540 + 1080 = 1620.
    nav.parent = &world.create("UIAnimationsRest", &tabs.transform());
    nav.parent->transform().setPosition({540.0f, 960.0f, 0.0f});
    GameObject& left = world.create("UIAnimationsLeft", &tabs.transform());
    left.transform().setPosition({-540.0f, 960.0f, 0.0f});
    GameObject& right = world.create("UIAnimationsRight", &tabs.transform());
    right.transform().setPosition({1620.0f, 960.0f, 0.0f});
    // The order counts: index 0 is the left place and index 1 the right.
    nav.Containerpanels = {&left.transform(), &right.transform()};
    // The shop's script lives on the hub and the navigation in this scene, so the restore button
    // is handed over again on each load. Without a shop script the field keeps its default.
    if (auto* shop = hub.MainPanels[screens::Shop]->getComponent<ShopScript>())
        nav.restoreButton = shop->RestoreButton;

    // The bottom tabs, one per main panel, over the hub's canvas.
    GameObject& bar = ui::makeCanvas(world, "UIAnimationsTabs", kHubSortingOrder + 1);
    // Captions in the order of the main panels, because the tab's number is passed on as the
    // screen index.
    static constexpr const char* kTabs[] = {"Home", "Customise", "Shop", "Levels", "Wheel"};
    for (int i = 0; i <= screens::FortuneWheel; ++i) {
        // Five tabs, 216 apart and centred: x runs -432, -216, 0, 216, 432. With a width of 200
        // they leave 16 between them.
        const float x = -432.0f + 216.0f * static_cast<float>(i);
        auto tab = ui::makeButton(bar, "UIAnimations.MainButton." + std::to_string(i),
                                  at(0.5f, 0, x, 70, 200, 110), kTabs[i]);
        // The navigation is captured by reference, which holds because the bar and the navigation
        // object are made in the same scene; the index is copied, since the loop variable is gone
        // by the time of a tap.
        tab.button.onClick.addListener([&nav, i] { nav.MainButton(i); });
    }
    // Comes last because it looks for the finished tabs by name.
    menuscreens::dressTabBar(bar);
}

// Ties the builder to the scene's index and name. Nothing is built until the scene is loaded.
void registerMenusScene(platform::SceneManager& scenes) {
    scenes.registerScene(screens::kMenus.buildIndex, screens::kMenus.name, buildMenusScene);
}

// Builds the start scene with everything the splash script needs: video, sound, logo and the
// loading template. It returns the script so that a caller can reach it.
SplashScreenPlay& buildSplashScene(platform::Engine& engine) {
    // Has to be asked before buildServices(), after which a controller may exist in either case
    // and the answer would be lost.
    const bool servicesRunning = AdController::instance() != nullptr;
    GameObject& services = buildServices(engine);
    World& world = engine.world();
    GameObject& canvas = ui::makeCanvas(world, "SplashCanvas", 30);
    auto& splash = canvas.addComponent<SplashScreenPlay>();
    // Starts hidden, while the logo below is visible from the start.
    splash.rawImage = &ui::makeImage(canvas, "SplashVideo", ui::Place::fill(), kPanel, false);
    splash.logo = &ui::makeImage(canvas, "SplashLogo", at(0.5f, 0.5f, 0, 0, 400, 400), kGold).gameObject();
    auto& video = canvas.addComponent<platform::VideoPlayer>();
    // Neither the video nor the sound may start by itself: the splash script holds both and begins
    // them, which also allows the consent dialog to come first.
    video.setPlayOnAwake(false);
    video.setClip(std::make_shared<platform::VideoClip>("IntroVideo", kIntroSeconds));
    splash.videoPlayer = &video;
    auto& sound = canvas.addComponent<platform::AudioSource>();
    sound.setPlayOnAwake(false);
    sound.setClip(std::make_shared<platform::AudioClip>("IntroSound", kIntroSeconds));
    splash.audioSource = &sound;

    // Made as a template for the splash script to copy. It carries its own canvas and reference
    // size, so a copy can be drawn without standing under another canvas.
    GameObject& loading = world.createTemplate("LoadingMenu");
    loading.addComponent<ui::RectTransform>().setSizeDelta(ui::kReferenceResolution);
    loading.addComponent<ui::Canvas>().sortingOrder = 30;
    loading.addComponent<ui::Panel>();
    ui::makeImage(loading, "LoadingMenuImage", ui::Place::fill(), kPanel);
    ui::makeText(loading, "LoadingMenuText", at(0.5f, 0.5f, 0, 0, 600, 120), "Loading", 72);
    splash.loadingMenu = &loading;
    // The consent dialog, when asked, holds back the services and the intro until it is answered.
    std::vector<GameObject*> held;
    // Services that were already running before this scene are not held back; only those set up by
    // this call wait for the answer. The splash canvas waits in either case.
    if (!servicesRunning) held.push_back(&services);
    held.push_back(&canvas);
    servicescreens::buildConsentDialog(engine, held);
#if TOPBIN_DEV_TOOLS
    buildDevMenu(world);
#endif
    return splash;
}

// The wrapper drops the returned reference, since the scene manager needs only the building.
void registerSplashScene(platform::SceneManager& scenes) {
    scenes.registerScene(screens::kSplash.buildIndex, screens::kSplash.name,
                         [](platform::Engine& engine) { buildSplashScene(engine); });
}

}  // namespace menusscene
