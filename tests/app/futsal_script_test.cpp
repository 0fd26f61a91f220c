// Futsal matches entered from the menus and from play, played through the runner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

// Futsal is reached from the menus and from a level, and both scripts begin with these values so
// that neither counts as a first run.
const std::string kPastFirstRun = "set FirstStart string No\nset StartCount int 3\n";

// Any result other than won or drawn pays the amount of a lost match.
int amountFor(const std::string& result) {
    return result == "won" ? 500 : result == "drawn" ? 250 : 100;
}

// The amounts stay in the order they were paid, which lets the tests match payment 0 with the
// first match and payment 1 with the second.
std::vector<int> coinPayments(const std::vector<nlohmann::json>& lines) {
    std::vector<int> out;
    for (const auto& w : only(lines, "wallet"))
        if (w["currency"] == "Coins") out.push_back(w["amount"].get<int>());
    return out;
}

// The parameter is the seed, which the script itself does not depend on.
class TwoMatches : public ::testing::TestWithParam<int> {};

// Each match pays the amount of its own result, once.
TEST_P(TwoMatches, FromTheMenusEachPayItsResult) {
    // The first match is started from the offer, with a team name typed in, and the second by the
    // continue button of the first one's end menu. Both are therefore part of one run and share
    // its wallet.
    const ScriptRun p = runScript(kPastFirstRun +
                                      "scene Menus\nwait 1\ntap MainMenuScript.OnClickFutsalButton\n"
                                      "tap FutsalOfferDialogMenuScript.onClickPlayButton\n"
                                      "input FutsalMatchStartMenu.TextField Rooftop Rangers FC\n"
                                      "tap FutsalMatchStartMenu.OnClickStartMatch\nfutsalplay\n"
                                      "tap FutsalMatchEndMenuScript.onClickContinueButton\nfutsalplay\n"
                                      "get FutsalModeCount\nget TeamName\n",
                                  static_cast<unsigned long long>(GetParam()));
    ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
    const auto starts = only(p.lines, "futsal_start");
    const auto ends = only(p.lines, "futsal_end");
    // The sizes are asserted because the loop below indexes all three lists by match.
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    const std::vector<int> paid = coinPayments(p.lines);
    ASSERT_EQ(paid.size(), 2u);
    for (std::size_t m = 0; m < 2; ++m) {
        // The expected amount follows from the reported result, so the test holds for whatever
        // results a seed brings.
        EXPECT_EQ(paid[m], amountFor(ends[m]["result"].get<std::string>())) << m;
        EXPECT_NE(starts[m]["kit"], nullptr);
    }
    // Every kick of a match follows its pass cutscene.
    const auto kicks = only(p.lines, "futsal_kick");
    // Each match announces its number of kicks at the start. The sum must be reached exactly, so a
    // match cut short or a kick reported twice fails.
    EXPECT_EQ(kicks.size(), starts[0]["kicks"].get<std::size_t>() + starts[1]["kicks"].get<std::size_t>());
    const auto prefs = only(p.lines, "pref");
    ASSERT_EQ(prefs.size(), 2u);
    // Both matches are counted. The stored name is shorter than the typed one: "Rooftop Rangers
    // FC" comes back as "Rooftop Rangers".
    EXPECT_EQ(prefs[0]["value"], 2);
    EXPECT_EQ(prefs[1]["value"], "Rooftop Rangers");
}

INSTANTIATE_TEST_SUITE_P(Futsal, TwoMatches, ::testing::Values(1, 2, 3));

// A match offered over a Classic level goes back to that level, where a goal scores once.
TEST(FutsalFromPlay, PaysOnlyItsResultAndLevelsReturnsToTheLevel) {
    // The level is played first and a shot is taken there before the offer opens, so there is play
    // from before the match that must not be mixed up with it.
    const ScriptRun p =
        runScript(kPastFirstRun +
                  "set StartGameplayTutorial string No\nlevel 3\nwait 13\nswipe ball 0 650\nwait 4\n"
                  "open FutsalOfferDialogueMenu\nwait 2\n"
                  "tap FutsalOfferDialogMenuScript.onClickPlayButton\n"
                  "tap FutsalMatchStartMenu.OnClickStartMatch\nfutsalplay\n"
                  "tap FutsalMatchEndMenuScript.onClickLevelsButton\nwait 13\n"
                  "swipe ball -300 650\nwait 4\n");
    ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
    const auto ends = only(p.lines, "futsal_end");
    ASSERT_EQ(ends.size(), 1u);
    const std::vector<int> paid = coinPayments(p.lines);
    ASSERT_FALSE(paid.empty());
    // The first payment has to be the match's, so nothing before it may pay coins, the earlier
    // shot included. Later payments are left open.
    EXPECT_EQ(paid[0], amountFor(ends[0]["result"].get<std::string>()));

    const auto levels = only(p.lines, "level_start");
    // One start comes from the level command and at least one more from the way back; the last one
    // must be level 3 as Classic.
    ASSERT_GE(levels.size(), 2u);
    EXPECT_EQ(levels.back()["level"], 3);
    EXPECT_EQ(levels.back()["mode"], "Classic");
    // After the way back: one shot, one score of it.
    std::size_t back = 0;
    // Keeps the index of the last level start, so the shot from before the match is not counted.
    for (std::size_t i = 0; i < p.lines.size(); ++i)
        if (p.lines[i]["event"] == "level_start") back = i;
    int goals = 0, scores = 0;
    float score = 0.0f;
    for (std::size_t i = back; i < p.lines.size(); ++i) {
        // The goal flag exists on shots, so it is read only after the event has been tested.
        if (p.lines[i]["event"] == "shot") goals += p.lines[i]["goal"].get<bool>() ? 1 : 0;
        if (p.lines[i]["event"] == "score") {
            ++scores;
            score = p.lines[i]["score"].get<float>();
        }
    }
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(scores, 1);
    // A goal that counted once but was worth nothing would pass the two checks above.
    EXPECT_GT(score, 0.0f);
}

}  // namespace
