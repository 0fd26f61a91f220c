// Versus modes entered through the hub's screens, played through the runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

// Built from this source file's own path, so the working directory plays no part in finding it.
const std::string kServices =
    (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();

// Past the first run; what follows comes once the interstitial unit's 30 s gap since its set-up has passed.
const std::string kLaterRun =
    "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\nscene Menus\nwait "
    "31\n";

}  // namespace

TEST(EntryScript,
     AnEntryStoresTheWayInAndOnlyOneFromTheMenusShowsAnInterstitialBeforeMatchmakingLoadsTheMatch) {
    struct Case {
        const char* name;
        std::string script;
        const char* via;
        int interstitials;
    };
    // Both cases begin with the same wait of 31 s, so the interstitial's gap has passed in either.
    // The missing advert in the second case is therefore due to the way in and not to the timing.
    const Case cases[] = {
        {"the picker from the menus",
         kLaterRun + "tap MenuManager.OnClickMultiplayerButton\ntap "
                     "MultiplayerModeMenuScript.OnClickMultiplayerMode1\n",
         "menus", 1},
        {"the invitation of level 3", kLaterRun + "remote #10 true\nlevel 3\n", "gameplay", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wait for the scene is part of the script, so the run ends as soon as the match has
        // loaded. Its limit of 20 s leaves room for the 10.5 s of matchmaking.
        const std::string script = c.script + "until scene 20\n";
        const ScriptRun p = runScript(script, 5, kServices);
        // The end of the output is the useful part of a failed run. The size is compared first
        // because the unsigned subtraction would wrap for outputs under 2000 characters.
        ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
        const auto entries = only(p.lines, "entry");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]["mode"], "Multiplayer1");
        EXPECT_EQ(entries[0]["via"], c.via);
        // Adverts of other formats and other actions, such as loading one, are left out of the
        // count.
        int shows = 0;
        for (const auto& ad : only(p.lines, "ad"))
            if (ad["format"] == "interstitial" && ad["action"] == "show") ++shows;
        EXPECT_EQ(shows, c.interstitials);
        // The interstitial covers the game for a while, in which no game time passes.
        const auto scenes = only(p.lines, "scene");
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes.back()["name"], "Gameplay");
        // Both times are game time. An entry at 32.0 s must load the match between 42.48 and 42.52
        // s, with or without an advert, so time that ran on under the advert would show up here.
        EXPECT_NEAR(scenes.back()["t"].get<double>() - entries[0]["t"].get<double>(), 10.5, 0.02);
        // The whole output of a second run is compared, so any step that depends on something
        // other than script and seed fails.
        EXPECT_EQ(runScript(script, 5, kServices).text, p.text) << "one seed, one output";
    }
}

