/*
 * Keeps advert and button tallies as integers in Prefs, one key per tally. Getters read the stored
 * value and the increment functions store one more, with nothing cached in between, so a getter
 * sees the latest count at once. The two functions of a pair must use the same key and the same
 * default, or the count would jump on its first increment.
 */
#include "data/Counters.h"

#include "platform/prefs.h"

using platform::Prefs;

namespace GameConstants {

namespace {

// An absent key counts as def, so the first call stores def + 1: 1 for the advert tallies and 2
// for the buttons.
void increment(std::string_view key, int def) {
    Prefs::SetInt(key, Prefs::GetInt(key, def) + 1);
}

}  // namespace

int GetRewardClicks() {
    return Prefs::GetInt(clicked, 0);
}
void IncrementRewardClicks() {
    increment(clicked, 0);
}
int GetRewardViewed() {
    return Prefs::GetInt(viewed, 0);
}
void IncrementRewardViewed() {
    increment(viewed, 0);
}
int GetRewardCompleted() {
    return Prefs::GetInt(completed, 0);
}
void IncrementRewardCompleted() {
    increment(completed, 0);
}
int GetRewardFailedToShow() {
    return Prefs::GetInt(failedToShow, 0);
}
void IncrementRewardFailedToShow() {
    increment(failedToShow, 0);
}
int GetRewardSkipped() {
    return Prefs::GetInt(skipped, 0);
}
void IncrementRewardSkipped() {
    increment(skipped, 0);
}
int GetClaim2x() {
    return Prefs::GetInt(claim2x, 0);
}
void IncrementClaim2x() {
    increment(claim2x, 0);
}
int GetShop() {
    return Prefs::GetInt(shop, 0);
}
void IncrementShop() {
    increment(shop, 0);
}
int GetFortuneWheel() {
    return Prefs::GetInt(fortuneWheel, 0);
}
void IncrementFortuneWheel() {
    increment(fortuneWheel, 0);
}
int GetSkipLevel() {
    return Prefs::GetInt(skipLevel, 0);
}
void IncrementSkipLevel() {
    increment(skipLevel, 0);
}
int GetChestBox() {
    return Prefs::GetInt(chestBox, 0);
}
void IncrementChestBox() {
    increment(chestBox, 0);
}
int GetRewardKick() {
    return Prefs::GetInt(rewardKick, 0);
}
void IncrementRewardKick() {
    increment(rewardKick, 0);
}
int GetFireball() {
    return Prefs::GetInt(fireball, 0);
}
void IncrementFireball() {
    increment(fireball, 0);
}
int GetLevelEndReward() {
    return Prefs::GetInt(levelEndReward, 0);
}
void IncrementLevelEndReward() {
    increment(levelEndReward, 0);
}
int GetExtraCoins() {
    return Prefs::GetInt(extraCoins, 0);
}
void IncrementExtraCoins() {
    increment(extraCoins, 0);
}

// Reading doesn't create the key: until the first increment this returns 1 from the default alone.
int GetHomeButtonCount() {
    return Prefs::GetInt("HomeButton", 1);
}
// The default of 1 must match the getter's; with 0 the first increment would store 1 and the
// reported number would not move.
void IncreaseHomeButtonCount() {
    increment("HomeButton", 1);
}
int GetShopButtonCount() {
    return Prefs::GetInt("ShopButton", 1);
}
void IncreaseShopButtonCount() {
    increment("ShopButton", 1);
}
int GetCustomizeButtonCount() {
    return Prefs::GetInt("CustomizeButton", 1);
}
void IncreaseCustomizeButtonCount() {
    increment("CustomizeButton", 1);
}

}  // namespace GameConstants
