// Paid impressions through the runner: the revenue a script sets is reported with each displayed advert.
#include <filesystem>

#include "script_events.h"

namespace {

// Built from this source file's own path, so the test does not depend on the working directory as
// long as __FILE__ is absolute.
std::string servicesFile() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();
}

// The revenue argument is a whole script line with its own newline, or empty for no line at all;
// it has to come before the advert is shown.
std::string claimDoubled(const std::string& revenue) {
    return "set StartGameplayTutorial string No\nlevel 2\nwait 1\nswipe ball -300 650\nwait 3\n" + revenue +
           "ad next watched\ntap ClaimButton2x\nwait 8\nget AdCount\n";
}

}  // namespace

TEST(AdRevenueScript, AWatchedAdvertWithARevenueIsReportedOnceAndCounted) {
    struct Case {
        const char* revenue;
        int impressions;
        const char* count;  // the stored "AdCount" afterwards
    } cases[] = {{"ad revenue mediation 0.004\n", 1, "1"}, {"", 0, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revenue);
        const ScriptRun run = runScript(claimDoubled(c.revenue), 1, servicesFile());
        EXPECT_EQ(run.status, 0);
        std::vector<double> values;
        std::vector<int> coins;
        std::string count;
        for (const auto& e : run.lines) {
            if (e["event"] == "analytics" && e["name"] == "ad_impression") {
                values.push_back(e["params"]["value"]);
                EXPECT_EQ(e["params"]["ad_platform"], "AppLovin");
            }
            if (e["event"] == "wallet" && e.value("currency", "") == "Coins") coins.push_back(e["amount"]);
            if (e["event"] == "pref" && e["key"] == "AdCount")
                count = e["type"] == "none" ? "none" : std::to_string(e["value"].get<int>());
        }
        // Checks number and value together: one impression expects {0.004}, none expects an empty
        // list.
        EXPECT_EQ(values, std::vector<double>(c.impressions, 0.004));
        // The player gets a single payment of 40 coins in both cases, so the reward does not
        // depend on the advert having a revenue.
        EXPECT_EQ(coins, std::vector<int>{40});
        EXPECT_EQ(count, c.count);
    }
}

// The lines cover a negative amount, a word for a number, an unknown source, a missing amount, an
// extra word after "off" and a decimal comma.
TEST(AdRevenueScript, TheRevenueCommandRefusesWhatIsNoRevenue) {
    for (const char* line : {"ad revenue mediation -1", "ad revenue second abc", "ad revenue other 1",
                             "ad revenue mediation", "ad revenue off now", "ad revenue second 1,5"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(runScript(std::string(line) + "\n").status, 0);
    }
    // Well-formed commands pass, which shows that the refusals above come from the arguments and
    // not from the command itself.
    EXPECT_EQ(runScript("ad revenue second 4000\nad revenue off\n").status, 0);
}
