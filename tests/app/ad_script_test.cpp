// Rewarded adverts driven from a script, on the simulated service configured by the sample settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "runner.h"

namespace {

std::vector<nlohmann::json> events(const std::string& script) {
    app::RunOptions options;
    options.app.inMemory = true;
    options.app.servicesFile =
        (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();
    std::ostringstream out;
    std::istringstream in(script);
    app::Runner runner(options, out);
    EXPECT_EQ(runner.finish(runner.run(in)), 0);
    std::vector<nlohmann::json> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Level 2 is won by one kick; its summary shows about 2 s after the goal and claims its 20 coins by
// itself some 4 s later. The doubled coins are asked for as soon as the summary shows.
std::string claimDoubled(const std::string& outcome) {
    return "level 2\nwait 1\nswipe ball -300 650\nwait 3\nad next " + outcome +
           "\ntap ClaimButton2x\nwait 8\n";
}

}  // namespace

TEST(AdScript, AWatchedAdvertDoublesTheSummarysCoinsOnceAndASkippedOneNothing) {
    struct Case {
        const char* outcome;
        int rewards;
        int paid;
        const char* result;
    } cases[] = {{"watched", 1, 40, "reward"}, {"skipped", 0, 20, "skipped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        int rewards = 0;
        std::vector<int> payments;
        std::vector<std::string> results, shows;
        for (const auto& e : events(claimDoubled(c.outcome))) {
            if (e["event"] == "reward") {
                ++rewards;
                EXPECT_EQ(e["code"], 1);
            }
            if (e["event"] == "wallet" && e.value("currency", "") == "Coins") payments.push_back(e["amount"]);
            if (e["event"] == "ad_result") results.push_back(e["result"]);
            if (e["event"] == "ad" && e["format"] == "rewarded") shows.push_back(e["action"]);
        }
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(payments, (std::vector<int>{c.paid}));
        EXPECT_EQ(results, (std::vector<std::string>{c.result}));
        // Loaded ahead at the start, shown on the tap, loaded again after it closed.
        EXPECT_EQ(std::count(shows.begin(), shows.end(), "show"), 1);
        EXPECT_EQ(std::count(shows.begin(), shows.end(), "loaded"), 2);
    }
}
