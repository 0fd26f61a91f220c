/*
 * Runs scripts that spin the daily wheel, move the wall clock and claim from a multiplier bar, and
 * checks the events printed or the exit status. Tests that look at events go through the shared
 * events and only helpers; the one for bad lines uses status, which keeps the error text as well.
 * The wheel test plays three runs on one data folder, so the cooldown stored by the first is what
 * the other two read.
 */
#include "script_events.h"

#include <filesystem>
#include <iostream>

namespace {

const std::string kReturningPlayer =
    "set FirstStart string No\nset StartCount int 2\nset StartGameplayTutorial string No\nset LevelsPassed "
    "int 3\n";

// Plays a script in memory and returns the exit status that finish makes of the result of run; the
// text sent to std::cerr goes to err when it is given.
int status(const std::string& script, std::string* err = nullptr) {
    app::RunOptions options;
    options.app.inMemory = true;
    std::ostringstream out, errors;
    std::streambuf* const previous = std::cerr.rdbuf(errors.rdbuf());
    std::istringstream in(script);
    int result = 0;
    {
        // The inner block destroys the runner while std::cerr is still redirected, so messages
        // from its shutdown are caught too.
        app::Runner runner(options, out);
        result = runner.finish(runner.run(in));
    }
    std::cerr.rdbuf(previous);
    if (err) *err = errors.str();
    return result;
}

}  // namespace

TEST(RewardScripts, TheDailyWheelPaysAndItsCooldownOutlastsTheRun) {
    app::RunOptions options;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("topbin-wheel-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Without shuffling, GoogleTest's seed is 0 and the folder name repeats, so a stored cooldown
    // left by an earlier run must be cleared first.
    std::filesystem::remove_all(dir);
    options.app.dataDir = dir.string();

    auto spin = events(kReturningPlayer +
                           "clock set 2025-01-01T00:00:00Z\nscene Menus\ntap UIAnimations.MainButton.4\n"
                           "tap FortuneWheelManager.TurnButton\nwait 8\n",
                       options);
    const auto stops = only(spin, "wheel");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["wheel"], "daily");
    std::vector<nlohmann::json> paid;
    for (const auto& w : only(spin, "wallet"))
        if (w["currency"] == stops[0]["prize"]["currency"]) paid.push_back(w);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]["amount"], stops[0]["prize"]["amount"]);
    // The prize is paid 3 s after the wheel event, give or take 0.02 s.
    EXPECT_NEAR(paid[0]["t"].get<double>() - stops[0]["t"].get<double>(), 3.0, 0.02);
    std::vector<nlohmann::json> restarted;
    for (const auto& c : only(spin, "cooldown"))
        if (c["name"] == "daily" && c["running"] == true) restarted.push_back(c);
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_EQ(restarted[0]["expires"], "2025-01-02 00:00:07");

    const auto later = events("clock set 2025-01-01T23:00:00Z\ntimers\n", options);
    const auto timers = only(later, "timers");
    ASSERT_EQ(timers.size(), 1u);
    // From 23:00:00 to the expiry at 00:00:07 is 3600 + 7 = 3607 seconds.
    EXPECT_EQ(timers[0]["daily"], 3607);
    EXPECT_TRUE(timers[0]["rewardkick"].is_null());

    // One second past the expiry, the menus must report the cooldown as ended, still with its old
    // expiry time.
    const auto nextDay = events("clock set 2025-01-02T00:00:08Z\nscene Menus\nwait 1\n", options);
    bool over = false;
    for (const auto& c : only(nextDay, "cooldown"))
        over =
            over || (c["name"] == "daily" && c["running"] == false && c["expires"] == "2025-01-02 00:00:07");
    EXPECT_TRUE(over);
    std::filesystem::remove_all(dir);
}

TEST(RewardScripts, TheWallClockStartsAtTheSameInstantEveryRunAndMovesByHand) {
    const std::string script = "clock\nwait 2\nclock\nclock +86400\nclock\nclock -90\nclock\n";
    const auto first = only(events(script), "clock");
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0]["now"], "2025-01-01 00:00:00");
    EXPECT_EQ(first[1]["now"], "2025-01-01 00:00:02");
    // 00:00:02 plus 86400 s is the same time a day later; taking 90 s off then gives 23:58:32 on
    // the first day.
    EXPECT_EQ(first[2]["now"], "2025-01-02 00:00:02");
    EXPECT_EQ(first[3]["now"], "2025-01-01 23:58:32");
    EXPECT_EQ(only(events(script), "clock"), first);
}

TEST(RewardScripts, BadClockAndOpenLinesStopTheScript) {
    for (const char* line :
         {"clock set 2025-01-01 00:00:00", "clock set 2025-13-01T00:00:00Z", "clock 5", "clock +",
          "clock +1.5", "clock -x", "clock +999999999999", "open LevelFailMenu", "open", "timers now"}) {
        SCOPED_TRACE(line);
        std::string err;
        EXPECT_EQ(status(std::string(line) + "\n", &err), 2);
        EXPECT_NE(err.find("line 1"), std::string::npos);
    }
}

TEST(RewardScripts, AnOpenedMultiplierBarPaysItsZoneForAWatchedAdvert) {
    const auto all = events(kReturningPlayer +
                            "open MenuManager.rewardMultiplierPanel\nwait 0.5\n"
                            "tap PointerValueTracker.claimButtonImage\nwait 1\n");
    const auto shown = only(all, "shown");
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const auto& e) { return e["name"] == "MenuManager.rewardMultiplierPanel"; }));
    const auto claims = only(all, "multiplier");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_TRUE(claims[0]["value"] == 2.0 || claims[0]["value"] == 3.0 || claims[0]["value"] == 5.0);
}
