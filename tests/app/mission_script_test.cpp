// The penalty mission played through the runner: its kicks, its end and the success panel's payment.
#include "app/script_events.h"

namespace {

// Sets up a returning player with mission 3 unlocked, plays it with five swipes and a tap on the
// success panel's next button, then prints CurrentUnlockedMission. The sets come before the
// mission line so that it starts from them, and the closing get supplies the pref event the test
// reads last.
std::string penaltyMission() {
    std::string s =
        "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n"
        "set CurrentUnlockedMission int 3\nmission 3\nwait 25\n";
    // Swipes alternate sides: -220, 220, -220, 220, -220.
    for (int i = 0; i < 5; ++i)
        s += std::string("swipe ball ") + (i % 2 ? "220" : "-220") + " 650\nwait 9\n";
    return s + "wait 3\ntap MissionSuccessMenu.nextButton\nwait 6\nget CurrentUnlockedMission\n";
}

}  // namespace

TEST(MissionScript, ThePenaltyMissionReportsEachPairItsEndAndPaysOnce) {
    app::RunOptions options;
    options.app.seed = 1;  // a seed whose series the player wins
    const auto all = events(penaltyMission(), options);
    const auto kicks = only(all, "penalty");
    ASSERT_EQ(kicks.size(), 5u);
    for (std::size_t i = 0; i < kicks.size(); ++i) {
        EXPECT_EQ(kicks[i]["mode"], "mission");
        EXPECT_EQ(kicks[i]["pair"], static_cast<int>(i));
    }
    const auto series = only(all, "series_end");
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0]["result"], "won");
    EXPECT_EQ(series[0]["player"], kicks.back()["player"]);
    const auto ends = only(all, "mission_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["won"], true);
    // Adds up every coin entry, so a second payment would push the sum past 400. Wallet entries
    // without a currency are skipped first, because reading a missing key from const json is not
    // allowed.
    int paid = 0;
    for (const auto& w : only(all, "wallet"))
        if (w.contains("currency") && w["currency"] == "Coins") paid += w["amount"].get<int>();
    EXPECT_EQ(paid, 400);
    // The script started from 3, so 4 shows that the win unlocked the next mission.
    EXPECT_EQ(only(all, "pref").back()["value"], 4);
}

TEST(MissionScript, AutoplayPlaysATournamentLevelThroughItsThreeRounds) {
    const auto all = events(
        "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n"
        "set Energy int 20\nlevel 36\nautoplay 1\n");
    EXPECT_TRUE(only(all, "skipped").empty());
    const auto ends = only(all, "level_end");
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back()["level"], 36);
    EXPECT_EQ(ends.back()["won"], true);
    EXPECT_EQ(ends.back()["stars"], 3);
    // The run may end several series; the checks below need just the last one to be the Final.
    const auto series = only(all, "series_end");
    ASSERT_FALSE(series.empty());
    EXPECT_EQ(series.back()["round"], "Final");
    EXPECT_EQ(series.back()["result"], "won");
    for (const auto& kick : only(all, "penalty"))
        EXPECT_EQ(kick["mode"], "tournament");
}
