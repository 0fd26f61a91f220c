// Whole cups entered from the menus and played through the runner.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/cups/WorldCupManager.h"
#include "script_events.h"

namespace {

using Points = std::map<int, int>;  // team -> points

// Each row is an array whose first two entries are team and points. Keying by team drops the row
// order, so two tables compare equal whenever every team has the same points, even when the table
// was sorted differently.
Points pointsOf(const nlohmann::json& rows) {
    Points p;
    for (const auto& row : rows)
        p[row[0].get<int>()] = row[1].get<int>();
    return p;
}

// The parameters are the cup number, counted from 1, and the seed of the run.
class WholeCup : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(WholeCup, IsDrawnPlayedWonAndPaysItsPrizeOnce) {
    const auto [cup, seed] = GetParam();
    // The cup number is one above the array index, so cup 1 reads WorldCupStartStatus and cup 3
    // reads WomensLeagueStartStatus. The key is read by the last command of the script, after the
    // cup is over.
    const std::string status = std::array<const char*, 3>{"WorldCupStartStatus", "ChampionsLeagueStartStatus",
                                                          "WomensLeagueStartStatus"}[cup - 1];
    const ScriptRun p = runScript("set FirstStart string No\nset StartCount int 3\ncup " +
                                      std::to_string(cup) + "\ncupplay\nget " + status + "\n",
                                  static_cast<unsigned long long>(seed));
    // On failure only the last 2000 characters of the output are shown. The size test matters
    // because the subtraction is unsigned: for an output of 500 characters it would wrap to a huge
    // offset and substr would throw.
    ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);

    // One draw for the whole cup. The references taken below point into this local vector, which
    // therefore has to outlive them.
    const auto draws = only(p.lines, "cup_draw");
    ASSERT_EQ(draws.size(), 1u);
    const auto& groups = draws[0]["groups"];
    const auto& opponents = draws[0]["opponents"];
    ASSERT_EQ(opponents.size(), 3u);

    // Rebuilt from the results: group A from the player's matches, B to D from their matchday rows.
    std::map<std::string, Points> expected;
    // Every drawn team starts with an explicit zero. The maps are later compared as a whole, so a
    // team without points must be present here just as it is in the reported table.
    for (const char* g : {"A", "B", "C", "D"})
        for (const auto& team : groups[g])
            expected[g][team.get<int>()] = 0;
    // The draw does not name the player's team. It is the one team in group A that is missing from
    // the opponents, and -1, which should match no team, results if there is none.
    const int player = [&] {
        for (const auto& t : groups["A"])
            if (std::find(opponents.begin(), opponents.end(), t) == opponents.end()) return t.get<int>();
        return -1;
    }();
    // Counts the decided group matches and also serves as the index of the next opponent, since
    // the player meets the opponents in the order the draw lists them.
    int groupMatches = 0;
    std::vector<std::string> knockouts;
    int matchdays = 0;
    for (const auto& line : p.lines) {
        // A drawn series gives no points and does not advance groupMatches, so the same opponent
        // stays next until a series is decided.
        if (line["event"] == "series_end" && line["result"] != "drawn") {
            ASSERT_EQ(line["mode"], "cup");
            // The group stage allows a lost match, but a cup that ends in a trophy needs every
            // knockout series to be won. The rounds are collected to check their order after the
            // loop.
            if (line["round"] != "GroupStage") {
                knockouts.push_back(line["round"]);
                EXPECT_EQ(line["result"], "won");
                continue;
            }
            // The increment comes after the read: the first decided match takes opponent 0 and
            // leaves the counter at 1, the cursor value expected in the standings that follow.
            const int opponent = opponents[static_cast<std::size_t>(groupMatches++)].get<int>();
            // The two teams of group A that sit out get one point each, and the winner of the
            // series gets three. With player 4 and opponents 7, 2 and 9, winning the first match
            // gives team 4 three points, teams 2 and 9 one each and team 7 none.
            for (auto& [team, points] : expected["A"])
                if (team != player && team != opponent) points += 1;
            expected["A"][line["result"] == "won" ? player : opponent] += 3;
        } else if (line["event"] == "matchday") {
            ++matchdays;
            // The other groups play no visible matches. The event names one table row for each of
            // them, and that row holds the points for the four slots, in the order in which the
            // draw listed the teams.
            for (const char* g : {"B", "C", "D"}) {
                const auto& row = cups::kMatchdayTable[line["rows"][g].get<std::size_t>()];
                for (std::size_t slot = 0; slot < 4; ++slot)
                    expected[g][groups[g][slot].get<int>()] += row[slot];
            }
        } else if (line["event"] == "standings" && line["cursor"].get<int>() == groupMatches &&
                   groupMatches > 0) {
            // Standings are compared only once at least one match is counted and the cursor agrees
            // with that count, so the table that comes with the draw, before any match, is passed
            // over.
            SCOPED_TRACE("standings after group match " + std::to_string(groupMatches));
            // The matchday of the other groups has to be reported before the standings, otherwise
            // their expected points would lag one match behind.
            EXPECT_EQ(matchdays, groupMatches);
            for (const char* g : {"A", "B", "C", "D"})
                EXPECT_EQ(pointsOf(line["groups"][g]), expected[g]) << g;
        }
    }
    // These totals guard the loop above: if no standings matched its condition, its comparisons
    // would pass without having run.
    EXPECT_EQ(groupMatches, 3);
    EXPECT_EQ(only(p.lines, "standings").size(), 4u);  // the draw's and one after each group match
    EXPECT_EQ(knockouts, (std::vector<std::string>{"QuarterFinal", "SemiFinal", "Final"}));

