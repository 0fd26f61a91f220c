// Analytics and remote values through the runner: the events a run prints, and the remote values a fetch
// stores for this run and the next.
#include <algorithm>
#include <filesystem>

#include "script_events.h"
#include "services/FirebaseDataFetcher.h"

namespace {

// Only names the directory and clears what an earlier run may have left, since the seed in the
// name can repeat. Tests that call playIn twice with the same path rely on the stored data
// surviving between the calls.
std::filesystem::path freshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("topbin-analytics-") + name + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    return dir;
}

struct Played {
    std::vector<nlohmann::json> events;
    int interstitialGap;  // what position 7 reads once the script has ended
};

// Runs the script against a data directory on disk instead of in memory, so a second call with the
// same directory acts as the next start of the same installation. The script must succeed, or the
// expectations here fail.
Played playIn(const std::filesystem::path& dir, const std::string& script) {
    app::RunOptions options;
    options.app.dataDir = dir.string();
    std::ostringstream out;
    std::istringstream in(script);
    Played played;
    {
        app::Runner runner(options, out);
        EXPECT_EQ(runner.run(in), 0);
        // Read after the script but before finish, while the runner is still alive. The inner
        // block then destroys the runner before its output is parsed.
        played.interstitialGap =
            FirebaseDataFetcher::variableAt(remoteIndex::kInterstitialGap)->fetchVariableInt;
        EXPECT_EQ(runner.finish(0), 0);
    }
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
        played.events.push_back(nlohmann::json::parse(line));
    return played;
}

// What one analytics service received (the main one by default; the game-analytics service is
// "gameanalytics").
std::vector<nlohmann::json> sentTo(const std::vector<nlohmann::json>& all,
                                   const std::string& service = "analytics") {
    std::vector<nlohmann::json> out;
    for (const auto& e : only(all, "analytics"))
        if (e["service"] == service) out.push_back(e);
    return out;
}

// Looks only at the main service, because sentTo is called with its default; an event of the same
// name sent to the game-analytics service is not counted.
std::vector<nlohmann::json> analyticsNamed(const std::vector<nlohmann::json>& all, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : sentTo(all))
        if (e["name"] == name) out.push_back(e);
    return out;
}

}  // namespace

TEST(AnalyticsScript, LevelOnesOwnStartIsReportedOnceForTheUserAndNeverAgain) {
    const auto dir = freshDir("first-start");
    const Played first = playIn(dir, "wait 8\n");
    const auto levels = analyticsNamed(first.events, "Levels");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["service"], "analytics");
    // The doubled braces build the object {"started": "1"}; the level is sent as text, so a number
    // 1 would not match.
    EXPECT_EQ(levels[0]["params"], (nlohmann::json{{"started", "1"}}));
    const auto analysis = analyticsNamed(first.events, "LEVEL_ANALYSIS");
    ASSERT_EQ(analysis.size(), 1u);
    EXPECT_EQ(analysis[0]["params"], (nlohmann::json{{"Started", "1"}}));

    const Played again = playIn(dir, "wait 8\nlevel 1\nwait 2\n");
    // Proves that a level did start in the second run, so the two empty lists below mean the
    // report was held back and not that nothing happened.
    EXPECT_EQ(only(again.events, "level_start").size(), 1u);
    EXPECT_TRUE(analyticsNamed(again.events, "Levels").empty());
    EXPECT_TRUE(analyticsNamed(again.events, "LEVEL_ANALYSIS").empty());
    std::filesystem::remove_all(dir);
}

// Three runs share one directory. The first fails its fetch and leaves 30 with nothing stored, the
// second fails and then succeeds with 45, and the third reads 45 without being given a value.
TEST(AnalyticsScript, AFailedFetchLeavesTheDefaultAndItsRetryStoresTheValueForThisRunAndTheNext) {
    const auto dir = freshDir("fetch");
    const Played failed = playIn(dir, "fetch fail\nremote InterstitialGap 45\nget InterstitialGap\n");
    auto fetches = only(failed.events, "fetch");
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0]["status"], "failed");
    EXPECT_EQ(fetches[0]["stored"], nlohmann::json::array());
    EXPECT_EQ(only(failed.events, "pref")[0]["type"], "none");
    EXPECT_EQ(failed.interstitialGap, 30);

    // The failed run stored nothing, so this one starts from the default as well. The outcome is
    // switched to success after the first fetch has failed, and the 11 s wait leaves time for the
    // second.
    const Played retried = playIn(dir,
                                  "fetch fail\nremote InterstitialGap 45\nfetch success\nwait 11\n"
                                  "get InterstitialGap\n");
    fetches = only(retried.events, "fetch");
    ASSERT_EQ(fetches.size(), 2u);
    EXPECT_EQ(fetches[1]["status"], "success");
    EXPECT_EQ(fetches[1]["stored"], (nlohmann::json{"InterstitialGap"}));
    EXPECT_EQ(only(retried.events, "pref")[0]["value"], 45);
    EXPECT_EQ(retried.interstitialGap, 45);

    // A new run starts from the stored value; its own fetch brings nothing for the key.
    const Played next = playIn(dir, "get InterstitialGap\n");
    EXPECT_EQ(next.interstitialGap, 45);
    std::filesystem::remove_all(dir);
}

