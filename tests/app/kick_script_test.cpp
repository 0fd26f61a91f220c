// Scripted swipes through the runner, as a player or an outside checker drives the game.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "runner.h"
#include "script_events.h"

namespace {

// A player who has started the game before, with an energy reload under way that outlasts the script: no
// first-start grant and no energy arrives by itself.
const std::string kReturningPlayer =
    "set FirstStart string No\nset StartCount int 1\nset SavedDateReloadEnergy string 2100-01-01 00:00:00\n";

// Level 103 plays a plain free kick (level type 1) from the middle, 17 m out.
std::string swipeScript(int dx, int dy) {
    return "set LevelNumber int 103\nscene Gameplay\nwait 0.5\nswipe ball " + std::to_string(dx) + " " +
           std::to_string(dy) + "\nwait 4\n";
}

struct SwipeCase {
    int dx, dy;
    bool goal;
    const char* area;
};

}  // namespace

TEST(KickScript, EachSwipeEndsInOneResultInItsZone) {
    const SwipeCase cases[] = {
        {0, 600, false, "None"},  // straight at the keeper: saved
        {-300, 600, true, "Left"},       {300, 600, true, "Right"},       {-200, 700, true, "Top"},
        {-300, 700, true, "CornerLeft"}, {300, 700, true, "CornerRight"}, {-900, 600, false, "None"},
        {0, 1200, false, "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        auto all = events(swipeScript(c.dx, c.dy));
        auto launches = only(all, "launch");
        auto shots = only(all, "shot");
        ASSERT_EQ(launches.size(), 1u);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]["goal"], c.goal);
        EXPECT_EQ(shots[0]["area"], c.area);
        // A turn follows every result, on the level type's spot.
        auto turns = only(all, "turn");
        ASSERT_EQ(turns.size(), 2u);
        EXPECT_NEAR(turns[1]["ball"][2].get<double>(), -17.0, 1e-3);
        EXPECT_NEAR(turns[1]["t"].get<double>() - shots[0]["t"].get<double>(), 0.5, 0.02);
    }
}

TEST(KickScript, AMissIsCalledOnlyAfterTheBallHasBeenWideForAWhile) {
    auto all = events(swipeScript(-900, 600));
    auto launch = only(all, "launch").at(0);
    auto shot = only(all, "shot").at(0);
    // The ball reaches the goal line in well under a second; the miss waits past it.
    EXPECT_GT(shot["t"].get<double>() - launch["t"].get<double>(), 1.0);
}

TEST(KickScript, LaunchVelocitiesAreAlwaysFinite) {
    // Sideways swipes, including along the goal line, never feed the physics an infinite speed. The
    // widest ones end a screen's width off the screen, as far as a swipe may go.
    for (int dx : {-1600, -1500, 1500, 1600}) {
        SCOPED_TRACE(dx);
        auto all = events(swipeScript(dx, 40));
        for (const auto& launch : only(all, "launch"))
            for (const auto& v : launch["velocity"])
                EXPECT_TRUE(v.is_number()) << launch.dump();
    }
}

TEST(KickScript, TheSameScriptPrintsTheSameLines) {
    const std::string script = swipeScript(-300, 650) + "swipe ball 250 600\nwait 3\n";
    app::RunOptions options;
    options.app.inMemory = true;
    auto run = [&] {
        std::ostringstream out;
        std::istringstream in(script);
        app::Runner runner(options, out);
        runner.run(in);
        return out.str();
    };
    EXPECT_EQ(run(), run());
}

TEST(LevelScript, ALevelStartsAndScoresItsShots) {
    auto all = events("level 2\nwait 1\nswipe ball -300 600\nwait 3\n");
    auto starts = only(all, "level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["level"], 2);
    EXPECT_EQ(starts[0]["mode"], "Classic");
    EXPECT_EQ(starts[0]["time"], nullptr);
    ASSERT_EQ(only(all, "launch").size(), 1u);
    ASSERT_EQ(only(all, "shot").size(), 1u);
    auto scores = only(all, "score");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]["kicks"], starts[0]["kicks"].get<double>() - 1.0);
    EXPECT_EQ(scores[0]["area"], "Left");
}

TEST(LevelScript, TappingAMissingButtonIsABadCommand) {
    app::RunOptions options;
    options.app.inMemory = true;
    std::ostringstream out;
    std::istringstream in("level 2\nwait 0.5\ntap NoSuchButton\nwallet\n");
    app::Runner runner(options, out);
    EXPECT_EQ(runner.run(in), 2);
    // The wallet command after the bad line never ran; the start-up's payments print wallet events too.
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["event"] == "wallet") {
            EXPECT_TRUE(e.contains("currency")) << line;
        }
    }
}

