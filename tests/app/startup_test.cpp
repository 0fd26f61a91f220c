// The game's start as the runner plays it: splash, menus, the first run's grants and level 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

// Each call starts a new runner on dir. Naming a data folder keeps events from switching to
// memory, so a second call sees what the first one saved.
std::vector<nlohmann::json> run(const std::string& script, const std::filesystem::path& dir) {
    app::RunOptions options;
    options.app.dataDir = dir.string();
    return events(script, options);
}

}  // namespace

// The two runs play the same script on one folder, so any difference between them comes from the
// saved state.
TEST(StartUp, TheFirstRunPaysOnceAndStartsLevelOneTheNextPaysNothing) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("topbin-startup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);

    auto first = run("wait 8\nget StartCount\n", dir);
    auto scenes = only(first, "scene");
    // Stops the test here if scenes are missing, since the lines below index up to the third.
    ASSERT_GE(scenes.size(), 3u);
    EXPECT_EQ(scenes[0]["name"], "Splash");
    EXPECT_EQ(scenes[1]["name"], "Menus");
    EXPECT_NEAR(scenes[1]["t"].get<double>(), 5.0, 0.1);  // after the intro
    EXPECT_EQ(scenes[2]["name"], "Gameplay");
    auto payments = only(first, "wallet");
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0]["currency"], "Fire");
    EXPECT_EQ(payments[0]["amount"], 2);
    EXPECT_EQ(payments[1]["currency"], "Energy");
    EXPECT_EQ(payments[1]["amount"], 10);
    auto starts = only(first, "level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["level"], 1);
    // The script sets no StartCount, so the 1 here and the 2 after the second run come from the
    // game counting its own starts.
    EXPECT_EQ(only(first, "pref").at(0)["value"], 1);

    auto second = run("wait 8\nget StartCount\n", dir);
    EXPECT_TRUE(only(second, "wallet").empty());
    EXPECT_TRUE(only(second, "level_start").empty());
    // Two scenes instead of three: with no level started, the second run has no Gameplay scene.
    EXPECT_EQ(only(second, "scene").size(), 2u);
    EXPECT_EQ(only(second, "pref").at(0)["value"], 2);
    std::filesystem::remove_all(dir);
}

// A later run offers the subscription over the menus; its close shows a few seconds after it opens.
TEST(StartUp, ALaterRunsSubscriptionOfferCanBeClosed) {
    // Nine seconds cover the intro of about five and the delay before the close button can be
    // tapped. A tap made too early would fail the script.
    auto all = events(
        "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n"
        "set FirstStartUITutorial string No\nwait 9\ntap SubscriptionMenuManager.backButton\nwait 1\n");
    // Keeps this menu's events in order and ignores other menus. Comparing the whole list means a
    // second opening would fail as well as a missing close.
    std::vector<std::string> seen;
    for (const auto& e : all)
        if ((e["event"] == "shown" || e["event"] == "hidden") && e["name"] == "MenuManager.SubscriptionMenu")
            seen.push_back(e["event"]);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown", "hidden"}));
}
