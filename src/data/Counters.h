#pragma once
// Counters behind the advert and button analytics: the analytics side reads each one into an event, then
// increments it.
#include <string_view>

namespace GameConstants {

// Rewarded-advert statistics; keys of ints that start at 0.
inline constexpr std::string_view clicked = "Clicked";
inline constexpr std::string_view viewed = "Viewed";
inline constexpr std::string_view completed = "Completed";
inline constexpr std::string_view failedToShow = "FailedToShow";
inline constexpr std::string_view skipped = "Skipped";
inline constexpr std::string_view claim2x = "Claim2x";
inline constexpr std::string_view shop = "Shop";
inline constexpr std::string_view fortuneWheel = "FortuneWheel";
inline constexpr std::string_view skipLevel = "SkipLevel";
inline constexpr std::string_view chestBox = "ChestBox";
inline constexpr std::string_view rewardKick = "RewardKick";
inline constexpr std::string_view fireball = "Fireball";
inline constexpr std::string_view levelEndReward = "LevelEndReward";
inline constexpr std::string_view extraCoins = "ExtraCoins";

int GetRewardClicks();
void IncrementRewardClicks();
int GetRewardViewed();
void IncrementRewardViewed();
int GetRewardCompleted();
void IncrementRewardCompleted();
int GetRewardFailedToShow();
void IncrementRewardFailedToShow();
int GetRewardSkipped();
void IncrementRewardSkipped();
int GetClaim2x();
void IncrementClaim2x();
int GetShop();
void IncrementShop();
int GetFortuneWheel();
void IncrementFortuneWheel();
int GetSkipLevel();
void IncrementSkipLevel();
int GetChestBox();
void IncrementChestBox();
int GetRewardKick();
void IncrementRewardKick();
int GetFireball();
void IncrementFireball();
int GetLevelEndReward();
void IncrementLevelEndReward();
int GetExtraCoins();
void IncrementExtraCoins();

// Bottom-bar buttons. They start at 1 so that the first press is reported as 1.
int GetHomeButtonCount();
void IncreaseHomeButtonCount();
int GetShopButtonCount();
void IncreaseShopButtonCount();
int GetCustomizeButtonCount();
void IncreaseCustomizeButtonCount();

}  // namespace GameConstants
