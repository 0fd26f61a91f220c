/*
 * Puts each persistent counter of GameConstants through one shared check. A table pairs a
 * preference key and a starting value with the getter and the increment function, and the loop
 * gives each row an empty store, so no counter sees another's writes. A new counter needs only a
 * new row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/GameConstants.h"
#include "platform/prefs.h"

namespace gc = GameConstants;

namespace {

// The start is what the getter answers before anything is stored: 0 for most rows, 1 for the three
// menu buttons.
struct CounterCase {
    const char* key;
    int start;
    std::function<int()> get;
    std::function<void()> increment;
};

TEST(Counters, StartAtTheirDefaultAndCountUnderTheirKey) {
    const std::vector<CounterCase> cases = {
        {"Clicked", 0, gc::GetRewardClicks, gc::IncrementRewardClicks},
        {"Viewed", 0, gc::GetRewardViewed, gc::IncrementRewardViewed},
        {"Completed", 0, gc::GetRewardCompleted, gc::IncrementRewardCompleted},
        {"FailedToShow", 0, gc::GetRewardFailedToShow, gc::IncrementRewardFailedToShow},
        {"Skipped", 0, gc::GetRewardSkipped, gc::IncrementRewardSkipped},
        {"Claim2x", 0, gc::GetClaim2x, gc::IncrementClaim2x},
        {"Shop", 0, gc::GetShop, gc::IncrementShop},
        {"FortuneWheel", 0, gc::GetFortuneWheel, gc::IncrementFortuneWheel},
        {"SkipLevel", 0, gc::GetSkipLevel, gc::IncrementSkipLevel},
        {"ChestBox", 0, gc::GetChestBox, gc::IncrementChestBox},
        {"RewardKick", 0, gc::GetRewardKick, gc::IncrementRewardKick},
        {"Fireball", 0, gc::GetFireball, gc::IncrementFireball},
        {"LevelEndReward", 0, gc::GetLevelEndReward, gc::IncrementLevelEndReward},
        {"ExtraCoins", 0, gc::GetExtraCoins, gc::IncrementExtraCoins},
        {"HomeButton", 1, gc::GetHomeButtonCount, gc::IncreaseHomeButtonCount},
        {"ShopButton", 1, gc::GetShopButtonCount, gc::IncreaseShopButtonCount},
        {"CustomizeButton", 1, gc::GetCustomizeButtonCount, gc::IncreaseCustomizeButtonCount},
    };
    for (const auto& c : cases) {
        platform::PrefsStore store;
        // Declared after store, so it is destroyed first and the store outlives its use as the
        // current preferences.
        platform::ScopedPrefs use(store);
        EXPECT_EQ(c.get(), c.start) << c.key;
        c.increment();
        c.increment();
        // One key after two increments shows that nothing was written under another name.
        EXPECT_EQ(store.size(), 1u) << c.key;
        // The fallback of -100 is no possible count, so a missing key fails. HomeButton, for
        // example, starts at 1 and must be stored as 3.
        EXPECT_EQ(store.getInt(c.key, -100), c.start + 2) << c.key;
        EXPECT_EQ(c.get(), c.start + 2) << c.key;
    }
}

}  // namespace
