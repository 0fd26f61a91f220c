#pragma once
// Typed accessors over stored settings and the shared run-time state that every screen reaches directly.
// Each accessor owns one key, one type and one default; callers never spell the keys themselves.
// The run-time fields are never saved: they start from their initial values each time the program starts.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace GameConstants {

// Stored as their integer values, so the order is fixed.
enum class rewardLevelState : int { none = 0, timer = 1, ingame = 2 };
enum class sceneBeforePlayingLuckyShot : int { none = 0, menus = 1, gameplay = 2 };
enum class MultiplayerModePlayedVia : int { menus = 0, gameplay = 1 };
enum class WorldCupModePlayedVia : int { menus = 0, gameplay = 1 };
enum class FutsalModePlayedVia : int { menus = 0, gameplay = 1 };
enum class MissionPlayedVia : int { none = 0, menus = 1, gameplay = 2 };
enum class ItemToBuy : int { none = 0, Kit = 1, Skin = 2, Football = 3, femaleSkin = 4 };
enum class DistanceMode : int { none = 0, Freekick = 1, Penalty = 2 };
enum class PreviousLevelState : int { incomplete = 0, complete = 1 };
enum class missionMode : int { none = 0, goalTarget = 1, scoreTarget = 2, tournamentGoals = 3 };

// ---- Shared run-time state ----

inline int Mode = 0;  // level type of the current level (1 to 68)
inline float hitsRemaining = 0.0f;
inline float timer = 0.0f;
inline float score = 0.0f;
inline float goalScored = 0.0f;
inline float opponentScore = 0.0f;
inline int shootRacingCount = 1;
inline int stars = 0;
inline int CoinsEarned = 0;
inline int BonusCoinsCount = 0;
inline int NumberOfRestarts = 0;
inline int MissionPassCoins = 0;
inline int MissionTargetScore = 0;
inline missionMode _MissionModeState = missionMode::none;
inline int RewardShotPassCoins = 0;
inline int LevelNumberPlayed = 0;
inline bool CutsceneIsOn = false;
inline bool showGameStartCutcam = false;
inline bool UseInPlaceLevelAdvance = true;
inline bool RandomizeShotPositionOnMiss = false;
inline bool bonusLevelHurdles = true;
inline DistanceMode _distanceMode = DistanceMode::none;
inline PreviousLevelState previousLevelState = PreviousLevelState::incomplete;
inline float defaultTimeScale = 1.0f;
inline int TotalInGameGiftRewards = 20;
inline int Giftbox_InGameplay_RW_LevelGap = 1;
inline int TotalGameOverRewards = 35;
inline int HalloweenFlow = 0;
inline int TournamentModesOfferIndex = 2;
inline int menuSkipCount = 2;
inline int PreviousLevelPlayed = 0;
inline float TotalNoOfAdsInWorldCup = 0.0f;
inline float TotalNoOfAdsInMultiplayer = 0.0f;
inline bool displayRewardon1st2ndLevelend = true;
inline bool displayCoinReward = false;
inline bool checkComeBackReward = false;
inline bool displayNewUserReward = true;
inline float InActivityAdsDelay = 10.0f;
inline bool ShouldCheckInternet = true;
inline bool isAppOpenShowing = false;
inline bool isCutScene = false;
inline bool IsRateUs = false;
inline bool TimerLevelCheck = false;
inline int activeInAppIndex = 0;
inline int newUserKit = 0;
inline int newUserFootball = 0;
inline ItemToBuy _itemToBuy = ItemToBuy::none;
inline rewardLevelState rewardlevelstate = rewardLevelState::none;
inline sceneBeforePlayingLuckyShot luckyShotPlayedVia = sceneBeforePlayingLuckyShot::none;
inline MissionPlayedVia missionPlayedVia = MissionPlayedVia::none;
inline MultiplayerModePlayedVia multiplayerModePlayedViaState = MultiplayerModePlayedVia::menus;
inline WorldCupModePlayedVia worldCupModePlayedViaState = WorldCupModePlayedVia::menus;
inline FutsalModePlayedVia futsalModePlayedViaState = FutsalModePlayedVia::menus;
inline std::string MultiplayerOpponentName;  // empty until matchmaking names an opponent
inline int MultiplayerOpponentScore = 0;
inline int MultiplayerPlayerScore = 0;
inline int MultiplayerOpponentAvatarNumber = 8;
inline int MultiplayerOpponentKitNumber = 0;
inline int MultiplayerOpponentSkinNumber = 0;
inline int MultiplayerOpponentGKBodyNumber = 0;
inline int MultiplayerOpponentGKSkinNumber = 0;
inline int MultiplayerOppenenGKHeadPropNumber = 0;
inline int MultiplayerOppoennetHeadPropNumber = 0;
inline int MultiplayerPlayerGKBodyNumber = 0;
inline int MultiplayerPlayerGKSkinNumber = 0;
inline int MultiplayerPlayerGKHeadPropsNumber = 0;
inline int MultiplayerWonCoins = 500;

// ---- Game flow and levels ----

