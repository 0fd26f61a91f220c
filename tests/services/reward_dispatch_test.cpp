#include <gtest/gtest.h>

#include "support/game_test.h"

#include <string>

#include "data/GenericVariables.h"
#include "platform/core.h"
#include "platform/log.h"
#include "services/PluginCallBackManager.h"

using RewardDispatch = GameTest;

TEST_F(RewardDispatch, TheCodePicksTheEventAndNeverChangesItself) {
    platform::LogCapture log;
    auto& dispatch = engine.world().create("PluginCallBackManager").addComponent<PluginCallBackManager>();
    int doubled = 0;
    int coins = 0;
    PluginCallBackManager::Score2xRewardAdComplete_().add(&doubled, [&] { ++doubled; });
    PluginCallBackManager::RewardNotEnoughCoins_().add(&coins, [&] { ++coins; });

    struct Case {
        int code;
        int doubled;
        int coins;
        const char* error;  // empty for none
    } cases[] = {
        {1, 1, 0, ""},
        {10, 0, 1, ""},
        {16, 0, 1, ""},
        {7, 0, 0, "Exception in GaveReward for RewardAdIndex = 7 | the reward event has no subscriber"},
        {32, 0, 0, "InGameGiftRewardHandler.Instance is null"},
        {-1, 0, 0, "Unhandled RewardAdIndex: -1"},
        {33, 0, 0, "Unhandled RewardAdIndex: 33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        doubled = coins = 0;
        log.clear();
        GenericVariables::RewardAdIndex() = c.code;
        dispatch.GaveReward();
        EXPECT_EQ(doubled, c.doubled);
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(GenericVariables::RewardAdIndex(), c.code);
        EXPECT_TRUE(log.contains("GaveReward called. RewardAdIndex = " + std::to_string(c.code)));
        if (*c.error) {
            EXPECT_TRUE(log.contains(c.error));
        }
    }
}
