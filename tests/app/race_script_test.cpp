// A whole quick-shoot race played through the runner: two player kicks, the opponent's ball running on to
// its win, then Continue back to the menus.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

using nlohmann::json;

// Waits on events rather than fixed times, so each swipe comes when a turn is announced. The
// Continue tap comes after both race_end and rematch_wish.
const std::string kRace =
    "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n"
    "versus QuickShootsMultiplayer\n"
    "until turn\nswipe ball 0 650\nuntil turn\nswipe ball 0 650\n"
    "until race_end 120\nuntil rematch_wish 5\nwait 0.5\n"
    "tap QuickShootMultiplayerGameOverScreen.ContinueButton\nuntil scene 10\n";

}  // namespace

TEST(RaceScript, ARaceIsDecidedOnceAndPaysThePlayersPoints) {
    const ScriptRun p = runScript(kRace, 1);
    // A failure prints the last 2000 characters of the output; the size test keeps the subtraction
    // from wrapping below zero on shorter text.
    ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
    ASSERT_EQ(only(p.lines, "opponent").size(), 1u);
    const auto starts = only(p.lines, "race_start");
    ASSERT_EQ(starts.size(), 1u);
    const int target = starts[0]["target"];
    int totals[2] = {0, 0};
    // Each result must carry the score with its own points already added: 2 for the player and
    // then 3 for the opponent would read [2,0] and then [2,3].
    for (const auto& r : only(p.lines, "race_result")) {
        totals[r["side"] == "player" ? 0 : 1] += r["points"].get<int>();
        EXPECT_EQ(r["score"], json({totals[0], totals[1]}));
    }
    const auto ends = only(p.lines, "race_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["won"], false) << "two shots decide no race";
    EXPECT_EQ(ends[0]["score"], json({totals[0], totals[1]}));
    EXPECT_GE(totals[1], target);
    // After the end: one payment, the player's points, no prize.
    int payments = 0;
    bool ended = false;
    for (const auto& l : p.lines) {
        // Stays true once race_end is seen, so coins paid during the race are not counted.
        ended = ended || l["event"] == "race_end";
        if (ended && l["event"] == "wallet" && l["currency"] == "Coins") {
            ++payments;
            EXPECT_EQ(l["amount"], totals[0]);
        }
    }
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(only(p.lines, "scene").back()["name"], "Menus");
    EXPECT_EQ(p.lines.back()["event"], "scene");
    EXPECT_EQ(runScript(kRace, 1).text, p.text) << "the same seed plays the same race";
}