TEST(LevelScript, AutoplayPaysWhatTheLevelEndsEarnAndAdvancesTheLadder) {
    auto all = events("set LevelNumber int 1\nautoplay 5\nwallet\nget LevelNumber\n");
    int won = 0, earned = 0;
    for (const auto& e : only(all, "level_end")) {
        won += e["won"].get<bool>() ? 1 : 0;
        earned += e["coins"].get<int>();
    }
    const int skipped = static_cast<int>(only(all, "skipped").size());
    EXPECT_EQ(won + skipped, 5);
    auto wallet = only(all, "wallet").back();
    EXPECT_EQ(wallet["coins"], earned);
    // From level 1 each level left behind is the frontier, so each unlocks one more.
    EXPECT_EQ(wallet["levels_passed"], 6);
    EXPECT_EQ(only(all, "pref").back()["value"], 6);
}

TEST(LevelScript, AWallLeavesWithItsLevel) {
    // Level 33 stands a wall; the levels after it in a row have none, in their layout or in the way. The
    // level-start cutscenes are switched off, as remote values can, so the swipe meets the turn at once.
    auto all = events(
        "remote EarlyLevelAds true\nremote EarlyLevelLimit 400\nlevel 33\nwait 1\nlayout\nlevel 34\nwait "
        "1\nlayout\nlevel 36\nwait "
        "1\nlayout\n"
        "swipe ball 0 600\nwait 3\n");
    auto layouts = only(all, "layout");
    ASSERT_EQ(layouts.size(), 3u);
    auto wallMembers = [](const nlohmann::json& layout) {
        int n = 0;
        for (const auto& o : layout["objects"]) {
            const std::string name = o["name"];
            n += name.size() == 1 && name[0] >= '1' && name[0] <= '6' ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(wallMembers(layouts[0]), 0);
    EXPECT_EQ(wallMembers(layouts[1]), 0);
    EXPECT_EQ(wallMembers(layouts[2]), 0);
    for (const auto& hit : only(all, "hit"))
        EXPECT_NE(hit["tag"], "Wall") << hit.dump();
}

TEST(LevelScript, ABrickWallLevelLaunchesAtTheSpeedItsDistanceGives) {
    // Level 30 writes its distance range 25 to 20: from 22.5 out the forward speed is 24, not the top 30.
    auto all = events("level 30\nwait 4\nswipe ball 0 600\nwait 1\n");  // after its short cutscene
    auto turn = only(all, "turn").at(0);
    EXPECT_NEAR(turn["ball"][2].get<double>(), -22.5, 1e-3);
    EXPECT_NEAR(only(all, "launch").at(0)["velocity"][2].get<double>(), 24.0, 1e-3);
}

TEST(LevelScript, AutoplayRetriesALostLevelFromTheFailPanelWhileEnergyPaysForIt) {
    // Level 6 is timed and the fixed pattern loses it.
    const struct {
        int energy;
        std::size_t starts;
        const char* reason;
        int energyLeft;
    } cases[] = {{5, 3, "lost three times", 3}, {0, 1, "the retry cannot be paid", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        auto all = events(kReturningPlayer + "set Energy int " + std::to_string(c.energy) +
                          "\nset LevelNumber int 6\nautoplay 1\nwallet\n");
        std::size_t starts = 0;
        for (const auto& s : only(all, "level_start"))
            starts += s["level"] == 6 ? 1 : 0;
        EXPECT_EQ(starts, c.starts);  // each retry announces its attempt
        auto skipped = only(all, "skipped");
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_EQ(skipped[0]["reason"], c.reason);
        EXPECT_EQ(only(all, "wallet").back()["energy"], c.energyLeft);
    }
}

TEST(LevelScript, TheFireballButtonSpendsAFireballOnTheNextKick) {
    const std::string kick = "level 103\nwait 1\n";
    const std::string shot = "swipe ball 0 600\nwait 0.2\n";
    auto plain = events(kReturningPlayer + kick + shot + "wallet\n");
    auto fired = events(kReturningPlayer + "set Fire int 2\n" + kick + "tap FireballObject\n" + shot +
                        "tap FireballObject\nwallet\n");
    const double plainSpeed = only(plain, "launch").at(0)["velocity"][2].get<double>();
    const double firedSpeed = only(fired, "launch").at(0)["velocity"][2].get<double>();
    EXPECT_NEAR(firedSpeed - plainSpeed, 25.0, 1e-3);
    // One fireball paid; the tap in flight spends nothing.
    auto payments = only(fired, "wallet");
    ASSERT_FALSE(payments.empty());
    EXPECT_EQ(payments.back()["fire"], 1);
    EXPECT_EQ(only(plain, "wallet").back()["fire"], 0);
}

TEST(LevelScript, AHiddenKeeperSavesNothingAndTheNextLevelBringsItBack) {
    // Level 1 hides its keeper; level 2 has one. The same shot straight at the goal's middle.
    auto all =
        events("level 1\nwait 1\nswipe ball 0 600\nwait 4\nlevel 2\nwait 1\nswipe ball 0 650\nwait 4\n");
    auto starts = only(all, "level_start");
    ASSERT_EQ(starts.size(), 2u);
    const double second = starts[1]["t"].get<double>();
    int savesOnOne = 0, savesOnTwo = 0;
    for (const auto& s : only(all, "save"))
        (s["t"].get<double>() < second ? savesOnOne : savesOnTwo) += 1;
    EXPECT_EQ(savesOnOne, 0);
    EXPECT_EQ(savesOnTwo, 1);
}
