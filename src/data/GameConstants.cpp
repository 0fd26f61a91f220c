/*
 * Implements the stored-settings accessors and the two conversions between game modes and their
 * words. Getters ask Prefs for a key with a fallback and setters write the same key, so nothing is
 * cached and the next read sees a change. Numbered items get their own key through itemKey, and
 * counters go through increment. A few functions do more: SetTargetScores reshapes its input,
 * IsLevelOneTutorial combines two settings, GetMode and SetMode use the run-time state instead of
 * Prefs, and SetTrophyUnlockedNumber also raises an event.
 */
#include "data/GameConstants.h"

#include <array>
#include <utility>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/prefs.h"

using platform::Prefs;

namespace {
// The size is written out, so a new mode needs both a row and a larger number. A size above the
// row count would still compile and leave a blank row that pairs an empty word with value 0,
// Classic, so empty text would parse as Classic. Other has no row.
constexpr std::array<std::pair<GameMode, std::string_view>, 10> kGameModeTexts{{
    {GameMode::Classic, "Classic"},
    {GameMode::Missions, "Missions"},
    {GameMode::RewardShot, "RewardShot"},
    {GameMode::RewardShot2, "RewardShot2"},
    {GameMode::PracticeMode, "PracticeMode"},
    {GameMode::WorldCup, "WorldCup"},
    {GameMode::Futsal, "Futasl"},
    {GameMode::Multiplayer1, "Multiplayer1"},
    {GameMode::Multiplayer2, "Multiplayer2"},
    {GameMode::QuickShootsMultiplayer, "QuickShootsMultiplayer"},
}};
}  // namespace

GameMode parseGameMode(std::string_view text) {
    // Words are compared exactly, including case: "Futasl" gives Futsal, while "Futsal" and
    // "classic" fall through to Other.
    for (const auto& [mode, word] : kGameModeTexts)
        if (word == text) return mode;
    return GameMode::Other;
}

std::string_view gameModeText(GameMode mode) {
    for (const auto& [m, word] : kGameModeTexts)
        if (m == mode) return word;
    return {};
}