std::string GetGameMode();
void SetGameMode(std::string_view mode);
int GetLevelNumber();
void SetLevelNumber(int num);
int getTotalLevels();
void setLevelCleared(int n);
int GetTargetGoals();
void setTargetGoals(int goals);
// Star thresholds. The setter caps and rescales them so that the top one is at most 100.
std::array<int, 3> GetTargetScores();
void SetTargetScores(std::span<const int> targets);
inline void SetTargetScores(const std::array<int, 3>& targets) {
    SetTargetScores(std::span<const int>(targets));
}
// Coin rewards for one, two and three stars, stored unchanged.
std::array<int, 3> GetTargetStars();
void SetTargetStars(std::span<const int> coins);
inline void SetTargetStars(const std::array<int, 3>& coins) {
    SetTargetStars(std::span<const int>(coins));
}
bool IsLevelOneTutorial();
int GetMode();
void SetMode(int i);
int GetdisplayMenuNumber();
void SetdisplayMenuNumber(int n);

// ---- Missions ----

int GetMissionNumber();
void SetMissionNumber(int n);
int GetTotalMissionsCompleted();
void IncrementTotalMissionsCompleted();
int GetMissionMode();
void SetMissionMode(int mode);
void SetMissionPassed(int n);
void SetMissionClaim(int n);

// ---- Rewards and gifts ----

int GetInGameGiftRewardNumber();
void SetInGameGiftRewardNumber(int n);
std::string GetInGameGiftRewardClaim(int n);
void SetInGameGiftRewardClaim(int n);
bool GetInGameGiftRewardClaim2(int n);  // true while the reward is still unclaimed
int GetGameOverRewardNumber();
void SetGameOverRewardNumber(int n);
std::string GetGameOverRewardClaim(int n);
void SetGameOverRewardClaim(int n);
void SetGameOverRewardUnClaim(int n);
bool GetGameOverRewardClaim2(int n);  // true while the reward is still unclaimed
float GetRewardProgress();
void SetRewardProgress(float value);
int GetCollectedRewardKeys();
void SetCollectedRewardKeys(int num);
std::string getNewUserReward();
void setNewUserReward(std::string_view word);
std::string getLevel1stEndReward();
void setLevel1stEndReward(std::string_view word);
std::string getLevel2ndEndReward();
void setLevel2ndEndReward(std::string_view word);
std::string getFortuneWheelShowOnLevel2Availability();
void setFortuneWheelShowOnLevel2Availability(std::string_view word);
std::string GetIsFirstChestRoomVisit();
void SetIsFirstChestRoomVisit(std::string_view word);
int GetRewardShotMode();
void SetRewardShotMode(int mode);
int GetRewardKickCountNumber();
void SetRewardKickCountNumber(int count);

// ---- First run and tutorials ----

std::string getFirstStartofGame();
void setFirstStartofGame(std::string_view word);
int getStarGameCount();
void IncreaseStarGameCount();
std::string getFirstStartUITutorial();
void setFirstStartUITutorial(std::string_view word);
std::string getStartGamePlayTutorial();
void setStartGamePlayTutorial(std::string_view word);

// ---- Currencies, purchases and offers ----

int getCollectedCoins();
std::string getPurchasedStatus(int n);
void setPurchasedStatus(int n, std::string_view word);
std::string GetSubscriptionStatus();
void SetSubscriptionStatus(std::string_view word);

// ---- Mode counters and unlocks ----

int GetFutsalModeCount();
void IncrementFutsalModeCount();
int GetKnockDownModeCount();
void IncrementKnockDownModeCount();
int GetMultplayerMode1LevelCountNumber();
void SetMultplayerMode1LevelCountNumber(int count);
int GetMultplayerMode2LevelCountNumber();
void SetMultplayerMode2LevelCountNumber(int count);
int GetMultiplayerModeQuickShootsLevelCountNumber();
void SetMultiplayerModeQuickShootsLevelCountNumber(int count);
// The advert count and the unlock word share one key: writing one makes the other read its default.
int getMultiplayerUnlockStatusCount();
void setMultiplayerUnlockStatusCount(int status);
std::string getMultiplayerUnlockStatus();
void setMultiplayerUnlockStatus(std::string_view word);

// ---- Selections and settings ----

int GetSelectedPlayer();
void SetSelectedPlayer(int num);
int GetSelectedPlayerIndex();
void SetSelectedPlayerIndex(int num);
int GetSelectedGK();
void SetSelectedGK(int num);
int GetSound();
int GetlanguageIndex();
void SetlanguageIndex(int i);
int GetRateUsCount();
void IncrementRateUsCount();
std::string ReturnProductName();

// ---- New-item notifications and trophies ----

int GetNewNotificationCustomizationMenu();
void SetNewNotificationCustomizationMenu(int i);
int GetNewNotificationPlayerHeadProp();
void SetNewNotificationPlayerHeadProp(int i);
int GetNewNotificationFootballMenu();
void SetNewNotificationFootballMenu(int i);
int GetNewNotification_MultiplayerButton_inGameplay();
void SetNewNotification_MultiplayerButton_inGameplay(int i);
int GetNewNotification_CustomizationButton_InGamePlay();
void SetNewNotification_CustomizationButton_InGamePlay(int i);
void SetNewNotification_Shirt_Menu(int i);
int GetNotificationTrophyMenu();
void SetTrophyMenuNotification(int state);
int GetTrophyUnlockedNumber();
void SetTrophyUnlockedNumber(int n);
std::string GetSeasonCompleted();
void SetSeasonCompleted(std::string_view word);

// ---- Prompt and exit-time markers ----

std::string GetApptrackingShowStatus();
void SetApptrackingShowStatu(std::string_view word);
// No value until the first exit was recorded; the offline-earning check relies on telling that from "".
std::optional<std::string> GetPreviosActiveTime();
void SetPreviosActiveTime(std::string_view time);

}  // namespace GameConstants

#include "data/Counters.h"
#include "data/CupKeys.h"