TEST(EntryScript, TheInvitationEntersTheRaceFromPlayAndContinueGoesBackToTheLevelInPlaceAsClassic) {
    // The player holds a finger off the ball so that no idle advert comes in between.
    const std::string script =
        "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n"
        "remote #10 true\nset PlayerCurrenMultiplayerMode int 2\nlevel 3\nwait 1\ntouch down 540 300\n"
        "until race_end 200\nwait 6\ntouch up\ntap QuickShootMultiplayerGameOverScreen.ContinueButton\n"
        "until level_start 20\nuntil turn 20\nswipe ball -120 450\nwait 5\n";
    // The touch is held from just after the level starts until the race is over, and it is
    // released before Continue is tapped. The shot at the end is the only one the player takes.
    const ScriptRun p = runScript(script, 5, kServices);
    ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
    ASSERT_EQ(only(p.lines, "invite").size(), 1u);
    const auto entries = only(p.lines, "entry");
    ASSERT_EQ(entries.size(), 1u);
    // The stored mode 2 decides where the invitation leads: without it, the invitation in the test
    // above enters Multiplayer1.
    EXPECT_EQ(entries[0]["mode"], "QuickShootsMultiplayer");
    EXPECT_EQ(entries[0]["via"], "gameplay");
    for (const auto& ad : only(p.lines, "ad"))
        EXPECT_FALSE(ad["format"] == "interstitial" && ad["action"] == "show") << ad.dump();

    // The race is the one of the match scene, loaded after matchmaking; the opponent wins it unopposed.
    size_t matchScene = 0;
    // The last scene event is the match scene, because Continue loads no other. If it did, the
    // slice below would begin too late and would hold no race end.
    for (size_t i = 0; i < p.lines.size(); ++i)
        if (p.lines[i]["event"] == "scene") matchScene = i;
    const std::vector<nlohmann::json> race(p.lines.begin() + static_cast<long>(matchScene), p.lines.end());
    const auto ends = only(race, "race_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0]["won"].get<bool>());
    int opponent = 0;
    // The player never shoots during the race, so each result belongs to the opponent, and the
    // points of these results must add up to the final score.
    for (const auto& r : only(race, "race_result")) {
        EXPECT_EQ(r["side"], "opponent");
        opponent += r["points"].get<int>();
    }
    // The score lists the player first and the opponent second.
    EXPECT_EQ(ends[0]["score"][0], 0);
    EXPECT_EQ(ends[0]["score"][1], opponent);

    // Continue starts level 3 again in place as Classic: no scene load, and its goal is no race result.
    size_t restart = 0;
    // The search begins at the match scene, so the start of level 3 that led to the invitation is
    // not found. Without a later start the index stays 0 and the assertion below stops the test.
    for (size_t i = matchScene; i < p.lines.size(); ++i)
        if (p.lines[i]["event"] == "level_start") restart = i;
    ASSERT_GT(restart, matchScene);
    EXPECT_EQ(p.lines[restart]["level"], 3);
    EXPECT_EQ(p.lines[restart]["mode"], "Classic");
    const std::vector<nlohmann::json> after(p.lines.begin() + static_cast<long>(restart), p.lines.end());
    // Everything from the restart onwards is checked on its own: the level's goal scores once and
    // reaches neither the finished race nor a new invitation.
    EXPECT_TRUE(only(after, "scene").empty());
    EXPECT_EQ(only(after, "score").size(), 1u);
    EXPECT_TRUE(only(after, "race_result").empty());
    EXPECT_TRUE(only(after, "invite").empty());
    EXPECT_EQ(runScript(script, 5, kServices).text, p.text) << "one seed, one output";
}

TEST(EntryScript, TheRacePickedFromTheMenusIsLostAndPaysThePlayersPointsOnce) {
    // Two straight shots decide no race; a finger held off the ball afterwards keeps the idle advert away.
    const std::string script =
        "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\nlevel 10\nwait "
        "1\n"
        "scene Menus\nwait 31\ntap MenuManager.OnClickMultiplayerButton\n"
        "tap MultiplayerModeMenuScript.OnClickMultiplayerMode3\nuntil turn 30\nswipe ball 0 650\nuntil turn "
        "30\n"
        "swipe ball 0 650\nwait 1\ntouch down 540 300\nuntil race_end 120\nwait 6\ntouch up\n"
        "tap QuickShootMultiplayerGameOverScreen.ContinueButton\nuntil scene 30\nwait 1\n";
    // Level 10 is started before the menus are opened. The two swipes give the player some points,
    // and the held touch then lets the opponent finish the race.
    const ScriptRun p = runScript(script, 5, kServices);
    ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
    const auto entries = only(p.lines, "entry");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["via"], "menus");
    // This entry comes from the menus after the 30 s gap, so exactly one interstitial is due.
    int shows = 0;
    for (const auto& ad : only(p.lines, "ad"))
        if (ad["format"] == "interstitial" && ad["action"] == "show") ++shows;
    EXPECT_EQ(shows, 1);
    const auto scenes = only(p.lines, "scene");
    ASSERT_GE(scenes.size(), 2u);
    // Continue leads back to the menus, so the match is the last scene but one. The size is
    // asserted first because the subtraction needs at least two scenes.
    const auto& match = scenes[scenes.size() - 2];
    EXPECT_EQ(match["name"], "Gameplay");
    EXPECT_NEAR(match["t"].get<double>() - entries[0]["t"].get<double>(), 10.5, 0.02);
    EXPECT_EQ(scenes.back()["name"], "Menus");

    // Index 0 collects the player's points and index 1 the opponent's, the same order as in the
    // reported score.
    int sums[2] = {0, 0};
    for (const auto& r : only(p.lines, "race_result"))
        sums[r["side"] == "player" ? 0 : 1] += r["points"].get<int>();
    const auto ends = only(p.lines, "race_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0]["won"].get<bool>());
    EXPECT_EQ(ends[0]["score"][0], sums[0]);
    EXPECT_EQ(ends[0]["score"][1], sums[1]);
    // The amount and the number of payments are kept apart: two payments of 10 would add up to the
    // right sum for 20 points and still be wrong.
    int paid = 0, payments = 0;
    bool ended = false;
    for (const auto& line : p.lines) {
        // The flag is set on the race's end and stays set, so coins earned earlier, for instance
        // on the way through the menus, are not counted.
        if (line["event"] == "race_end") ended = true;
        if (ended && line["event"] == "wallet" && line["currency"] == "Coins") {
            paid += line["amount"].get<int>();
            ++payments;
        }
    }
    EXPECT_EQ(payments, 1);
    // Each point is worth one coin even in a lost race, so a player with 20 points is paid 20.
    EXPECT_EQ(paid, sums[0]);
    EXPECT_EQ(runScript(script, 5, kServices).text, p.text) << "one seed, one output";
}
