// The second advert service through the runner, on the sample service settings: the launch advert of an
// installation's third run, the second service's own fill switch and the return to the app.
#include <filesystem>

#include "script_events.h"

namespace {

// Built from this source file's path as the compiler was given it, then two folders up and into
// tools, so moving either file breaks the lookup.
const std::string kServicesFile =
    (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();

// Names a folder after the test's own word, so the two tests here use different ones, and wipes
// what an earlier run left. Leftovers would shift the count of runs that the launch advert depends
// on.
std::filesystem::path freshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("topbin-second-adverts-") + name + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    return dir;
}

// Each call is one run of the app with a new runner. What passes from one call to the next goes
// through dir, so repeated calls on the same folder act as successive runs of one installation.
std::vector<nlohmann::json> playIn(const std::filesystem::path& dir, const std::string& script) {
    app::RunOptions options;
    options.app.dataDir = dir.string();
    options.app.servicesFile = kServicesFile;
    std::ostringstream out;
    std::istringstream in(script);
    {
        // The inner block ends the runner's life before out is read, so anything written while it
        // shuts down is parsed too. The status of run goes through finish, and the result must be
        // 0.
        app::Runner runner(options, out);
        EXPECT_EQ(runner.finish(runner.run(in)), 0);
    }
    return parseLines(out.str());
}

// Adverts without a service field count as not second, through the empty default. The format and
// action are looked up after that test has passed, so other services' events need not carry them.
int secondAds(const std::vector<nlohmann::json>& all, const std::string& format, const std::string& action) {
    int n = 0;
    for (const auto& e : only(all, "ad"))
        n += e.value("service", "") == "second" && e["format"] == format && e["action"] == action ? 1 : 0;
    return n;
}

}  // namespace

TEST(SecondAdvertsScript, OnlyTheThirdRunOfAnInstallationShowsTheLaunchAdvert) {
    const auto dir = freshDir("launch");
    for (int runNumber = 1; runNumber <= 3; ++runNumber) {
        SCOPED_TRACE(runNumber);
        const auto lines = playIn(dir, "wait 8\n");
        EXPECT_EQ(secondAds(lines, "appopen", "loaded"), runNumber == 3 ? 2 : 1);  // a shown one is replaced
        EXPECT_EQ(secondAds(lines, "appopen", "show"), runNumber == 3 ? 1 : 0);
        EXPECT_EQ(secondAds(lines, "interstitial", "loaded"), 1);
    }
    std::filesystem::remove_all(dir);
}

TEST(SecondAdvertsScript, TheSecondServiceFillsAloneAndAReturnToTheAppIsAccepted) {
    const auto dir = freshDir("fill");
    const auto ads = only(
        playIn(dir, "ad fill second off\nwait 5\napp background\nwait 1\napp foreground\nwait 1\n"), "ad");
    // The events are already in memory, so the folder can go before the checks.
    std::filesystem::remove_all(dir);
    int mediationLoaded = 0, secondFailed = 0;
    for (const auto& e : ads) {
        // With the second service's fill off, a loaded advert has to come from the mediation,
        // whose events carry no service field.
        if (e["action"] == "loaded") {
            EXPECT_FALSE(e.contains("service"));
            ++mediationLoaded;
        }
        if (e.value("service", "") == "second") {
            EXPECT_TRUE(e["format"] == "interstitial" || e["format"] == "appopen" || e["format"] == "mrec");
            secondFailed += e["action"] == "load_failed" ? 1 : 0;
        }
    }
    EXPECT_GT(mediationLoaded, 0);
    EXPECT_GE(secondFailed, 4);  // three app-open tiers and the interstitial
}
