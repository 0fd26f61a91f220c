// The menus through the runner on a later run: the level map, a level started from it, the settings and
// the exit dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "script_events.h"

namespace {

// These lines go before "scene Menus" so that the menus load with them already set.
constexpr const char* kLaterRun =
    "set StartCount int 3\n"
    "set FirstStart string No\n"
    "set FirstStartUITutorial string No\n";

// Returns only the runner's exit status and drops the printed lines, for scripts whose last line
// is expected to be refused.
int status(const std::string& script) {
    app::RunOptions options;
    options.app.inMemory = true;
    std::ostringstream out;
    std::istringstream in(script);
    app::Runner runner(options, out);
    return runner.run(in);
}

// The number at the end of the level button's name is the level itself, so tapping 5 starts level
// 5, although the map's marker and play button stand at 7.
TEST(MenusScript, TheMapShowsTheProgressAndStartsAnOpenLevel) {
    auto all = events(std::string(kLaterRun) +
                      "set LevelsPassed int 7\nset Level3 int 2\nscene Menus\n"
                      "tap UIAnimations.MainButton.3\nwait 1\nmap\n"
                      "tap LevelButtonsController.OnClickLevelButton.5\nwait 3\n");
    auto maps = only(all, "map");
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0]["total"], 300);
    EXPECT_EQ(maps[0]["playable"], 7);
    // One entry per playable level, counted from level 1: Level3 was set to 2, so the third of the
    // seven entries is 2.
    EXPECT_EQ(maps[0]["stars"], nlohmann::json({0, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(maps[0]["marker"], 7);
    EXPECT_EQ(maps[0]["play"], "LEVEL 7");
    auto scenes = only(all, "scene");
    EXPECT_EQ(scenes.back()["name"], "Gameplay");
    auto starts = only(all, "level_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["level"], 5);
}

// With seven levels open, 8 is the first locked one, so this checks the boundary. The map is
// opened first, as in the test above, so the refusal concerns the button and not a closed panel.
TEST(MenusScript, ALockedLevelCannotBeTapped) {
    EXPECT_EQ(status(std::string(kLaterRun) +
                     "set LevelsPassed int 7\nscene Menus\ntap UIAnimations.MainButton.3\nwait 1\n"
                     "tap LevelButtonsController.OnClickLevelButton.8\n"),
              2);
}

// The settings are printed before and after the tap, so the change from true to false comes from
// the button and not from the starting value.
TEST(MenusScript, TheTopBarsSettingsSwitchTheSound) {
    auto all = events(std::string(kLaterRun) +
                      "scene Menus\nwait 1\nsettings\ntap HeaderMenuManager.SettingsBG\nwait 0.5\n"
                      "tap MenuManager.SoundOnOffButton\nsettings\n");
    auto settings = only(all, "settings");
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0]["sound"], true);
    EXPECT_EQ(settings[0]["music"], true);
    EXPECT_EQ(settings[0]["music_playing"], "MenuBG");
    EXPECT_EQ(settings[1]["sound"], false);
    EXPECT_EQ(settings[1]["language"], 1);
    EXPECT_EQ(settings[1]["caption"], "English");
}

// The wait and the wallet line after the tap are there to prove that quitting ends the script:
// neither may print anything after the quit line.
TEST(MenusScript, BackOnTheHomePanelAsksAndYesQuits) {
    auto all = events(std::string(kLaterRun) +
                      "scene Menus\nwait 1\nback\ntap ExitDialogManager.YesButtonClicked\nwait 5\nwallet\n");
    auto shown = only(all, "shown");
    EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                           [](const auto& e) { return e["name"] == "MenuManager.ExitGameDialog"; }),
              shown.end());
    ASSERT_EQ(only(all, "quit").size(), 1u);
    EXPECT_EQ(all.back()["event"], "quit");  // nothing after it runs
}

// The services file is passed in because the test reads the lines of the analytics service.
TEST(MenusScript, TheLevelTabAndTheHomeTabReportThemselves) {
    app::RunOptions options;
    options.app.servicesFile =
        (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();
    auto all =
        events(std::string(kLaterRun) +
                   "scene Menus\nwait 1\ntap UIAnimations.MainButton.3\ntap UIAnimations.MainButton.0\n",
               options);
    // Lines for other services are left out. The rest must match in number, order and parameters,
    // so a tab that reports twice fails; the level tab is tapped before the home tab, and their
    // entries follow that order.
    std::vector<std::string> names;
    for (const auto& e : only(all, "analytics"))
        if (e["service"] == "analytics")
            names.push_back(e["name"].get<std::string>() + " " + e["params"].dump());
    // The banner reports itself once it has loaded.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_banner {}",
                                               "Event_transitions {\"Gameplay_Events\":\"MainMenu_Career\"}",
                                               "Bottom_Panel_Buttons {\"Home\":1}"}));
}

}  // namespace
