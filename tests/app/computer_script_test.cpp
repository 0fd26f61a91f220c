// The computer's shots through the runner: a computer turn of the player's ball, and the race's second
// ball playing its own turns.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

using nlohmann::json;

// The second ball's lines are known by having a "ball2" key at all; its value is not looked at.
// The third parameter sets this overload apart from the shared two-argument helper.
std::vector<json> only(const std::vector<json>& all, const std::string& name, bool ball2) {
    std::vector<json> out;
    for (const auto& e : all)
        if (e["event"] == name && e.contains("ball2") == ball2) out.push_back(e);
    return out;
}

// The race shows its second ball 4 s in at its own difficulty; the script then sets another.
const std::string kRace =
    "set GameMode string QuickShootsMultiplayer\nscene Gameplay\nwait 4.1\nball2 on 0.7\nwait 20\n";

}  // namespace

TEST(ComputerScript, TheRacesSecondBallPlaysItsOwnTurns) {
    const ScriptRun p = runScript(kRace);
    ASSERT_EQ(p.status, 0);
    const auto turns = only(p.lines, "turn", true);
    // Three turns give at least two complete intervals to check. The last turn is left out of the
    // loop because the script may end before its launch or result.
    ASSERT_GE(turns.size(), 3u);
    // Between one turn and the next: one computer launch, then one result.
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        SCOPED_TRACE(i);
        const double from = turns[i]["t"], to = turns[i + 1]["t"];
        int launches = 0, shots = 0;
        for (const auto& e : p.lines) {
            // Keeps the second ball's lines from this turn up to the next one, both ends included.
            if (!e.contains("ball2") || e["t"] < from || e["t"] > to) continue;
            if (e["event"] == "launch") {
                ++launches;
                EXPECT_EQ(e["by"], "ai");
                EXPECT_EQ(e["difficulty"], 0.7);
                // The absolute value allows a shot to either side: an end at x = -2.4 passes as
                // well as one at 2.4.
                EXPECT_GE(std::fabs(e["end"][0].get<double>()), 2.31);
                EXPECT_LE(std::fabs(e["end"][0].get<double>()), 2.5);
                EXPECT_EQ(e["end"][2], 0.0);
                // The computer launches 1.5 s after its turn begins, give or take 0.05 s.
                EXPECT_NEAR(e["t"].get<double>() - from, 1.5, 0.05);
            }
            if (e["event"] == "shot") {
                // Lines are read in printed order, so the launch must already have been counted
                // when the result appears.
                EXPECT_EQ(launches, 1) << "a result before its launch";
                ++shots;
            }
        }
        EXPECT_EQ(launches, 1);
        EXPECT_EQ(shots, 1);
        // The ball's place at the start of a turn must lie within x 5 to 15 and z -25 to -16.5.
        const double x = turns[i]["ball"][0], z = turns[i]["ball"][2];
        EXPECT_GE(x, 5.0);
        EXPECT_LE(x, 15.0);
        EXPECT_GE(z, -25.0);
        EXPECT_LE(z, -16.5);
    }
    // The player's own ball is never the computer's in the race.
    EXPECT_TRUE(only(p.lines, "launch", false).empty());
}

TEST(ComputerScript, ASeedFixesEveryComputerShot) {
    // The first two runs use the same default seed and must print identical text; the third is
    // given seed 2 and must differ in where its shots end.
    const ScriptRun first = runScript(kRace), again = runScript(kRace), other = runScript(kRace, 2);
    EXPECT_EQ(first.text, again.text);
    auto ends = [](const ScriptRun& p) {
        std::vector<json> out;
        for (const auto& e : only(p.lines, "launch", true))
            out.push_back(e["end"]);
        return out;
    };
    // Without this, a first run with no launches could differ from the other run and pass without
    // comparing any shot.
    ASSERT_FALSE(ends(first).empty());
    EXPECT_NE(ends(first), ends(other));
}

TEST(ComputerScript, AComputerTurnOfThePlayersBallIsPrintedWithItsPlan) {
    const ScriptRun p =
        runScript("set GameMode string Multiplayer1\nscene Gameplay\nwait 2\naishot Right 0.5 1\nwait 4\n");
    ASSERT_EQ(p.status, 0);
    const auto launches = only(p.lines, "launch", false);
    ASSERT_GE(launches.size(), 1u);
    const json& launch = launches[0];
    EXPECT_EQ(launch["by"], "ai");
    EXPECT_GE(launch["end"][0].get<double>(), 3.3);
    EXPECT_LE(launch["end"][0].get<double>(), 3.45);
    EXPECT_EQ(launch["difficulty"], 1.0);
    // A computer launch is printed with its end point and difficulty and has no velocity.
    EXPECT_FALSE(launch.contains("velocity"));
    int shots = 0;
    // Counts results after the first launch and, if there is a second launch, before that one. The
    // size test comes first so that launches[1] is read only when it exists.
    for (const auto& e : only(p.lines, "shot", false))
        shots += e["t"] > launch["t"] && (launches.size() < 2 || e["t"] < launches[1]["t"]);
    EXPECT_EQ(shots, 1);
}

TEST(ComputerScript, HidingTheSecondBallStopsItsTurnsAndShowingItAgainStartsOne) {
    const ScriptRun p = runScript(
        "set GameMode string QuickShootsMultiplayer\nscene Gameplay\nwait 4.2\nball2 off\nwait 5\n"
        "ball2 on 4\nwait 2\n");
    ASSERT_EQ(p.status, 0);
    const auto turns = only(p.lines, "turn", true);
    const auto launches = only(p.lines, "launch", true);
    // One turn from each showing of the ball. The first begins at about 4 s and is cut off when
    // the ball is hidden at 4.2 s, before its launch would be due, so only one launch is expected.
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_LT(turns[0]["t"].get<double>(), 4.2);
    // The ball is shown again at 4.2 + 5 = 9.2 s and its turn starts at once. The launch follows
    // some 1.5 s later, within the last 2 s of the script.
    EXPECT_NEAR(turns[1]["t"].get<double>(), 9.2, 0.05);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_GT(launches[0]["t"].get<double>(), 9.2);
    EXPECT_EQ(launches[0]["difficulty"], 4.0);
}

// Each script has to end with status 2 exactly, not just any failure. "ball2 up" is refused
// because the word is neither on nor off.
TEST(ComputerScript, ComputerShotsAreRefusedWhereTheyCannotBeTaken) {
    const char* scripts[] = {
        "aishot\n",                                                                    // no gameplay scene
        "set GameMode string QuickShootsMultiplayer\nscene Gameplay\naishot\n",        // the player's ball
        "set GameMode string Multiplayer1\nscene Gameplay\nwait 1\naishot Up\n",       // not a side
        "set GameMode string Multiplayer1\nscene Gameplay\nwait 1\naishot\naishot\n",  // already kicked
        "scene Gameplay\nball2 on\n",                                                  // not the race
        "set GameMode string QuickShootsMultiplayer\nscene Gameplay\nball2 up\n",
        "set GameMode string QuickShootsMultiplayer\nball2 on\n",  // no scene with a second ball
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        EXPECT_EQ(runScript(script).status, 2);
    }
}
