// Session lengths, the purchase analytics of the reward dispatcher, and the game-sequence export.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "services/CreateJasonForRemotConfig.h"
#include "services/PluginCallBackManager.h"
#include "services/ZelkSessionAnalyticsManager.h"
#include "services_fixture.h"

// Only the one and three minute thresholds are switched on here. The first minute is not reported
// at 61 seconds but is at 62, and the same text then reaches both services in different shapes: as
// the event's name for "analytics", and as the SESSION parameter of a SESSION event for
// "attribution".
TEST_F(ServicesTest, ASessionReportsEachThresholdSwitchedOnToBothServicesWhileAnalyticsIsOn) {
    ZelkAnalysisManager& hub = hubWithSwitch(true);
    auto& session = engine.world().create("Session").addComponent<ZelkSessionAnalyticsManager>();
    session.for1minutes = session.for3minutes = true;  // two minutes stay quiet
    int oneMinute = 0;
    // The listener keeps a reference to the local counter, so it has to be removed before the test
    // returns.
    ZelkSessionAnalyticsManager::events().on1minuteMethod.add(this, [&oneMinute] { ++oneMinute; });
    run(61.0f);
    EXPECT_TRUE(sentTo("analytics").empty());
    run(1.0f);
    EXPECT_EQ(names("analytics"), std::vector<std::string>{"Session_1_Minutes"});
    ASSERT_EQ(sentTo("attribution").size(), 1u);
    EXPECT_EQ(sentTo("attribution")[0].name, "SESSION");
    EXPECT_EQ(shownParams(sentTo("attribution")[0].params), "SESSION=\"Session_1_Minutes\"");
    EXPECT_EQ(session.currentMinutes, 1);
    EXPECT_EQ(oneMinute, 1);
    hub.sendAnalytics = false;  // off: the threshold passes unreported, but it is still reached
    // Brings the run to 182 seconds. The three minute threshold is switched on for this session,
    // so a count still at one shows that the hub's switch alone held the event back, while
    // currentMinutes moves on to 3.
    run(120.0f);
    EXPECT_EQ(names("analytics").size(), 1u);
    EXPECT_EQ(session.currentMinutes, 3);
    ZelkSessionAnalyticsManager::events().on1minuteMethod.remove(this);
}

// Unlike a hub switched off, a missing hub stops the count too: after 65 seconds currentMinutes is
// still 0.
TEST_F(ServicesTest, WithoutAHubASessionReportsNothing) {
    auto& session = engine.world().create("Session").addComponent<ZelkSessionAnalyticsManager>();
    session.for1minutes = true;
    run(65.0f);
    EXPECT_TRUE(sent.all().empty());
    EXPECT_EQ(session.currentMinutes, 0);
}

// The click and the purchase share the event name in_apps_purchases; the in_apps_clicked parameter
// with the price is what tells them apart.
TEST_F(ServicesTest, ThePurchaseAnalyticsSendTheirEventsAndShrugOffAFailingService) {
    auto& dispatch = engine.world().create("Dispatch").addComponent<PluginCallBackManager>();
    dispatch.Inapp_Clicked_Analytics("4.99");
    dispatch.InappSuccess();
    dispatch.InappPurchase();
    const auto events = sentTo("analytics");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name + "(" + shownParams(events[0].params) + ")",
              "in_apps_purchases(in_apps_clicked=\"4.99\")");
    EXPECT_EQ(events[1].name, "in_app_success");
    EXPECT_TRUE(events[1].params.empty());
    EXPECT_EQ(events[2].name, "in_apps_purchases");
    EXPECT_TRUE(events[2].params.empty());
    EXPECT_TRUE(log.contains("in_apps_purchases"));
    // From here on the services refuse events. The call must still return normally and leave a log
    // line naming the event that was lost.
    sent.setFailingAll(true);
    dispatch.InappSuccess();
    EXPECT_TRUE(log.contains("The analytics service did not take the event in_app_success"));
}

TEST_F(ServicesTest, TheGameSequenceExportNumbersEveryLevelAndWritesTheFiveFieldsInOrder) {
    auto& authoring = engine.world().create("Authoring").addComponent<CreateJasonForRemotConfig>();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("topbin-export-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A file left by an earlier run could pass for this export, so the folder is cleared first.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(authoring.CreateJasonOfLocalSettings(dir));
    std::ifstream in(dir / "Resources" / "GameSequence.json");
    std::stringstream text;
    text << in.rdbuf();
    // The ordered variant keeps the keys as they stand in the file. The plain json type sorts them
    // by name, and the order check below would then say nothing about the export.
    const auto doc = nlohmann::ordered_json::parse(text.str());
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Total_Ads_To_Unlock_WorldCup", "Total_Ads_To_Unlock_Multiplayer",
                                        "LevelGaps_Between_OfferDialogues",
                                        "GamePlay_OfferDialogues_Sequence", "Game_Levels_Sequence"}));
    EXPECT_EQ(doc["Total_Ads_To_Unlock_WorldCup"], 6);
    EXPECT_EQ(doc["LevelGaps_Between_OfferDialogues"], 2);
    ASSERT_EQ(doc["Game_Levels_Sequence"].size(), 309u);
    // Numbering starts at zero, so the last of the 309 records carries 308 in both fields.
    EXPECT_EQ(doc["Game_Levels_Sequence"][308],
              (nlohmann::ordered_json{{"level_index", 308}, {"level_Number", 308}}));
    std::filesystem::remove_all(dir);

    // A sequence missing records is numbered as far as it goes.
    authoring.fetchGameSequence.Game_Levels_Sequence.resize(5, {});
    // Switching the component off and on makes it go over the shortened sequence again. The short
    // count is logged with both numbers, 5 found against 309 expected, and does not stop the work.
    authoring.setEnabled(false);
    authoring.setEnabled(true);
    EXPECT_EQ(authoring.fetchGameSequence.Game_Levels_Sequence[4].level_Number, 4);
    EXPECT_TRUE(log.containsSubstring("holds 5 level records, not 309"));
}
