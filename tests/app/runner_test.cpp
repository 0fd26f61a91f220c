#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace {

struct RunResult {
    int status;
    std::string out;
};

RunResult play(const std::string& script, app::RunOptions options = {}) {
    if (options.app.dataDir.empty()) options.app.inMemory = true;
    std::ostringstream out;
    std::istringstream in(script);
    app::Runner runner(options, out);
    int status = runner.run(in);
    return {status, out.str()};
}

std::filesystem::path freshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("topbin-runner-") + name + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    return dir;
}

// The runner starts the game at the splash before the first line.
const std::string kSplash = "{\"t\":0.0,\"event\":\"scene\",\"name\":\"Splash\",\"index\":0}\n";

// The lines of one event.
std::vector<std::string> linesOf(const std::string& out, const std::string& event) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"event\":\"" + event + "\"") != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace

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

TEST(Runner, WaitAdvancesGameTimeAndQuitStops) {
    auto r = play("wait 2\nget X\nquit\nget X\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              kSplash + "{\"t\":2.0,\"event\":\"pref\",\"key\":\"X\",\"type\":\"none\",\"value\":null}\n");
}

TEST(Runner, BadCommandsStopWithStatusTwo) {
    for (const char* script : {"bogus\n", "set A int x\n", "set A long 3\n", "get\n", "wait -1\n",
                               "wait soon\n", "design ten\n"}) {
        SCOPED_TRACE(script);
        auto r = play(std::string("get A\n") + script + "get A\n");
        EXPECT_EQ(r.status, 2);
        // The line before the bad one ran, the one after did not.
        EXPECT_EQ(linesOf(r.out, "pref").size(), 1u);
    }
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
    for (int i = 0; i < 309; ++i) {
        if (i) order += ",";
        order += "{\"level_index\":" + std::to_string(i) +
                 ",\"level_Number\":" + std::to_string(i == 10 ? 36 : i) + "}";
    }
    order += "]}";
    auto r = play("design 10\nremote GameSequenceManager " + order +
                  "\ndesign 10\nremote GameSequenceManager {bad\ndesign 10\n");
    EXPECT_EQ(r.status, 0);
    const auto designs = linesOf(r.out, "design");
    ASSERT_EQ(designs.size(), 3u);
    const std::string &first = designs[0], &second = designs[1], &third = designs[2];
    EXPECT_NE(first.find("\"design\":4,"), std::string::npos) << first;
    EXPECT_NE(second.find("\"design\":36,"), std::string::npos) << second;
    EXPECT_NE(third.find("\"design\":36,"), std::string::npos)
        << "malformed text must change nothing: " << third;
}

TEST(Runner, LogOptionPrintsLogLines) {
    app::RunOptions options;
    options.log = true;
    auto r = play("remote GameSequenceManager {bad\n", options);
    EXPECT_NE(r.out.find("\"event\":\"log\",\"level\":\"error\""), std::string::npos) << r.out;
}
