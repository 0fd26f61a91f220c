/*
 * Fills panels that the hub's builder has already made: it attaches their scripts, creates the
 * widgets, stores pointers to them in the scripts' fields and wires the clicks. The home panel and
 * the level map must already carry their scripts, and buildShell() needs the main panels, the
 * pop-ups, the second header and the loading screen in place, so it comes late in the build.
 * Clicks reach a script either through a captured reference, when the script lives in the same
 * object tree, or through an instance() lookup at the moment of the click. The sound manager and
 * the tab bar are built apart from the hub, the first as an object of its own and the second on
 * the menus scene's canvas.
 */
#include "menus/MenuScreens.h"

#include <memory>
#include <string>

#include "data/GameConstants.h"
#include "data/Screens.h"
#include "menus/HeaderMenuManager.h"
#include "menus/LevelButtonsController.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "menus/SettingsPanels.h"
#include "menus/SoundManagerNew.h"
#include "menus/TipsAndTypewriter.h"
#include "menus/UIAnimations.h"
#include "menus/UITutorialManager.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/audio.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/transform.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;

namespace menuscreens {

namespace {

constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
using screenpalette::kGold;
constexpr Color kTick{0.2f, 0.9f, 0.4f, 1.0f};
using screenpalette::kPanel;
// Height of one row of the level map. The content is one row taller than the number of levels,
// because row 0 is taken by a placeholder: 10 levels give 11 rows, 1870 units.
constexpr float kMapRow = 170.0f;
// Width of one cell of the home strip. The level buttons are 180 wide, which leaves 20 between
// neighbours.
constexpr float kStripCell = 200.0f;

using ui::at;

// Takes a callable of any type as the click. The result holds references to the built parts, so a
// caller may keep the address of its button, label or object after the result itself is gone.
template <class Click>
ui::ButtonWithLabel button(GameObject& parent, const std::string& name, const ui::Place& place,
                           std::string label, Click click, bool shown = true) {
    auto b = ui::makeButton(parent, name, place, std::move(label), shown);
    b.button.onClick.addListener(std::move(click));
    return b;
}

// Three hidden stars in a row, centred on the parent: with a size of 44 they stand at x -44, 0 and
// 44. The prefix keeps their names distinct from one level button to the next.
levelstars::Marks stars(GameObject& parent, const std::string& prefix, float y, float size) {
    levelstars::Marks marks;
    for (int s = 0; s < 3; ++s)
        marks[static_cast<std::size_t>(s)] =
            &ui::makeIcon(parent, prefix + ".Star" + std::to_string(s), "Star",
                          at(0.5f, 0.5f, (static_cast<float>(s) - 1.0f) * size, y, size, size), kGold, false)
                 .gameObject();
    return marks;
}

// A scroll view over its parent's area, with an empty content of the given size.
ui::ScrollView& scrollView(GameObject& parent, const std::string& name, const ui::Place& place,
                           glm::vec2 contentSize, bool horizontal) {
    GameObject& view = ui::makeElement(parent, name, place);
    auto& scroll = view.addComponent<ui::ScrollView>();
    // The content is anchored to the edge where scrolling starts and moved in by half its length,
    // so that its first edge meets the view's. A strip 2000 wide is centred 1000 from the left
    // edge; a map 1870 high is centred 935 above the bottom edge.
    GameObject& content =
        ui::makeElement(view, name + "Content",
                        horizontal ? at(0, 0.5f, contentSize.x / 2.0f, 0, contentSize.x, contentSize.y)
                                   : at(0.5f, 0, 0, contentSize.y / 2.0f, contentSize.x, contentSize.y));
    scroll.content = content.getComponent<ui::RectTransform>();
    // Exactly one axis scrolls; the other is switched off.
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    return scroll;
}

// Builds the sideways strip of level buttons on the home panel, inactive at first, and hands its
// scroller and animator to the home script.
void strip(MainMenuScript& home, GameObject& panel) {
    const int total = GameConstants::getTotalLevels();
    ui::ScrollView& scroll = scrollView(panel, "MainMenuScript.levelStrip", at(0.5f, 0, 0, 760, 1080, 240),
                                        {kStripCell * static_cast<float>(total), 240}, true);
    scroll.gameObject().setActive(false);
    auto anim = std::make_shared<platform::AnimatorController>("LevelStrip");
    // States are identified by these strings, so their spelling must agree with the code that
    // plays them.
    anim->addState("magnaticScrollerDownAnum", 0.3f);
    anim->addState("magenticScrollerUpAnim", 0.3f);
    home.stripAnimator = &scroll.gameObject().addComponent<platform::Animator>(anim);
    home.stripScroller = &scroll;
    GameObject& content = scroll.content->gameObject();
    home.levelButtons.reserve(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
        const std::string name = "MainMenuScript.levelButtons." + std::to_string(i);
        // The strip counts its entries from 0 and the levels from 1, so entry 0 is level 1. The
        // level map is different: there, entry n is level n.
        const int level = i + 1;
        // Each button stands in the middle of its cell: the first at x 100, the second at 300. The
        // level is captured by value because the click comes long after the loop has ended.
        auto b = button(content, name, at(0, 0.5f, kStripCell * (static_cast<float>(i) + 0.5f), 0, 180, 180),
                        std::to_string(level), [level] {
                            // The strip goes through the level map's own handler, so a level is
                            // opened in the same way from both places. The map is looked up at the
                            // click, which does nothing when there is none.
                            if (LevelButtonsController* map = LevelButtonsController::instance())
                                map->OnClickLevelButton(level);
                        });
        MainMenuScript::StripEntry e;
        e.button = &b.button;
        // The marker is 190 wide against the button's 180, so it reaches 5 units past each side.
        // It starts hidden.
        e.marker = &ui::makeImage(b.object, name + ".marker", at(0.5f, 0.5f, 0, 0, 190, 190), kGold, false)
                        .gameObject();
        e.stars = stars(b.object, name, -70, 44);
        home.levelButtons.push_back(e);
    }
}

// Creates one button per level on the map's content and records its parts in the controller.
// Nothing else may be added to the content before or between the entries, or the child numbers
// would no longer match the levels.
void mapEntries(LevelButtonsController& map, GameObject& content, int total) {
    // Sized once, before the loop takes references into the list; growing it while filling could
    // move the entries.
    map.LevelButtons.resize(static_cast<std::size_t>(total) + 1);
    // Entry 0 stands at the bottom, unused, so that level n is child n of the content.
    map.LevelButtons[0].object = &ui::makeElement(content, "LevelButtonsController.LevelButtons.0",
                                                  at(0.5f, 0, 0, kMapRow / 2.0f, 10, 10), false);
    for (int n = 1; n <= total; ++n) {
        const std::string name = "LevelButtonsController.OnClickLevelButton." + std::to_string(n);
        // Odd levels stand on the left and even ones on the right, which makes the path zigzag
        // upwards.
        const float x = n % 2 == 0 ? 160.0f : -160.0f;
        // Half a row is added to reach the row's middle, so level 1 stands at 170 * 1.5 = 255,
        // above the placeholder's row. The map is captured by reference: it sits on the panel that
        // holds these buttons.
        auto b = button(content, name, at(0.5f, 0, x, kMapRow * (static_cast<float>(n) + 0.5f), 240, 140),
                        std::to_string(n), [&map, n] { map.OnClickLevelButton(n); });
        LevelButtonsController::MapEntry& e = map.LevelButtons[static_cast<std::size_t>(n)];
        e.object = &b.object;
        e.button = &b.button;
        e.number = &b.label;
        e.stars = stars(b.object, name, -50, 40);
    }
}

// Overlays and hands announce their showing and hiding.
GameObject& shade(GameObject& parent, const std::string& name, const ui::Place& place) {
    // The panel starts hidden while its image stays active, so a script switches the whole overlay
    // through the panel alone.
    GameObject& panel = ui::makePanel(parent, name, place, false);
    ui::makeImage(panel, name + "Image", ui::Place::fill(), kShade);
    return panel;
}
GameObject& hand(GameObject& parent, const std::string& name, const ui::Place& place) {
    GameObject& panel = ui::makePanel(parent, name, place, false);
    ui::makeIcon(panel, name + "Image", "Pin", ui::Place::fill(), kGold);
    return panel;
}

// Nine language buttons in a column, from y 500 down to -460, with the close button below them at
// -640.
void languagePanel(MenuManager& hub) {
    GameObject& panel = *hub.LanguagePanel;
    auto& languages = panel.addComponent<LanguagePanelScript>();
    for (int i = 1; i <= 9; ++i) {
        const float y = 500.0f - 120.0f * static_cast<float>(i - 1);
        auto b = button(panel, "LanguagePanelScript.OnSelectLanguage." + std::to_string(i),
                        at(0.5f, 0.5f, 0, y, 600, 100), std::string(languages::caption(i)),
                        [&languages, i] { languages.OnSelectLanguage(i); });
        // Languages count from 1 but ticks from 0, so language i owns tick i - 1. The ticks must
        // be added in the loop's order to keep that pairing.
        languages.languageButtonTicks.emplace_back(
            &ui::makeIcon(b.object, "LanguagePanelScript.languageButtonTicks." + std::to_string(i - 1),
                          "Star", at(1, 0.5f, -50, 0, 60, 60), kTick, false)
                 .gameObject());
    }
    button(panel, "LanguagePanelScript.OnClickCloseButton", at(0.5f, 0.5f, 0, -640, 300, 110), "Close",
           [&languages] { languages.OnClickCloseButton(); });
}

void exitDialog(MenuManager& hub) {
    GameObject& dialog = *hub.ExitGameDialog;
    auto& exit = dialog.addComponent<ExitDialogManager>();
    // Built before the question and the buttons so that it lies behind them.
    ui::makeImage(dialog, "ExitDialogManager.Backdrop", at(0.5f, 0.5f, 0, 0, 800, 600), kPanel);
    ui::makeText(dialog, "ExitDialogManager.Question", at(0.5f, 0.5f, 0, 150, 700, 120), "Quit the game?",
                 56);
    button(dialog, "ExitDialogManager.YesButtonClicked", at(0.5f, 0.5f, -170, -120, 280, 120), "Yes",
           [&exit] { exit.YesButtonClicked(); });
    button(dialog, "ExitDialogManager.CloseButtonClicked", at(0.5f, 0.5f, 170, -120, 280, 120), "No",
           [&exit] { exit.CloseButtonClicked(); });
}

// Adds the tips script to the loading screen with two empty captions, one above and one below the
// word "Loading" in the middle. The loading screen must exist by now.
void loadingTips(MenuManager& hub) {
    GameObject& loading = *hub.LoadingScreen;
    auto& tips = loading.addComponent<TipsManager>();
    tips.GameNameText =
        &ui::makeText(loading, "TipsManager.GameNameText", at(0.5f, 0.5f, 0, 300, 900, 120), "", 72);
    tips.Tip = &ui::makeText(loading, "TipsManager.Tip", at(0.5f, 0.5f, 0, -300, 960, 160), "", 40);
}

// Dresses the second header, the menus' own; the first belongs to play. It has to be in the hub's
// list before this runs.
void topBar(MenuManager& hub) {
    GameObject& bar = *hub.headers[1];
    auto& header = bar.addComponent<HeaderMenuManager>();
    header.barPenal = &bar;
    header.Coins = &ui::makeText(bar, "HeaderMenuManager.Coins", at(0.5f, 0.5f, 0, 0, 300, 80), "0", 44);
    // buildShell() adds the pop-up controller after this bar is built, so the click looks it up
    // instead of keeping a pointer taken here.
    auto settings = button(bar, "HeaderMenuManager.SettingsBG", at(1, 0.5f, -80, 0, 110, 110), "Set", [] {
        if (PopUpController* popUps = PopUpController::instance()) popUps->ShowSettings();
    });
    header.SettingsBG = &settings.object;
    header.FireballPenel =
        &ui::makeElement(bar, "HeaderMenuManager.FireballPenel", at(1, 0.5f, -150, 0, 220, 80), false);
}

// Places each overlay on the panel it darkens, so it appears and disappears with that panel; the
// two overlays on the root belong to no single panel. The main panels, the level detail pop-up and
// the second header must exist.
void menuTutorial(MenuManager& hub, GameObject& root) {
    auto& tutorial = root.addComponent<UITutorialManager>();
    const auto home = hub.MainPanels[screens::Home];
    const auto map = hub.MainPanels[screens::LevelMenu];
    // The overlays darken without catching taps: the tutorial points, the player may still press.
    tutorial.BlackShaderMainMenu = &shade(*home, "UITutorialManager.BlackShaderMainMenu", ui::Place::fill());
    // Covers only the lowest 600 units of the home panel (centre 300, height 600), where the play
    // button stands at 440.
    tutorial.BlackShaderMainMenu2 =
        &shade(*home, "UITutorialManager.BlackShaderMainMenu2", at(0.5f, 0, 0, 300, 1080, 600));
    tutorial.BlackShaderLevelMenu = &shade(*map, "UITutorialManager.BlackShaderLevelMenu", ui::Place::fill());
    tutorial.BlackShaderLevelPopUp = &shade(*hub.popUps[screens::LevelDetail],
                                            "UITutorialManager.BlackShaderLevelPopUp", ui::Place::fill());
    tutorial.BlackShaderUpperPanel =
        &shade(*hub.headers[1], "UITutorialManager.BlackShaderUpperPanel", ui::Place::fill());
    // The same rectangle as the bar image made in dressTabBar(): full width, from the bottom edge
    // up to 140.
    tutorial.BlackShaderBottomPanel =
        &shade(root, "UITutorialManager.BlackShaderBottomPanel", at(0.5f, 0, 0, 70, 1080, 140));
    tutorial.BlackShaderMultiplayerPenaltyTutorial =
        &shade(root, "UITutorialManager.BlackShaderMultiplayerPenaltyTutorial", ui::Place::fill());
    GameObject& wheel = *hub.MainPanels[screens::FortuneWheel];
    tutorial.HandFortuneWheel =
        &hand(wheel, "UITutorialManager.HandFortuneWheel", at(0.5f, 0.2f, 120, -60, 100, 100));
    tutorial.HandFortuneWheel2 =
        &hand(wheel, "UITutorialManager.HandFortuneWheel2", at(0, 1, 200, -160, 100, 100));
    tutorial.StatPanel = home;
    // The claim button is made with the home panel, well before this; if it is absent, the
    // tutorial's field keeps its default.
    if (hub.claimButton) tutorial.ClaimButton = &hub.claimButton->gameObject();
}

// One named item with a single clip of the same name, one second long.
AudioItemInfo sound(const char* name) {
    return AudioItemInfo{name, 1.0f, {std::make_shared<platform::AudioClip>(name, 1.0f)}};
}

}  // namespace

void buildHomePanel(MenuManager& hub, GameObject& home) {
    // The script must already be on the panel, since the pointer is used without a test.
    auto& script = *home.getComponent<MainMenuScript>();
    script.GameNameText = &ui::makeText(home, "MainMenuScript.GameNameText", at(0.5f, 1, 0, -380, 900, 110),
                                        GameConstants::ReturnProductName(), 72);
    auto play =
        button(home, "UIAnimations.OnClickPlayClassicButton", at(0.5f, 0, 0, 440, 520, 160), "LEVEL 1", [] {
            // The hub outlives a scene load, but the navigation object is made anew with each
            // menus scene. Looking it up at the click avoids keeping a pointer to one that is
            // gone.
            if (UIAnimations* nav = UIAnimations::instance()) nav->OnClickPlayClassicButton();
        });
    // "LEVEL 1" is only the starting caption; the script receives the label so that it can rewrite
    // it.
    script.levelDetailOnPlayButton = &play.label;
    button(home, "MainMenuScript.ScrollEnableDisable", at(1, 0, -120, 440, 160, 160), "Levels",
           [&script] { script.ScrollEnableDisable(); });
    button(home, "MainMenuScript.onClickOtherModesMenu", at(0, 0, 160, 620, 260, 110), "Modes",
           [&script] { script.onClickOtherModesMenu(); });
    button(home, "MainMenuScript.OnClickFutsalButton", at(1, 0, -160, 620, 260, 110), "Futsal",
           [&script] { script.OnClickFutsalButton(); });
    // Built hidden, like the trophy dot below; the script gets the objects to show them when they
    // apply.
    script.removeAdsButton = &button(
                                  home, "MainMenuScript.removeAdsButton", at(0, 1, 130, -560, 200, 100),
                                  "No ads", [&script] { script.removeAdButtonClicked(); }, false)
                                  .object;
    script.trophyRoomDot =
        &ui::makeImage(home, "MainMenuScript.trophyRoomDot", at(0, 1, 220, -600, 36, 36), kGold, false)
             .gameObject();
    strip(script, home);
    (void)hub;
}

void buildLevelMap(MenuManager& hub, GameObject& map) {
    // As on the home panel, the script has to be there before this call.
    auto& levels = *map.getComponent<LevelButtonsController>();
    const int total = GameConstants::getTotalLevels();
    ui::ScrollView& scroll =
        scrollView(map, "LevelButtonsController.scrollRect", at(0.5f, 0.5f, 0, -60, 1080, 1500),
                   {1080, kMapRow * static_cast<float>(total + 1)}, false);
    // Snapping lines an entry up with the middle of the view rather than with an edge.
    scroll.snapAlignment = ui::SnapAlignment::Center;
    levels.scrollRect = &scroll;
    mapEntries(levels, scroll.content->gameObject(), total);
    // The marker is a child of the map panel and not of the scrolled content, where it would be
    // counted among the level entries. Its caption is its child and so shows, hides and moves with
    // it.
    GameObject& marker = ui::makeIcon(map, "LevelButtonsController.CurrentLevelIndicator", "Pin",
                                      at(0.5f, 0.5f, 0, 0, 90, 90), kGold, false)
                             .gameObject();
    levels.CurrentLevelIndicator = &marker;
    levels.CurrentLevelIndicatorText =
        &ui::makeText(marker, "LevelButtonsController.CurrentLevelIndicatorText", ui::Place::fill(), "", 32);
    levels.Hand = &hand(map, "LevelButtonsController.Hand", at(0.5f, 0.25f, 0, 0, 110, 110));
    (void)hub;
}

void buildSettingsParts(MenuManager& hub, GameObject& settings) {
    auto& panel = settings.addComponent<SettingsPanelScript>();
    panel.LanguageText =
        &ui::makeText(settings, "SettingsPanelScript.LanguageText", at(0.5f, 0.5f, 0, 20, 500, 90), "", 44);
    button(settings, "MenuManager.LanguageButtonClick", at(0.5f, 0.5f, 320, 20, 180, 90), "Lang",
           [&hub] { hub.LanguageButtonClick(); });
    button(settings, "MenuManager.SoundOnOffButton", at(0.5f, 0.5f, 150, 150, 140, 140), "Sound",
           [&hub] { hub.SoundOnOffButton(); });
    button(settings, "MenuManager.MusicOnOffButton", at(0.5f, 0.5f, -150, 150, 140, 140), "Music",
           [&hub] { hub.MusicOnOffButton(); });
    // A second way out of the settings, hidden at first. It calls the same handler as the Resume
    // button, so both leave in the same way.
    panel.closeButton = &button(
                             settings, "SettingsPanelScript.closeButton", at(1, 1, -200, -420, 110, 110), "X",
                             [&hub] { hub.settingBackbutton(); }, false)
                             .object;
}

// Must run after the panels, pop-ups, headers and loading screen are in the hub, because the parts
// below use them without testing.
void buildShell(MenuManager& hub, GameObject& root) {
    languagePanel(hub);
    exitDialog(hub);
    loadingTips(hub);
    topBar(hub);
    menuTutorial(hub, root);
    root.addComponent<ExitManagerScript>();
    root.addComponent<PopUpController>();
}

void ensureSoundManager(platform::World& world) {
    // A sound manager that lives on from an earlier scene is kept, so the menus can be built again
    // without a second one.
    if (SoundManagerNew::instance()) return;
    // The settings are registered before the component is added, so they can be loaded from the
    // moment it exists. Settings already registered are left alone.
    if (!platform::Resources::load<GameSettings>("GameSettings"))
        platform::Resources::add("GameSettings", std::make_shared<GameSettings>());
    GameObject& object = world.create("SoundManagerNew");
    auto& manager = object.addComponent<SoundManagerNew>();
    // Sounds are told apart by these names, so a change here must be matched wherever the sound is
    // played.
    for (const char* name :
         {"Shoot", "goalkeeper_catch", "BallHitGoal", "BallHitGoalExtra", "Crowd_Goal", "Crowd_Out", "Click",
          "PlayGoalSound", "LevelWin", "LevelFail", "RewardWon", "Spinwheel", "GoalScoreHuman", "MenuBG",
          "GamePlayBG", "Celebration", "RooftopBG", "BeachBG", "StreetBG"})
        manager.AudioList.push_back(sound(name));
}

// Call this after the tab buttons are on the bar, because it finds them among the bar's children
// by name.
void dressTabBar(GameObject& bar) {
    auto& script = bar.addComponent<BottomTabPanelScript>();
    script.bottomBarImage =
        &ui::makeImage(bar, "BottomTabPanelScript.bottomBarImage", at(0.5f, 0, 0, 70, 1080, 140), kPanel);
    // The image is made after the tabs and would cover them; as first child it is drawn behind.
    // The move shifts the other children's positions, one more reason to find the tabs by name and
    // not by index.
    script.bottomBarImage->gameObject().transform().setSiblingIndex(0);
    // The home, customisation and shop tabs report themselves.
    using Report = void (BottomTabPanelScript::*)();
    static constexpr std::pair<int, Report> kReports[] = {
        {0, &BottomTabPanelScript::HomeButtonAnalytics},
        {1, &BottomTabPanelScript::CustomizeButtonAnalytics},
        {2, &BottomTabPanelScript::ShopButtonAnalytics}};
    for (const auto& [tab, report] : kReports)
        for (std::size_t i = 0; i < bar.transform().childCount(); ++i) {
            GameObject& child = bar.transform().child(i)->gameObject();
            // The name must be exactly the one buildMenusScene() gives the tab, such as
            // "UIAnimations.MainButton.1". If either side is renamed, the report is silently no
            // longer attached.
            if (child.name() != "UIAnimations.MainButton." + std::to_string(tab)) continue;
            // Added beside the tab's navigation listener, not in its place.
            if (auto* b = child.getComponent<ui::Button>()) b->onClick.add(&script, report);
        }
    // Tab 1 is centred at x -216, so the dot stands 70 to the right of its centre, at x -146, near
    // the tab's top edge.
    script.newNotificationArray.emplace_back(&ui::makeImage(bar,
                                                            "BottomTabPanelScript.newNotificationArray.0",
                                                            at(0.5f, 0, -216 + 70, 110, 30, 30), kGold, false)
                                                  .gameObject());
}

}  // namespace menuscreens
