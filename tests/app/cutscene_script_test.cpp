/*
 * Plays levels from scripts and checks which cutscenes run before the player's turn. Each run's
 * events are folded, in order, into a list of short texts that is compared as a whole, so a
 * missing, extra or misplaced step fails. The tests cover a short cutscene that runs out, a long
 * one that is skipped and remote values that switch cutscenes off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_events.h"

namespace {

// The cutscene and turn lines of a run, as "event name action" texts.
std::vector<std::string> cutsceneStory(const std::vector<nlohmann::json>& all) {
    // Turns that follow one another count as one entry, and a turn before the first entry is
    // dropped, so repeated turns do not change the story.
    std::vector<std::string> story;
    for (const auto& e : all) {
        if (e["event"] == "cutscene")
            story.push_back(e["kind"].get<std::string>() + " " + e["name"].get<std::string>() + " " +
                            e["action"].get<std::string>());
        else if (e["event"] == "turn" && !story.empty() && story.back() != "turn")
            story.push_back("turn");
        else if (e["event"] == "level_start")
            story.push_back("level " + std::to_string(e["level"].get<int>()));
    }
    return story;
}

TEST(CutsceneScript, AShortAndALongCutsceneEachHandBackToATurnAndTheLongOneSkips) {
    auto all =
        events("level 5\nwait 5\nlevel 3\nwait 5\ntap LevelStartCutscenesManager.skipButton\nwait 2\n");
    EXPECT_EQ(cutsceneStory(all),
              (std::vector<std::string>{"level 5", "short ShortCutscene21 start",
                                        "short ShortCutscene21 stop", "turn", "level 3",
                                        "long Cutscene4 start", "turn", "long Cutscene4 stop", "turn"}));
    const auto cutscenes = only(all, "cutscene");
    // Each of the two cutscenes gives a start and a stop, so entries 1 and 3 are the stops.
    ASSERT_EQ(cutscenes.size(), 4u);
    EXPECT_EQ(cutscenes[1]["time"], 3.0);  // a short cutscene runs 3 s
    EXPECT_EQ(cutscenes[3]["time"], 5.0);  // skipped 5 s in
}

TEST(CutsceneScript, RemotePositionsSwitchTheCutscenesOffBelowALevel) {
    // '#' starting a word begins a comment, but not the position of a remote line.
    auto all = events(
        "# remote #6 true\nlevel 5\nwait 4\nremote #6 true\nremote #9 12 # below level 12\nlevel 5\n"
        "wait 1\nremote #9 5\nlevel 5\nwait 1\n");
    // Level 5 is below 12, so the second start goes straight to the turn. With the limit at 5 it
    // is no longer below, and the cutscene returns; the run ends 1 s into it, before its stop.
    EXPECT_EQ(cutsceneStory(all), (std::vector<std::string>{
                                      "level 5", "short ShortCutscene21 start", "short ShortCutscene21 stop",
                                      "turn", "level 5", "turn", "level 5", "short ShortCutscene21 start"}));
}

}  // namespace
