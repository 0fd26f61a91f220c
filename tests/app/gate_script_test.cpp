// The connectivity gate, the consent dialog and the review answers as scripts see them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

// The first event of `name` (with that "name" field, when given) at or after `from`; -1 when none.
int find(const std::vector<nlohmann::json>& all, const std::string& event, const std::string& name = "",
         std::size_t from = 0) {
    // The event kind is tested first, so "name" is read only from events of that kind. A const
    // json object must already hold a key read with operator[], so pass a name only for event
    // kinds that carry that field. A `from` at or past the end skips the loop.
    for (std::size_t i = from; i < all.size(); ++i)
        if (all[i]["event"] == event && (name.empty() || all[i]["name"] == name)) return static_cast<int>(i);
    // Callers assert on the index before casting it to size_t, because -1 would turn into a huge
    // one.
    return -1;
}

// The time scale the last `timescale` line up to `at` announced (1 before any).
double scaleAt(const std::vector<nlohmann::json>& all, int at) {
    // The line at `at` itself counts, and only line order matters, not the "t" values. An `at` of
    // -1 leaves the scale at 1.
    double v = 1.0;
    for (int i = 0; i <= at; ++i)
        if (all[static_cast<std::size_t>(i)]["event"] == "timescale")
            v = all[static_cast<std::size_t>(i)]["value"];
    return v;
}

// The connection drops at 8 s, the panel is expected at about 11 s, and the connection returns at
// 15 s. The last wait leaves 6 s for the panel to close and to show that it stays closed.
TEST(GateScript, NoNetworkFreezesPlayBehindThePanelUntilItComesBack) {
    auto all = events("wait 8\nnet off\nwait 7\nnet on\nwait 6\n");
    const char* panel = "InternetCheckScript.noInternetPanel";
    const int shown = find(all, "shown", panel);
    ASSERT_GE(shown, 0);
    EXPECT_NEAR(all[static_cast<std::size_t>(shown)]["t"].get<double>(), 11.0, 0.5);
    // The scale of 0 has to be printed before the panel's own line, since later lines are not
    // looked at. The same order holds for the return to 1 when the panel hides.
    EXPECT_EQ(scaleAt(all, shown), 0.0);
    // Searching from the shown line keeps an earlier hidden line for the same panel from being
    // matched.
    const int hidden = find(all, "hidden", panel, static_cast<std::size_t>(shown));
    ASSERT_GT(hidden, shown);
    EXPECT_EQ(scaleAt(all, hidden), 1.0);
    EXPECT_EQ(find(all, "shown", panel, static_cast<std::size_t>(hidden)), -1);
}

// Each bad line runs as a script of its own, so one refusal cannot keep the next line from being
// tried. A missing word, an unknown word and a surplus word all give status 2.
TEST(GateScript, NetAndReviewRefuseOtherWords) {
    for (const char* line : {"net\n", "net maybe\n", "net on off\n", "review\n", "review yes\n"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(runScript(line).status, 2);
    }
}

// Level 12 asks for the store's review as it starts; the scripted answer decides how the request ends.
TEST(ReviewScript, TheNextRequestEndsAsTheScriptSays) {
    // The answer is scripted before the level line because the request goes out as the level
    // starts. With "ok" the script ends in "review ok", "level 12", "wait 4" and the second review
    // line must say "launched".
    for (const char* answer : {"ok", "error"}) {
        SCOPED_TRACE(answer);
        auto all = events(std::string("set StartCount int 2\nset FirstStart string No\n"
                                      "set StartGameplayTutorial string No\nreview ") +
                          answer + "\nlevel 12\nwait 4\n");
        const auto review = only(all, "review");
        // The first line is the request and has no result yet; the second carries the outcome.
        ASSERT_EQ(review.size(), 2u);
        EXPECT_FALSE(review[0].contains("result"));
        EXPECT_EQ(review[1]["result"], std::string(answer) == "ok" ? "launched" : "error");
    }
}

// The folder name contains a space, so this also checks that the export line takes a path with
// spaces as one argument.
TEST(ExportScript, WritesTheRewardedSequenceWhereTheLineSays) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("topbin-export " + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clearing the folder first means a file left by an earlier run cannot satisfy the check.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(runScript("export " + dir.string() + "\n").status, 0);
    std::ifstream in(dir / "Resources" / "RewardedAdsSequence.json");
    // The extra parentheses around the first argument stop the line from being read as a function
    // declaration. If the file did not open, the text is empty and the parse below throws, which
    // fails the test.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(nlohmann::json::parse(text)["comeBackRewardTimer_Min"], 6);
    EXPECT_EQ(runScript("export\n").status, 2);
    std::filesystem::remove_all(dir);
}

// Both runs share one options object and so one data folder, which is how the answer given in the
// first run reaches the second.
TEST(ConsentScript, AskedOnceTheSplashWaitsForTheAnswerAndLaterRunsStartAtOnce) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("topbin-consent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto services = dir / "services.json";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // run reads it.
    std::ofstream(services) << R"({"consent": {"isConsentShow": true}})";
    app::RunOptions options;
    options.app.dataDir = (dir / "data").string();
    options.app.servicesFile = services.string();

    auto first = events("wait 8\ntap UserConsent.Agree\nwait 6\n", options);
    const int asked = find(first, "shown", "UserConsent");
    ASSERT_GE(asked, 0);
    const int menus = find(first, "scene", "Menus");
    ASSERT_GT(menus, asked);
    EXPECT_GT(first[static_cast<std::size_t>(menus)]["t"].get<double>(), 12.0);  // 5 s after the answer
    auto told = only(first, "consent");
    ASSERT_EQ(told.size(), 2u);
    // The tap comes at 8 s, so an earlier time here would mean a service was told before the
    // player answered.
    for (const auto& c : told) {
        EXPECT_GE(c["t"].get<double>(), 8.0);
        EXPECT_EQ(c["given"], true);
    }
    EXPECT_EQ(told[0]["service"], "mediation");
    EXPECT_EQ(told[1]["service"], "analytics");

    // No tap is scripted, so the menus can only be reached if the splash does not wait for an
    // answer.
    auto second = events("wait 6\n", options);
    EXPECT_EQ(find(second, "shown", "UserConsent"), -1);
    auto again = only(second, "consent");
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]["given"], true);
    EXPECT_EQ(again[1]["given"], true);
    EXPECT_GE(find(second, "scene", "Menus"), 0);
    std::filesystem::remove_all(dir);
}

// A script that skips the splash while the dialog waits still starts the services.
TEST(ConsentScript, LoadingTheMenusOverTheUnansweredDialogStartsTheServices) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("topbin-consent-skip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "services.json") << R"({"consent": {"isConsentShow": true}})";
    app::RunOptions options;
    options.app.dataDir = (dir / "data").string();
    options.app.servicesFile = (dir / "services.json").string();
    // The menus are loaded at 1 s with no tap on the dialog. The final get reads whether an answer
    // was stored.
    auto all = events("wait 1\nscene Menus\nwait 1\nget ConsentTaken\n", options);
    EXPECT_GE(find(all, "shown", "UserConsent"), 0);
    EXPECT_EQ(only(all, "consent").size(), 2u);
    EXPECT_EQ(only(all, "pref").at(0)["type"], "none");  // nobody answered: asked again next time
    std::filesystem::remove_all(dir);
}

}  // namespace