namespace GameConstants {

namespace {

std::string itemKey(std::string_view prefix, int n) {
    // No separator goes between prefix and number: itemKey("InApp", 3) gives "InApp3". Stored
    // progress depends on this form. A prefix ending in a digit could collide with another: "A1"
    // with 2 and "A" with 12 both give "A12".
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

void increment(std::string_view key, int def) {
    // def has to equal the fallback of the matching getter, or the count would jump on the first
    // call. With 0 and nothing stored, the first call stores 1.
    Prefs::SetInt(key, Prefs::GetInt(key, def) + 1);
}

// Nearest integer with halves to the even neighbour, as the stored thresholds have always been rounded.
int roundHalfEven(float v) {
    // std::nearbyint follows the current floating-point rounding mode, which is to nearest even
    // unless changed. So 62.5 becomes 62, where std::round would give 63.
    return static_cast<int>(std::nearbyint(v));
}

constexpr std::string_view kTargetScoreKeys[3] = {"TargetScore1", "TargetScore2", "TargetScore3"};
constexpr std::string_view kTargetStarsKeys[3] = {"TargetStars1", "TargetStars2", "TargetStars3"};
constexpr int kTargetDefaults[3] = {50, 100, 150};

// Taking an array of exactly three keys makes a list of another length fail to compile. Each key
// falls back on its own, so one stored value can be combined with two defaults.
std::array<int, 3> readTriple(const std::string_view (&keys)[3]) {
    return {Prefs::GetInt(keys[0], kTargetDefaults[0]), Prefs::GetInt(keys[1], kTargetDefaults[1]),
            Prefs::GetInt(keys[2], kTargetDefaults[2])};
}

}  // namespace

// ---- Game flow and levels ----

std::string GetGameMode() {
    return Prefs::GetString("GameMode", "Classic");
}
void SetGameMode(std::string_view mode) {
    Prefs::SetString("GameMode", mode);
}
GameMode CurrentGameMode() {
    // An unset setting counts as Classic, while a stored but unknown word counts as Other.
    return parseGameMode(Prefs::GetString("GameMode", "Classic"));
}
int GetLevelNumber() {
    return Prefs::GetInt("LevelNumber", 0);
}
void SetLevelNumber(int num) {
    Prefs::SetInt("LevelNumber", num);
}
int getTotalLevels() {
    return Prefs::GetInt("TotalLevels", 300);
}
void setLevelCleared(int n) {
    Prefs::SetInt("LevelsCleared", n);
}
int GetTargetGoals() {
    return Prefs::GetInt("TargetGoals", 0);
}
void setTargetGoals(int goals) {
    Prefs::SetInt("TargetGoals", goals);
}

std::array<int, 3> GetTargetScores() {
    return readTriple(kTargetScoreKeys);
}

// Expects the thresholds in ascending order and then stores them ascending too. {60, 120, 200}
// becomes 50, 60, 100, and {30, 60, 90} stays unchanged because it is within both caps.
void SetTargetScores(std::span<const int> targets) {
    // Checked before indexing because operator[] of std::span does not check bounds. Returning
    // before the first write leaves the three stored values as a matching set; elements past the
    // third are ignored.
    if (targets.size() < 3) {
        platform::Log::error("GameConstants.SetTargetScores: fewer than three target scores; nothing stored");
        return;
    }
    const int s1 = std::min(targets[0], 50);
    const int s3 = std::min(targets[2], 100);
    int t2 = targets[1];
    if (targets[2] > 100) {
        // The second threshold shrinks by the factor that brings the third to 100, which keeps
        // their ratio. For {50, 125, 200} the factor is 0.5, and 62.5 rounds to 62. The branch
        // guarantees a divisor above 100.
        const float ratio = 100.0f / static_cast<float>(targets[2]);
        t2 = roundHalfEven(ratio * static_cast<float>(t2));
    }
    // Scaling can push the second threshold below the first, which is capped but not scaled: {40,
    // 50, 200} turns 50 into 25, so 40 is stored. std::clamp would require s1 <= s3, which
    // unsorted input can break.
    const int s2 = t2 < s1 ? s1 : std::min(t2, s3);
    Prefs::SetInt(kTargetScoreKeys[0], s1);
    Prefs::SetInt(kTargetScoreKeys[1], s2);
    Prefs::SetInt(kTargetScoreKeys[2], s3);
}

std::array<int, 3> GetTargetStars() {
    return readTriple(kTargetStarsKeys);
}

void SetTargetStars(std::span<const int> coins) {
    if (coins.size() < 3) {
        platform::Log::error("GameConstants.SetTargetStars: fewer than three target stars; nothing stored");
        return;
    }
    for (int i = 0; i < 3; ++i)
        Prefs::SetInt(kTargetStarsKeys[i], coins[i]);
}

bool IsLevelOneTutorial() {
    // An unset level number reads 0, so a fresh store gives false until level 1 is set. Level 1 of
    // another mode gives false as well.
    return CurrentGameMode() == GameMode::Classic && GetLevelNumber() == 1;
}
int GetMode() {
    // Reads the run-time field behind Mode(), not Prefs, so the value does not outlast the
    // session. It is a level type, unrelated to the stored word of GetGameMode.
    return Mode();
}
void SetMode(int i) {
    Mode() = i;
}
int GetdisplayMenuNumber() {
    return Prefs::GetInt("MenuNumber", 0);
}
void SetdisplayMenuNumber(int n) {
    Prefs::SetInt("MenuNumber", n);
}

// ---- Missions ----

int GetMissionNumber() {
    return Prefs::GetInt("MissionNumber", 1);
}
void SetMissionNumber(int n) {
    Prefs::SetInt("MissionNumber", n);
}
int GetTotalMissionsCompleted() {
    return Prefs::GetInt("MissionsCompleted", 0);
}
void IncrementTotalMissionsCompleted() {
    increment("MissionsCompleted", 0);
}
int GetMissionMode() {
    return Prefs::GetInt("MissionMode", 1);
}
void SetMissionMode(int mode) {
    Prefs::SetInt("MissionMode", mode);
}
void SetMissionPassed(int n) {
    Prefs::SetString(itemKey("MissionComplete", n), "Complete");
}
bool IsMissionPassed(int n) {
    // Only the exact word "Complete" passes; a mission without a key reads "UnComplete" and gives
    // false.
    return Prefs::GetString(itemKey("MissionComplete", n), "UnComplete") == "Complete";
}
void SetMissionClaim(int n) {
    Prefs::SetString(itemKey("MissionClaim", n), "Claimed");
}

// ---- Rewards and gifts ----

int GetInGameGiftRewardNumber() {
    return Prefs::GetInt("InGameGiftRewardNumber", 1);
}
void SetInGameGiftRewardNumber(int n) {
    Prefs::SetInt("InGameGiftRewardNumber", n);
}
std::string GetInGameGiftRewardClaim(int n) {
    return Prefs::GetString(itemKey("InGameGiftRewardClaim", n), "UnClaimed");
}
void SetInGameGiftRewardClaim(int n) {
    Prefs::SetString(itemKey("InGameGiftRewardClaim", n), "Claimed");
}
bool GetInGameGiftRewardClaim2(int n) {
    // A reward that was never touched has no key and falls back to "UnClaimed", so it is reported
    // as open too.
    return GetInGameGiftRewardClaim(n) == "UnClaimed";
}
int GetGameOverRewardNumber() {
    return Prefs::GetInt("GameOverRewardNumber", 1);
}
void SetGameOverRewardNumber(int n) {
    Prefs::SetInt("GameOverRewardNumber", n);
}
std::string GetGameOverRewardClaim(int n) {
    return Prefs::GetString(itemKey("GameOverRewardClaim", n), "UnClaimed");
}
void SetGameOverRewardClaim(int n) {
    Prefs::SetString(itemKey("GameOverRewardClaim", n), "Claimed");
}
void SetGameOverRewardUnClaim(int n) {
    // Writes the word instead of removing the key. For both readers the result equals a reward
    // that was never claimed.
    Prefs::SetString(itemKey("GameOverRewardClaim", n), "UnClaimed");
}
bool GetGameOverRewardClaim2(int n) {
    return GetGameOverRewardClaim(n) == "UnClaimed";
}
float GetRewardProgress() {
    return Prefs::GetFloat("RewardProgressBar", 0.0f);
}
void SetRewardProgress(float value) {
    Prefs::SetFloat("RewardProgressBar", value);
}
int GetCollectedRewardKeys() {
    return Prefs::GetInt("CollectedRewardKeys", 0);
}
void SetCollectedRewardKeys(int num) {
    Prefs::SetInt("CollectedRewardKeys", num);
}
std::string getNewUserReward() {
    // The key is spelled this way in stored progress, and the setter shares the spelling. Changing
    // it would make existing players read "No" again.
    return Prefs::GetString("NewUserRewar", "No");
}
void setNewUserReward(std::string_view word) {
    Prefs::SetString("NewUserRewar", word);
}
std::string getLevel1stEndReward() {
    return Prefs::GetString("Level1EndReward", "No");
}
void setLevel1stEndReward(std::string_view word) {
    Prefs::SetString("Level1EndReward", word);
}
std::string getLevel2ndEndReward() {
    return Prefs::GetString("Level2EndReward", "No");
}
void setLevel2ndEndReward(std::string_view word) {
    Prefs::SetString("Level2EndReward", word);
}
std::string getFortuneWheelShowOnLevel2Availability() {
    return Prefs::GetString("FortuneWheelShowOnLevel2Enable", "Yes");
}
void setFortuneWheelShowOnLevel2Availability(std::string_view word) {
    Prefs::SetString("FortuneWheelShowOnLevel2Enable", word);
}
std::string GetIsFirstChestRoomVisit() {
    return Prefs::GetString("IsFirstChestRoomVisit", "Yes");
}
void SetIsFirstChestRoomVisit(std::string_view word) {
    Prefs::SetString("IsFirstChestRoomVisit", word);
}
int GetRewardShotMode() {
    return Prefs::GetInt("RewardShotMode", 1);
}
void SetRewardShotMode(int mode) {
    Prefs::SetInt("RewardShotMode", mode);
}
int GetRewardKickCountNumber() {
    return Prefs::GetInt("RewardKickCountNumber", 0);
}
void SetRewardKickCountNumber(int count) {
    Prefs::SetInt("RewardKickCountNumber", count);
}

// ---- First run and tutorials ----

std::string getFirstStartofGame() {
    return Prefs::GetString("FirstStart", "Yes");
}
void setFirstStartofGame(std::string_view word) {
    Prefs::SetString("FirstStart", word);
}
int getStarGameCount() {
    return Prefs::GetInt("StartCount", 0);
}
void IncreaseStarGameCount() {
    increment("StartCount", 0);
}
std::string getFirstStartUITutorial() {
    return Prefs::GetString("FirstStartUITutorial", "Yes");
}
void setFirstStartUITutorial(std::string_view word) {
    Prefs::SetString("FirstStartUITutorial", word);
}
std::string getStartGamePlayTutorial() {
    return Prefs::GetString("StartGameplayTutorial", "Yes");
}
void setStartGamePlayTutorial(std::string_view word) {
    Prefs::SetString("StartGameplayTutorial", word);
}

// ---- Currencies, purchases and offers ----

int getCollectedCoins() {
    return Prefs::GetInt("Coins", 0);
}
std::string getPurchasedStatus(int n) {
    return Prefs::GetString(itemKey("InApp", n), "NotPurchased");
}
void setPurchasedStatus(int n, std::string_view word) {
    Prefs::SetString(itemKey("InApp", n), word);
}
std::string GetSubscriptionStatus() {
    return Prefs::GetString("SubscriptionBought", "No");
}
void SetSubscriptionStatus(std::string_view word) {
    Prefs::SetString("SubscriptionBought", word);
}

// ---- Mode counters and unlocks ----

int GetFutsalModeCount() {
    return Prefs::GetInt("FutsalModeCount", 0);
}
void IncrementFutsalModeCount() {
    increment("FutsalModeCount", 0);
}
int GetKnockDownModeCount() {
    return Prefs::GetInt("KnockDownModeCount", 0);
}
void IncrementKnockDownModeCount() {
    increment("KnockDownModeCount", 0);
}
int GetMultplayerMode1LevelCountNumber() {
    return Prefs::GetInt("MultplayerMode1LevelCountNumber", 0);
}
void SetMultplayerMode1LevelCountNumber(int count) {
    Prefs::SetInt("MultplayerMode1LevelCountNumber", count);
}
int GetMultplayerMode2LevelCountNumber() {
    return Prefs::GetInt("MultplayerMode2LevelCountNumber", 0);
}
void SetMultplayerMode2LevelCountNumber(int count) {
    Prefs::SetInt("MultplayerMode2LevelCountNumber", count);
}
int GetMultiplayerModeQuickShootsLevelCountNumber() {
    return Prefs::GetInt("MultplayerModeQuickShootsLevelCountNumber", 0);
}
void SetMultiplayerModeQuickShootsLevelCountNumber(int count) {
    Prefs::SetInt("MultplayerModeQuickShootsLevelCountNumber", count);
}
int getMultiplayerUnlockStatusCount() {
    // After setMultiplayerUnlockStatus("Unlocked") this reads 0, and after a count of 2 the word
    // reads "Locked". The word therefore has to be stored after the last count.
    return Prefs::GetInt("MultiplayerUnlockStatus", 0);
}
void setMultiplayerUnlockStatusCount(int status) {
    Prefs::SetInt("MultiplayerUnlockStatus", status);
}
std::string getMultiplayerUnlockStatus() {
    return Prefs::GetString("MultiplayerUnlockStatus", "Locked");
}
void setMultiplayerUnlockStatus(std::string_view word) {
    Prefs::SetString("MultiplayerUnlockStatus", word);
}

// ---- Selections and settings ----

int GetSelectedPlayer() {
    return Prefs::GetInt("SelectedPlayer", 0);
}
void SetSelectedPlayer(int num) {
    Prefs::SetInt("SelectedPlayer", num);
}
int GetSelectedPlayerIndex() {
    return Prefs::GetInt("SelectedPlayerIndex", 0);
}
void SetSelectedPlayerIndex(int num) {
    Prefs::SetInt("SelectedPlayerIndex", num);
}
int GetSelectedGK() {
    return Prefs::GetInt("SelectedGK", 0);
}
void SetSelectedGK(int num) {
    Prefs::SetInt("SelectedGK", num);
}
int GetSound() {
    return Prefs::GetInt("QTRSounds", 1);
}
int GetlanguageIndex() {
    return Prefs::GetInt("Selected_Language_Index", 1);
}
void SetlanguageIndex(int i) {
    Prefs::SetInt("Selected_Language_Index", i);
}
int GetRateUsCount() {
    return Prefs::GetInt("RateUsCount", 0);
}
void IncrementRateUsCount() {
    increment("RateUsCount", 0);
}
std::string ReturnProductName() {
    return "Topbin";
}

// ---- New-item notifications and trophies ----

int GetNewNotificationCustomizationMenu() {
    // An unset marker reads 1 here and in the four getters that follow, while the trophy marker
    // starts at 0.
    return Prefs::GetInt("NotificationCustomizationMenu", 1);
}
void SetNewNotificationCustomizationMenu(int i) {
    Prefs::SetInt("NotificationCustomizationMenu", i);
}
int GetNewNotificationPlayerHeadProp() {
    return Prefs::GetInt("NotificationPlayerHeadProp", 1);
}
void SetNewNotificationPlayerHeadProp(int i) {
    Prefs::SetInt("NotificationPlayerHeadProp", i);
}
int GetNewNotificationFootballMenu() {
    return Prefs::GetInt("NotificationFootballMenu", 1);
}
void SetNewNotificationFootballMenu(int i) {
    Prefs::SetInt("NotificationFootballMenu", i);
}
int GetNewNotification_MultiplayerButton_inGameplay() {
    return Prefs::GetInt("Notification_MultiplayerButton_inGameplay", 1);
}
void SetNewNotification_MultiplayerButton_inGameplay(int i) {
    Prefs::SetInt("Notification_MultiplayerButton_inGameplay", i);
}
int GetNewNotification_CustomizationButton_InGamePlay() {
    return Prefs::GetInt("Notification_CustomizationButton_inGameplay", 1);
}
void SetNewNotification_CustomizationButton_InGamePlay(int i) {
    Prefs::SetInt("Notification_CustomizationButton_inGameplay", i);
}
void SetNewNotification_Shirt_Menu(int i) {
    Prefs::SetInt("NotificationShirtMenu", i);
}
int GetNotificationTrophyMenu() {
    return Prefs::GetInt("TrophyMenuNotification", 0);
}
void SetTrophyMenuNotification(int state) {
    Prefs::SetInt("TrophyMenuNotification", state);
}
int GetTrophyUnlockedNumber() {
    // The fallback -1 keeps an unset number apart from a stored 0, so storing 0 for the first time
    // counts as a change.
    return Prefs::GetInt("TrophyUnlockedNumber", -1);
}
void SetTrophyUnlockedNumber(int n) {
    // Compared before the write; afterwards the stored value would equal n and the event would
    // never be raised.
    const bool changed = n != GetTrophyUnlockedNumber();
    Prefs::SetInt("TrophyUnlockedNumber", n);
    // Raised after the write so that a listener calling GetTrophyUnlockedNumber gets n. A listener
    // that stores a different number raises the event again from inside this call.
    if (changed) TrophyNumberChanged().raise(n);
}
std::string GetSeasonCompleted() {
    return Prefs::GetString("SeasonCompleted", "No");
}
void SetSeasonCompleted(std::string_view word) {
    Prefs::SetString("SeasonCompleted", word);
}

// ---- Prompt and exit-time markers ----

std::string GetApptrackingShowStatus() {
    return Prefs::GetString("ApptrackingShowStatu", "Show");
}
void SetApptrackingShowStatu(std::string_view word) {
    Prefs::SetString("ApptrackingShowStatu", word);
}
std::optional<std::string> GetPreviosActiveTime() {
    // Uses FindString because a fallback text would be indistinguishable from a stored time.
    return Prefs::FindString("PreviosActiveTime");
}
void SetPreviosActiveTime(std::string_view time) {
    Prefs::SetString("PreviosActiveTime", time);
}

}  // namespace GameConstants
