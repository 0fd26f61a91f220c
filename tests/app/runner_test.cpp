/*
 * Feeds short scripts to the runner and checks its output lines, error text and exit status. Each
 * test goes through play, which builds a new runner, runs the script, finishes it and hands back
 * all three. Runs are in memory unless a test names a data folder; those that do call play several
 * times on one folder to see what was stored. Because play redirects std::cerr for the whole
 * process, calls to it must not overlap.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

RunResult play(const std::string& script, app::RunOptions options = {}) {
    // Options arrive by value, so turning on inMemory here leaves the caller's copy alone, and a
    // run with a data folder keeps the setting it came with.
    if (options.app.dataDir.empty()) options.app.inMemory = true;
    std::ostringstream out, err;
    std::streambuf* const stderrBuffer = std::cerr.rdbuf(err.rdbuf());
    std::istringstream in(script);
    int status = 0;
    {
        // The runner must be gone before std::cerr is put back and err is read, so that what it
        // reports while closing is part of the result.
        app::Runner runner(options, out);
        status = runner.finish(runner.run(in));
    }
    std::cerr.rdbuf(stderrBuffer);
    return {status, out.str(), err.str()};
}

std::filesystem::path freshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("topbin-runner-") + name + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A folder of this name may remain from an earlier run. It is removed but not created again
    // here.
    std::filesystem::remove_all(dir);
    return dir;
}

// The runner starts the game at the splash before the first line.
// The advert controller, made with the splash, tells the mediation its consent first.
const std::string kSplash =
    "{\"t\":0.0,\"event\":\"consent\",\"service\":\"mediation\",\"given\":true}\n"
    "{\"t\":0.0,\"event\":\"scene\",\"name\":\"Splash\",\"index\":0}\n";

// The lines of one event.
std::vector<std::string> linesOf(const std::string& out, const std::string& event) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    // Matches the name with its closing quote, so that asking for pref does not find an event
    // whose name merely begins with it.
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"event\":\"" + event + "\"") != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace

// A key holds one typed value at a time: each set replaces the value and type before it, and a
// deleted key reads as type none with null. The string form takes the rest of the line, spaces
// included.
TEST(Runner, SetGetDeleteByType) {
    auto r = play(
        "# comment line\n"
        "set A int 5\nget A\n"
        "set A float 1.5\nget A\n"
        "set A string two words\nget A\n"
        "delete A\nget A\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              kSplash +
                  "{\"t\":0.0,\"event\":\"pref\",\"key\":\"A\",\"type\":\"int\",\"value\":5}\n"
                  "{\"t\":0.0,\"event\":\"pref\",\"key\":\"A\",\"type\":\"float\",\"value\":1.5}\n"
                  "{\"t\":0.0,\"event\":\"pref\",\"key\":\"A\",\"type\":\"string\",\"value\":\"two words\"}\n"
                  "{\"t\":0.0,\"event\":\"pref\",\"key\":\"A\",\"type\":\"none\",\"value\":null}\n");
}

// The get after wait 2 is stamped 2.0, and quit ends the script with status 0 before the second
// get can print.
TEST(Runner, WaitAdvancesGameTimeAndQuitStops) {
    auto r = play("wait 2\nget X\nquit\nget X\n");
    EXPECT_EQ(r.status, 0);
    // The start-up's first remote fetch ends within the first frames.
    EXPECT_EQ(r.out, kSplash +
                         "{\"t\":0.017,\"event\":\"consent\",\"service\":\"analytics\",\"given\":true}\n" +
                         "{\"t\":0.1,\"event\":\"fetch\",\"status\":\"success\",\"stored\":[]}\n" +
                         "{\"t\":2.0,\"event\":\"pref\",\"key\":\"X\",\"type\":\"none\",\"value\":null}\n");
}

TEST(Runner, BadCommandsStopWithStatusTwo) {
    for (const char* script :
         {"bogus\n", "set A int x\n", "set A long 3\n", "get\n", "wait -1\n", "wait soon\n", "design ten\n",
          // Times a script cannot mean: not numbers, or beyond a day of game time.
          "wait nan\n", "wait inf\n", "wait 1e19\n", "wait 1e9\n", "wait 86400.5\n",
          "swipe 100 100 200 200 0\n", "swipe 100 100 200 200 -1\n", "swipe 100 100 200 200 nan\n",
          "swipe 100 100 200 200 1e6\n",
          // Points further off the 1080 x 1920 screen than its own size.
          "swipe 3.4e38 -3.4e38 1920 3.4e38\n", "swipe 0 0 2161 0\n", "swipe -1081 0 0 0\n",
          "swipe 0 0 0 3841\n", "swipe 0 -1921 0 0\n", "touch down 5000 0\n", "touch move 0 -1e30\n",
          // Levels and modes the game does not have.
          "level -5\n", "level 99999\n", "level 309\n", "level 5 Bogus\n", "level 5 classic\n",
          "level 2147483648\n",
          // Advert outcomes the simulated service does not have.
          "ad\n", "ad next sometimes\n", "ad next watched 2\n", "ad next late-reward -1\n",
          "ad next late-reward 1 2\n", "ad fill maybe\n", "ad show\n",
          // Missions the missions menu does not list.
          "mission 0\n", "mission 11\n", "mission two\n", "rewardkick now\n",
          // Positions of the remote list it does not have.
          "remote #11 true\n", "remote #-1 true\n", "remote #x 1\n", "remote # 1\n",
          // The offer check with no level, or with words after it.
          "offers\n", "offers now\n"}) {
        SCOPED_TRACE(script);
        auto r = play(std::string("get A\n") + script + "get A\n");
        EXPECT_EQ(r.status, 2);
        // The line before the bad one ran, the one after did not.
        EXPECT_EQ(linesOf(r.out, "pref").size(), 1u);
        // Searching from position 0 only makes this a prefix check: the message must begin with
        // the line number.
        EXPECT_EQ(r.err.rfind("line 2: ", 0), 0u) << r.err;
    }
}

TEST(Runner, TheEdgesOfWhatACommandAllowsAreAccepted) {
    // Several of these sit right at a limit that a refused value just crosses: x may run from
    // -1080 to 2160 and y from -1920 to 3840, while 2161 and 3841 are refused; level 308 passes
    // and 309 does not; remote positions go from 0 to 10.
    for (const char* line :
         {"wait 0", "swipe -1080 -1920 2160 3840 0.05", "touch down 2160 -1920", "touch move -1080 3840",
          "touch up", "level 0 PracticeMode", "level 308 Futasl", "ad next late-reward 0",
          "ad next late-reward", "ad next duplicate", "ad fill off", "remote #0 []", "remote #10 true"}) {
        SCOPED_TRACE(line);
        // The short wait lets game time run on after the command, so trouble that shows only then
        // would also fail.
        auto r = play(std::string(line) + "\nwait 0.05\n");
        EXPECT_EQ(r.status, 0) << r.err;
    }
}

TEST(Runner, ASwipeFarOffTheScreenMidLevelIsRefusedNamingItsLine) {
    auto r = play("level 1 PracticeMode\nswipe ball 276 457\nswipe 3.4e38 -3.4e38 1920 3.4e38\nget Coins\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 3: swipe: the point (3.4e+38, -3.4e+38) is more than a screen size off the "
                         "1080 x 1920 screen"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("\"event\":\"pref\""), std::string::npos);
}

TEST(Runner, AutoplayFromALevelOffTheLadderStopsBeforePlaying) {
    for (const char* level : {"2147483647", "-1", "301", "-2147483648"}) {
        SCOPED_TRACE(level);
        // Not a first run, which would start level 1 by itself.
        auto r = play(std::string("set StartCount int 2\nset FirstStart string No\nset LevelNumber int ") +
                      level + "\nautoplay 3\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(std::string("line 4: autoplay: the stored level ") + level +
                             " is not on the ladder (0 to 300)"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.out.find("level_start"), std::string::npos) << r.out;
    }
}

TEST(Runner, ARunThatEndsWithSettingsNotSavedExitsWithStatusFour) {
    auto dir = freshDir("locked");
    app::RunOptions options;
    options.app.dataDir = dir.string();
    // This run creates the store and saves 5, the value that must still be there after the blocked
    // runs.
    ASSERT_EQ(play("set Coins int 5\n", options).status, 0);
    // Another program holds the store's write lock for the whole run.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything; it is held
    // until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The second script also has a bad line, which alone gives status 2; the failed save takes
    // precedence in the exit status.
    for (const char* script : {"set Coins int 9\n", "set Coins int 9\nbogus\n"}) {
        SCOPED_TRACE(script);
        auto r = play(script, options);
        EXPECT_EQ(r.status, app::kExitNotSaved);
        EXPECT_NE(r.err.find("error: Stored settings: cannot save to"), std::string::npos) << r.err;
        // The coins, the run's game-session count and its app start for the game analytics.
        EXPECT_NE(r.err.find("error: Stored settings: closing with 3 changed settings not saved"),
                  std::string::npos)
            << r.err;
    }
    // Reading needs no lock; every run still counts its game session and app start, which cannot be saved.
    auto reading = play("get Coins\n", options);
    EXPECT_NE(reading.out.find("\"key\":\"Coins\",\"type\":\"int\",\"value\":5"), std::string::npos);
    EXPECT_EQ(reading.status, app::kExitNotSaved);
    EXPECT_NE(reading.err.find("closing with 2 changed settings not saved"), std::string::npos)
        << reading.err;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    auto r = play("get Coins\n", options);
    // Still 5: neither blocked run's 9 reached the store.
    EXPECT_EQ(r.out,
              kSplash + "{\"t\":0.0,\"event\":\"pref\",\"key\":\"Coins\",\"type\":\"int\",\"value\":5}\n");
    std::filesystem::remove_all(dir);
}

TEST(Runner, SettingsSurviveARestartOnTheSameDataFolder) {
    auto dir = freshDir("restart");
    app::RunOptions options;
    options.app.dataDir = dir.string();
    EXPECT_EQ(play("set Coins int 5\nwait 0.1\n", options).status, 0);
    auto r = play("get Coins\n", options);
    EXPECT_EQ(r.out,
              kSplash + "{\"t\":0.0,\"event\":\"pref\",\"key\":\"Coins\",\"type\":\"int\",\"value\":5}\n");
    std::filesystem::remove_all(dir);
}

TEST(Runner, DesignPrintsTheMenuSideOfALevel) {
    auto r = play("design 23\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"event\":\"design\",\"level\":23,\"design\":15,\"type\":54"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"time\":60.0"), std::string::npos) << r.out;
}

TEST(Runner, RemoteLevelOrderChangesTheDesignOfALevel) {
    // Ladder position 10 plays design 4 unless a remote order says otherwise.
    std::string order = "{\"Game_Levels_Sequence\":[";
    // Every position maps to its own number except 10, which maps to 36. That differs from both 4
    // and 10, so the check can tell the remote order from the built-in one.
    for (int i = 0; i < 309; ++i) {
        if (i) order += ",";
        order += "{\"level_index\":" + std::to_string(i) +
                 ",\"level_Number\":" + std::to_string(i == 10 ? 36 : i) + "}";
    }
    order += "]}";
    // Three design lines: before the order, after it, and after a malformed one, which must leave
    // 36 in place rather than bring back 4.
    auto r = play("design 10\nremote GameSequenceManager " + order +
                  "\ndesign 10\nremote GameSequenceManager {bad\ndesign 10\n");
    EXPECT_EQ(r.status, 0);
    const auto designs = linesOf(r.out, "design");
    ASSERT_EQ(designs.size(), 3u);
    const std::string &first = designs[0], &second = designs[1], &third = designs[2];
    // The comma after the number keeps 4 from matching 40 or 45.
    EXPECT_NE(first.find("\"design\":4,"), std::string::npos) << first;
    EXPECT_NE(second.find("\"design\":36,"), std::string::npos) << second;
    EXPECT_NE(third.find("\"design\":36,"), std::string::npos)
        << "malformed text must change nothing: " << third;
}

TEST(Runner, LogOptionPrintsLogLines) {
    app::RunOptions options;
    options.log = true;
    // The malformed order is used here just to provoke an error, which the log option turns into
    // an output line.
    auto r = play("remote GameSequenceManager {bad\n", options);
    EXPECT_NE(r.out.find("\"event\":\"log\",\"level\":\"error\""), std::string::npos) << r.out;
}