// The six remote lines give six fetch reports, each with the outcome set by the latest fetch line
// before it: three successes, then pending, throttled and timeout.
TEST(AnalyticsScript, EveryFetchOutcomeIsReportedOnceAndOnlyCheckedValuesAreStored) {
    const auto all = events(
        "remote InterstitialGap 40\nremote InterstitialGap forty\nremote NoSuchKey 3\n"
        "fetch pending\nremote BonusLevels true\nfetch throttled\nremote BonusLevels true\n"
        "fetch timeout\nremote BonusLevels true\n");
    std::vector<std::string> statuses;
    std::vector<nlohmann::json> stored;
    for (const auto& e : only(all, "fetch")) {
        statuses.push_back(e["status"]);
        stored.push_back(e["stored"]);
    }
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"success", "success", "success", "pending", "throttled", "timeout"}));
    // Braces around one string make a one-element array, which is the form the printed list has.
    EXPECT_EQ(stored[0], (nlohmann::json{"InterstitialGap"}));
    EXPECT_EQ(stored[1], nlohmann::json::array());  // "forty" is refused
    EXPECT_EQ(stored[2], nlohmann::json::array());  // and stays refused; the unknown key is ignored
    // Entries 3 to 5 are the fetches that did not succeed; BonusLevels was offered each time and
    // must not be stored.
    for (std::size_t i = 3; i < stored.size(); ++i)
        EXPECT_EQ(stored[i], nlohmann::json::array());
}

// In both cases the level still starts, so the game does not depend on analytics. With the service
// unavailable there is no fetch either. The failing case checks the output of every service, the
// unavailable one only the main service's events.
TEST(AnalyticsScript, AnUnavailableServiceSendsNothingAndFailingSendsPrintNothing) {
    const auto unavailable = events("analytics unavailable\nwait 8\n");
    EXPECT_TRUE(sentTo(unavailable).empty());
    EXPECT_TRUE(only(unavailable, "fetch").empty());
    EXPECT_EQ(only(unavailable, "level_start").size(), 1u);

    const auto failing = events("analytics fail on\nwait 8\n");
    EXPECT_TRUE(only(failing, "analytics").empty());
    EXPECT_EQ(only(failing, "level_start").size(), 1u);
}

// Covers missing arguments, unknown words and a remote key without a value. Each script has a
// runner of its own, so one refusal cannot affect the next.
TEST(AnalyticsScript, BadAnalyticsAndFetchLinesStopTheScript) {
    for (const char* script : {"fetch\n", "fetch later\n", "analytics\n", "analytics maybe\n",
                               "analytics fail\n", "analytics fail yes\n", "remote KeyOnly\n"}) {
        SCOPED_TRACE(script);
        app::RunOptions options;
        options.app.inMemory = true;
        std::ostringstream out;
        std::istringstream in(script);
        app::Runner runner(options, out);
        EXPECT_EQ(runner.run(in), app::kExitBadCommand);
    }
}

TEST(AnalyticsScript, TheGameAnalyticsServiceHearsTheDaysAndEachReturnToTheForeground) {
    const auto all = events("wait 6\napp background\nwait 1\napp foreground\nwait 1\n");
    std::vector<std::string> names;
    // Other events of this service are left out, so the comparison checks only the order and
    // number of these two: one "Days", then one "user_foreground" for the single return.
    for (const auto& e : sentTo(all, "gameanalytics"))
        if (e["name"] == "Days" || e["name"] == "user_foreground") names.push_back(e["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"Days", "user_foreground"}));
    const auto level = sentTo(all, "gameanalytics");
    // The level's start is searched for anywhere in the service's events, as its position among
    // them is not part of the check.
    EXPECT_NE(std::find_if(level.begin(), level.end(),
                           [](const auto& e) {
                               return e["name"] == "progression" && e["params"]["episode"] == "Levels" &&
                                      e["params"]["kind"] == "Started";
                           }),
              level.end());
}
