/*
 * Runs short scripts and checks the JSON lines they print about gift boxes, level-start prompts
 * and autoplay. Each test joins its commands into one script, runs it through events, or through
 * runScript where the exit status matters, and filters the lines by event kind. Preferences and
 * remote values come before the level or autoplay line they are meant to affect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "script_events.h"

namespace {

// It ends in a newline so commands can be appended directly. Wrap it in std::string first, since
// two character pointers cannot be added.
constexpr const char* kReturningPlayer =
    "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n";

bool shownNamed(const std::vector<nlohmann::json>& all, const std::string& event, const std::string& name) {
    for (const auto& e : only(all, event))
        if (e["name"] == name) return true;
    return false;
}

TEST(GiftScript, AFreshLevelSixGetsTheFreeBoxBesideTheGoal) {
    const auto boxes = only(events("remote #8 true\nlevel 6\nwait 2\n"), "giftbox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["free"], true);
    // The box may stand on either side, so x may be 2 or -2.
    EXPECT_EQ(std::abs(boxes[0]["position"][0].get<double>()), 2.0);
    EXPECT_EQ(boxes[0]["position"][2], -1.0);
}

TEST(GiftScript, AKickIntoTheFreeBoxPausesOnTheGiftPanelWhichAutoplayTakes) {
    const auto all = events("remote #8 true\nlevel 6\nwait 2\nswipe ball -120 450\nwait 3\nautoplay 1\n");
    std::vector<double> scales;
    for (const auto& e : only(all, "timescale"))
        scales.push_back(e["value"].get<double>());
    // Comparing the whole list also fails on an extra change: one stop for the panel, one restart
    // once autoplay answers.
    EXPECT_EQ(scales, (std::vector<double>{0.0, 1.0}));
    const auto gifts = only(all, "gift");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["number"], 1);
    EXPECT_EQ(gifts[0]["kind"], "football");
    EXPECT_EQ(gifts[0]["item"], 58);
    EXPECT_EQ(gifts[0]["answer"], "get");
}

TEST(GiftScript, TheLevelStartPromptsAndTheOffersPrintWhatTheyOpen) {
    const auto all =
        events(std::string(kReturningPlayer) +
               "remote #10 true\nlevel 3\nwait 1\nlevel 12\nwait 4\nlevel 4\nwait 1\noffers\nwait 1\n");
    const auto invites = only(all, "invite");
    // Three levels start in this script, yet only level 3 may invite.
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0]["level"], 3);
    EXPECT_TRUE(shownNamed(all, "shown", "MenuManager.MultiplayerModeMenu"));
    const auto review = only(all, "review");
    ASSERT_EQ(review.size(), 2u);  // the request, then the store's answer
    EXPECT_FALSE(review[0].contains("result"));
    EXPECT_EQ(review[1]["result"], "launched");
    EXPECT_TRUE(shownNamed(all, "shown", "MenuManager.InAppMenu"));
}

TEST(GiftScript, AutoplayStopsWhenTheInvitationEntersAVersusMode) {
    const ScriptRun p =
        runScript(std::string(kReturningPlayer) + "set LevelNumber int 3\nremote #10 true\nautoplay 1\n");
    // Autoplay was asked for one level but ends with status 2, and no level_end line shows that it
    // stopped before finishing one.
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(only(p.lines, "invite").size(), 1u);
    const auto entries = only(p.lines, "entry");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["via"], "gameplay");
    EXPECT_TRUE(only(p.lines, "level_end").empty());
}

}  // namespace
