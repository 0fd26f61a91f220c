// Whole shoot-outs played through the runner as a player would: swipes on the player's turns, the finger
// on the keeper on the opponent's.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

using nlohmann::json;

const std::string kReturning =
    "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n";

// Five rounds: a swipe on each of the player's turns, a sideways drag on each of the opponent's.
std::string wholeMatch() {
    const char* swipes[] = {"-300 650", "300 650", "-200 700", "0 600", "300 700"};
    std::string s = kReturning + "versus Multiplayer1\n";
    for (int i = 0; i < 5; ++i) {
        s += "until versus_turn\nswipe ball " + std::string(swipes[i]) + "\n";
        s += "until versus_turn\nwait 1.2\ntouch down 500 900\nwait 0.05\ntouch move " +
             std::string(i % 2 ? "650" : "350") + " 900\nwait 0.05\ntouch up\n";
    }
    // The post-match screen draws the opponent's wish as it opens; Continue goes back to the menus.
    return s +
           "until versus_end 180\nuntil rematch_wish 10\nwait 3\n"
           "tap MultiplayerGameOverMenuHandler.ContinueButton\nuntil scene 10\n";
}

}  // namespace

TEST(VersusScript, AWholeMatchPlaysTurnByTurnToOneDecision) {
    // Seed 4 is won, seed 1 lost; neither draws.
    for (const auto& [seed, won] : {std::pair{4ull, true}, std::pair{1ull, false}}) {
        SCOPED_TRACE(seed);
        const ScriptRun p = runScript(wholeMatch(), seed);
        ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
        const auto opponents = only(p.lines, "opponent");
        ASSERT_EQ(opponents.size(), 1u);
        EXPECT_TRUE(opponents[0]["name"].get<std::string>().starts_with("Guest_"));
        const auto turns = only(p.lines, "versus_turn");
        const auto results = only(p.lines, "versus_result");
        ASSERT_EQ(turns.size(), 10u);
        ASSERT_EQ(results.size(), 10u);
        int goals[2] = {0, 0};
        for (int i = 0; i < 10; ++i) {
            const char* side = i % 2 == 0 ? "player" : "opponent";
            EXPECT_EQ(turns[i]["kick"], i + 1);
            EXPECT_EQ(turns[i]["side"], side);
            EXPECT_EQ(results[i]["kick"], i + 1);
            EXPECT_EQ(results[i]["side"], side);
            if (results[i]["goal"].get<bool>()) ++goals[i % 2];
            EXPECT_EQ(results[i]["score"], json({goals[0], goals[1]}));
        }
        // Each turn's launch is its side's.
        int player = 0, ai = 0;
        for (const auto& l : only(p.lines, "launch"))
            ++(l["by"] == "ai" ? ai : player);
        EXPECT_EQ(ai, 5);
        EXPECT_EQ(player, 5);
        const auto ends = only(p.lines, "versus_end");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0]["won"], won);
        EXPECT_EQ(ends[0]["mode"], "Multiplayer1");
        EXPECT_EQ(ends[0]["score"], json({goals[0], goals[1]}));
        int prizes = 0;
        for (const auto& w : only(p.lines, "wallet"))
            if (w.value("amount", 0) == 500) ++prizes;
        EXPECT_EQ(prizes, won ? 1 : 0);
        const auto scenes = only(p.lines, "scene");
        EXPECT_EQ(scenes.back()["name"], "Menus");
        EXPECT_EQ(p.lines.back()["event"], "scene");
        EXPECT_EQ(runScript(wholeMatch(), seed).text, p.text) << "the same seed plays the same match";
    }
}

TEST(VersusScript, VersusModesStartFromMatchmakingAndUntilNamesTheLineItMissed) {
    for (const char* mode : {"Multiplayer1", "Multiplayer2", "QuickShootsMultiplayer"})
        EXPECT_EQ(runScript(kReturning + "level 5 " + mode + "\n", 1).status, 2) << mode;
    EXPECT_EQ(runScript(kReturning + "versus Classic\n", 1).status, 2);
    // The matchmaking loads the match at 10.5 s; its first result is the clock's miss 10 s later.
    EXPECT_EQ(runScript(kReturning + "versus Multiplayer2\nuntil versus_result 20\n", 1).status, 2);
    const ScriptRun p = runScript(kReturning + "versus Multiplayer2\nuntil versus_result 21\n", 1);
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.lines.back()["event"], "versus_result") << "it stops at the line";
}
