// Missions, the reward kick, the fail panel and the chest room as the runner prints them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runner.h"
#include "script_events.h"

namespace {

// A later run of a player past the tutorials: nothing starts by itself.
const std::string kLaterRun =
    "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n";

double at(const nlohmann::json& e) {
    return e["t"].get<double>();
}

}  // namespace

TEST(RewardScript, ARewardKickPlaysOneShotAndPaysItsPrize) {
    auto all = events(kLaterRun +
                      "scene Menus\nrewardkick\ntap RewardOnGameStartMenu.OnClickPlay\nwait 4\n"
                      "swipe ball 0 600\nwait 10\n");
    auto starts = only(all, "level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["mode"], "RewardShot2");
    EXPECT_EQ(only(all, "shot").size(), 1u);
    auto ends = only(all, "rewardkick_end");
    ASSERT_EQ(ends.size(), 1u);
    const std::string prize = ends[0]["prize"];
    const int amount = ends[0]["amount"];
    static const std::map<std::string, std::string> kCurrency = {
        {"coin", "Coins"}, {"diamond", "Diamonds"}, {"fire", "Fire"}, {"energy", "Energy"}};
    std::vector<nlohmann::json> paid;
    for (const auto& w : only(all, "wallet"))
        if (at(w) > at(ends[0])) paid.push_back(w);
    if (amount == 0) {
        EXPECT_TRUE(paid.empty());
    } else {
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0]["currency"], kCurrency.at(prize));
        EXPECT_EQ(paid[0]["amount"], amount);
    }
}

TEST(RewardScript, AMissionEndsOnceAndALostLevelsPanelSaysWhatItOffers) {
    // Mission 1 opens with its 12 s start cutscene; the kick comes after its hand-over.
    auto all = events(kLaterRun + "mission 1\nwait 13\nswipe ball -900 600\nwait 6\n");
    auto ends = only(all, "mission_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["mission"], 1);
    EXPECT_EQ(ends[0]["won"], false);
    EXPECT_EQ(ends[0]["coins"], 0);
    EXPECT_EQ(only(all, "shown").back()["name"], "MenuManager.popUps.17");

    // Level 13's clock runs out with nothing scored; no advert can be watched.
    all = events(kLaterRun + "set Energy int 2\nlevel 13\nwait 66\n");
    auto offers = only(all, "fail_offer");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]["offer"], "home");
    EXPECT_EQ(offers[0]["restart"], true);
}

// The chest room opens over the first level's summary; autoplay spends the three keys and goes on.
TEST(RewardScript, AutoplayOpensTheChestsAfterTheFirstLevel) {
    auto all = events("set CollectedRewardKeys int 3\nautoplay 2\nget CollectedRewardKeys\n");
    auto levelEnds = only(all, "level_end");
    auto chests = only(all, "chest");
    ASSERT_EQ(levelEnds.size(), 2u);
    ASSERT_EQ(chests.size(), 3u);
    for (const auto& c : chests) {
        EXPECT_GT(at(c), at(levelEnds[0]));
        EXPECT_LT(at(c), at(levelEnds[1]));
    }
    EXPECT_EQ(only(all, "pref").at(0)["value"], 0);
}

// Every coin autoplay earns comes from a summary, a chest box or a wheel: nothing pays twice or unseen.
TEST(RewardScript, AutoplaysCoinsAreTheLevelEndsTheChestsAndTheWheels) {
    auto all = events("set CollectedRewardKeys int 3\nautoplay 10\n");
    int earned = 0;
    for (const auto& e : only(all, "level_end"))
        earned += e["coins"].get<int>();
    ASSERT_EQ(only(all, "chest").size(), 3u);
    for (const auto& e : only(all, "chest"))
        earned += e.value("coins", 0);
    for (const auto& e : only(all, "wheel"))
        if (e["prize"].is_object() && e["prize"]["currency"] == "Coins")
            earned += e["prize"]["amount"].get<int>();
    int paid = 0;
    for (const auto& e : only(all, "wallet"))
        if (e.value("currency", "") == "Coins" && e["amount"].get<int>() > 0) paid += e["amount"].get<int>();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid, earned);
}