    // The trophy timeline plays out before the won menu.
    std::vector<std::string> trophy;
    // Each trophy step becomes one text. to_string writes six decimals, so 6.0 arrives as
    // "6.000000" and its first three characters give "6.0".
    for (const auto& c : only(p.lines, "cutscene"))
        if (c["kind"] == "trophy")
            trophy.push_back(c["name"].get<std::string>() + " " + c["action"].get<std::string>() + " " +
                             std::to_string(c["time"].get<double>()).substr(0, 3));
    EXPECT_EQ(trophy,
              (std::vector<std::string>{"WorldCupTrophyWon start 0.0", "WorldCupTrophyWon stop 6.0"}));

    const auto ends = only(p.lines, "cup_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["cup"], cup);
    EXPECT_EQ(ends[0]["won"], true);
    int payments = 0;
    // The currency is read with a default because a wallet event may come without one. Counting
    // the payments as well as checking the amount catches a prize that is paid twice.
    for (const auto& w : only(p.lines, "wallet"))
        if (w.value("currency", "") == "Coins") {
            ++payments;
            EXPECT_EQ(w["amount"], 500);
        }
    EXPECT_EQ(payments, 1);
    // The last value read is the status key, so it shows the state stored once the cup has ended
    // and not an earlier one.
    const auto prefs = only(p.lines, "pref");
    ASSERT_FALSE(prefs.empty());
    EXPECT_EQ(prefs.back()["value"], "NotInProgress");
}

// Every seed in the World Cup; the other two cups run the same logic on their own stored keys.
INSTANTIATE_TEST_SUITE_P(CupsAndSeeds, WholeCup,
                         ::testing::Values(std::tuple{1, 1}, std::tuple{1, 2}, std::tuple{1, 3},
                                           std::tuple{2, 2}, std::tuple{3, 3}),
                         [](const auto& info) {
                             // Gives names such as Cup2Seed2. They have to be unique, and letters
                             // and digits are all that they contain.
                             return "Cup" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(CupScript, ACupLeftInItsGroupStageContinuesInALaterRunAgainstTheNextOpponent) {
    app::RunOptions options;
    // The process id keeps test processes running side by side out of each other's data. Clearing
    // the directory first makes the first run start without a stored cup.
    const auto dir = std::filesystem::temp_directory_path() / ("topbin-cup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Both runs use the same options and therefore the same data directory, which is how the cup
    // gets from the first run into the second.
    options.app.dataDir = dir.string();
    options.app.seed = 2;

    // The first match's points land with its pass screen, 5 s after the series.
    const auto first = events(
        "set FirstStart string No\nset StartCount int 3\ncup 1\ncupplay 1\nwait 8\nstandings\n", options);
    const auto draws = only(first, "cup_draw");
    ASSERT_EQ(draws.size(), 1u);
    // Taken by value, because the vector returned by only is gone at the end of this statement.
    const auto left = only(first, "standings").back();
    ASSERT_EQ(left["cursor"], 1);

    const auto second = events("cup 1\ncupplay 1\nwait 8\nstandings\n", options);
    // The data is removed as soon as the second run has ended, so a failed check below leaves
    // nothing behind.
    std::filesystem::remove_all(dir);
    // A second draw would mean that the cup was started anew. The first table shown must also
    // equal the one left behind, with the cursor still at 1.
    EXPECT_TRUE(only(second, "cup_draw").empty());
    const auto shown = only(second, "standings");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["groups"], left["groups"]);
    EXPECT_EQ(shown[0]["cursor"], 1);
    const auto series = only(second, "series_end");
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0]["round"], "GroupStage");

    // Slot 1's team plays this match: of the other three, only it takes no point for being idle.
    const auto& opponents = draws[0]["opponents"];
    // The opponents come from the first run's draw, the only one there is. Cursor 1 selects the
    // second of them.
    const int next = opponents[1].get<int>();
    const bool won = series[0]["result"] == "won";
    // Copies and not references, since the lookups below use the map's operator[], which is not
    // available on a const map.
    Points before = pointsOf(left["groups"]["A"]), now = pointsOf(shown[1]["groups"]["A"]);
    for (const auto& team : opponents) {
        const int t = team.get<int>();
        // The change is checked for each team. The opponent of this match gains 3 if the player
        // lost and 0 if the player won, while the two idle teams gain 1 either way.
        EXPECT_EQ(now[t] - before[t], t == next ? (won ? 0 : 3) : 1) << "team " << t;
    }
}

TEST(CupScript, TheOfferInPlayStartsTheCupInPlaceAndTheLadderScoresOnceAfterIt) {
    // Level 5 is running before the offer opens, so the cup has a level to come back to. The swipe
    // after cupplay is the one shot taken there.
    const ScriptRun p = runScript(
        "set FirstStart string No\nset StartCount int 3\nset StartGameplayTutorial string No\nlevel 5\nwait "
        "1\n"
        "open MenuManager.WorldCupOfferDialogMenu\ntap WorldCupOfferDialogMenu.onClickPlayWorldCupButton\n"
        "tap TeamIcon1\ntap WorldCupTeamSelectionMenu.playWorldCupButtonClicked\ncupplay\n"
        "until turn 20\nswipe ball -120 450\nwait 5\n",
        2);
    ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
    EXPECT_EQ(only(p.lines, "scene").back()["name"], "Gameplay") << "all in the one gameplay scene";
    const auto ends = only(p.lines, "cup_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["won"], true);
    EXPECT_EQ(only(p.lines, "cup_draw").size(), 1u);

    // Back on level 5 as Classic: the goal counts once, for the ladder alone.
    std::size_t back = 0;
    // Finds the last level start, which is the return from the cup. Everything counted below comes
    // after it, so goals from the cup's own series stay out.
    for (std::size_t i = 0; i < p.lines.size(); ++i)
        if (p.lines[i]["event"] == "level_start") back = i;
    int scores = 0, goals = 0, cupKicks = 0;
    for (std::size_t i = back; i < p.lines.size(); ++i) {
        const auto& line = p.lines[i];
        // A comparison adds 0 or 1. For shots the event is tested first, so the goal field is read
        // only where the event is a shot.
        scores += line["event"] == "score";
        goals += line["event"] == "shot" && line["goal"] == true;
        cupKicks += line["event"] == "penalty";
    }
    // One start belongs to the level command and the second to the return. Comparing its time with
    // that of the cup's end proves that the level did not restart while the cup was still on.
    const auto starts = only(p.lines, "level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_GT(starts[1]["t"].get<double>(), ends[0]["t"].get<double>());
    EXPECT_EQ(starts[1]["level"], 5);
    EXPECT_EQ(starts[1]["mode"], "Classic");
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(cupKicks, 0);
    const auto ended = only(p.lines, "level_end");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["level"], 5);
}

}  // namespace
