/*
 * Offers shared game data through plain functions, in two kinds that are used differently.
 * Run-time values sit together in one RunState, which runState() fetches from the session; the
 * inline accessors return references into it, so the same call reads and assigns. Settings come as
 * functions that return copies and write through separate setters. The stored mode word is turned
 * into a GameMode by CurrentGameMode, and trophy changes are announced through
 * TrophyNumberChanged. Including this header also brings in the counter and cup accessors.
 */
#pragma once
// Typed accessors over stored settings and the shared run-time state that every screen reaches directly.
// Each accessor owns one key, one type and one default; callers never spell the keys themselves.
// The run-time fields are never saved: they live in the game session and start from their initial values
// with every engine.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/GameSession.h"
#include "platform/event.h"

// The game modes of the stored setting "GameMode", whose texts are kept as they are ("Futasl" for futsal;
// "WorldCup" for all three cups). A text naming none of them is Other.
enum class GameMode {
    // The setting keeps words, not these numbers, so as far as stored data goes the modes can be
    // reordered, unlike the enums further down.
    Classic,
    Missions,
    RewardShot,
    RewardShot2,
    PracticeMode,
    WorldCup,
    Futsal,
    Multiplayer1,
    Multiplayer2,
    QuickShootsMultiplayer,
    // Has no word of its own, so gameModeText gives empty text for it. Storing that text would
    // replace the earlier mode and read back as Other.
    Other,
};
GameMode parseGameMode(std::string_view text);
std::string_view gameModeText(GameMode mode);  // empty for Other

namespace GameConstants {

// Stored as their integer values, so the order is fixed.
enum class rewardLevelState : int { none = 0, timer = 1, ingame = 2 };
// Starts with none, as MissionPlayedVia does, so gameplay is 2 here. In the multiplayer, World Cup
// and futsal enums below it is 1, so casting a number from one type to another would change its
// meaning.
enum class sceneBeforePlayingLuckyShot : int { none = 0, menus = 1, gameplay = 2 };
// This enum and the next two have no none value, so their initial state cannot be told from a
// start through the menus.
enum class MultiplayerModePlayedVia : int { menus = 0, gameplay = 1 };
enum class WorldCupModePlayedVia : int { menus = 0, gameplay = 1 };
enum class FutsalModePlayedVia : int { menus = 0, gameplay = 1 };
enum class MissionPlayedVia : int { none = 0, menus = 1, gameplay = 2 };
enum class ItemToBuy : int { none = 0, Kit = 1, Skin = 2, Football = 3, femaleSkin = 4 };
enum class DistanceMode : int { none = 0, Freekick = 1, Penalty = 2 };
enum class PreviousLevelState : int { incomplete = 0, complete = 1 };
// Type of the run-time field _MissionModeState. The number stored by SetMissionMode is separate:
// writing one does not update the other.
enum class missionMode : int { none = 0, goalTarget = 1, scoreTarget = 2, tournamentGoals = 3 };

// ---- Shared run-time state ----

struct RunState {
    // Starts at 0, outside the range of real types, until a level type is set. FixedTables.h names
    // three of them, for example 44 for the bonus level.
    int Mode = 0;  // level type of the current level (1 to 68)
    // Counts and scores are float, like the timer. Whole numbers stay exact up to 16777216, but a
    // fraction added by a caller is kept, which matters when comparing for equality.
    float hitsRemaining = 0.0f;
    float timer = 0.0f;
    float score = 0.0f;
    float goalScored = 0.0f;
    float opponentScore = 0.0f;
    int shootRacingCount = 1;
    int stars = 0;
    // Not the stored total: getCollectedCoins reads the "Coins" setting, and changing this field
    // leaves that setting alone.
    int CoinsEarned = 0;
    int BonusCoinsCount = 0;
    int NumberOfRestarts = 0;
    int MissionPassCoins = 0;
    int MissionTargetScore = 0;
    missionMode _MissionModeState = missionMode::none;
    int RewardShotPassCoins = 0;
    int LevelNumberPlayed = 0;
    bool CutsceneIsOn = false;
    bool showGameStartCutcam = false;
    bool UseInPlaceLevelAdvance = true;
    bool RandomizeShotPositionOnMiss = false;
    bool bonusLevelHurdles = true;
    DistanceMode _distanceMode = DistanceMode::none;
    PreviousLevelState previousLevelState = PreviousLevelState::incomplete;
    float defaultTimeScale = 1.0f;
    // These reward totals do not limit the claim functions, which build a key for whatever number
    // they are given.
    int TotalInGameGiftRewards = 20;
    int Giftbox_InGameplay_RW_LevelGap = 1;
    int TotalGameOverRewards = 35;
    int HalloweenFlow = 0;
    int TournamentModesOfferIndex = 2;
    int menuSkipCount = 2;
    int PreviousLevelPlayed = 0;
    float TotalNoOfAdsInWorldCup = 0.0f;
    float TotalNoOfAdsInMultiplayer = 0.0f;
    // True again with every new session. What has to outlast the session is kept in the stored
    // words behind getLevel1stEndReward and getLevel2ndEndReward.
    bool displayRewardon1st2ndLevelend = true;
    bool displayCoinReward = false;
    bool checkComeBackReward = false;
    bool displayNewUserReward = true;
    float InActivityAdsDelay = 10.0f;
    bool ShouldCheckInternet = true;
    bool isAppOpenShowing = false;
    bool seen = false;  // the consent dialog was shown, agreed to, declined
    // allowed and cancelled are independent flags. Both false means that no answer is recorded,
    // and nothing here stops both from being true, so code that records an answer has to keep the
    // two consistent.
    bool allowed = false;
    bool cancelled = false;
    bool ShowOpenAd = true;
    bool isAdLoadedOnLoadingScreen = false;
    bool staticAdShowing = true;
    int WorldCupModeGameOverAdsCounter = 0;
    int FutsalModeGameOverAdsCounter = 0;
    bool isCutScene = false;
    bool IsRateUs = false;
    bool TimerLevelCheck = false;
    int activeInAppIndex = 0;
    int newUserKit = 0;
    int newUserFootball = 0;
    ItemToBuy _itemToBuy = ItemToBuy::none;
    rewardLevelState rewardlevelstate = rewardLevelState::none;
    sceneBeforePlayingLuckyShot luckyShotPlayedVia = sceneBeforePlayingLuckyShot::none;
    MissionPlayedVia missionPlayedVia = MissionPlayedVia::none;
    MultiplayerModePlayedVia multiplayerModePlayedViaState = MultiplayerModePlayedVia::menus;
    WorldCupModePlayedVia worldCupModePlayedViaState = WorldCupModePlayedVia::menus;
    FutsalModePlayedVia futsalModePlayedViaState = FutsalModePlayedVia::menus;
    std::string MultiplayerOpponentName;  // empty until matchmaking names an opponent
    // The multiplayer values keep what was last written until the session ends. Nothing here
    // resets them between matches, so a new match has to write the ones it reads.
    int MultiplayerOpponentScore = 0;
    int MultiplayerPlayerScore = 0;
    int MultiplayerOpponentAvatarNumber = 8;
    int MultiplayerOpponentKitNumber = 0;
    int MultiplayerOpponentSkinNumber = 0;
    int MultiplayerOpponentGKBodyNumber = 0;
    int MultiplayerOpponentGKSkinNumber = 0;
    int MultiplayerOppenenGKHeadPropNumber = 0;
    int MultiplayerOppoennetHeadPropNumber = 0;
    int MultiplayerPlayerGKBodyNumber = 0;
    int MultiplayerPlayerGKSkinNumber = 0;
    int MultiplayerPlayerGKHeadPropsNumber = 0;
    int MultiplayerWonCoins = 500;
};
// The run-time accessors below all go through this function. A new shared value needs a field with
// its initial value in RunState and an accessor here. The reference belongs to the current
// session, so do not keep it in a static or another object that outlives the session.
inline RunState& runState() {
    return sessionPart<RunState>();
}
// Returns a reference, so Mode() = 44 changes the same field that GetMode reads and SetMode
// writes. The accessors that follow work alike.
inline int& Mode() {
    return runState().Mode;
}
inline float& hitsRemaining() {
    return runState().hitsRemaining;
}
inline float& timer() {
    return runState().timer;
}
// With auto s = score() the caller gets a copy and later changes to s are lost; auto& s = score()
// works on the field itself.
inline float& score() {
    return runState().score;
}
inline float& goalScored() {
    return runState().goalScored;
}
inline float& opponentScore() {
    return runState().opponentScore;
}
inline int& shootRacingCount() {
    return runState().shootRacingCount;
}
inline int& stars() {
    return runState().stars;
}
inline int& CoinsEarned() {
    return runState().CoinsEarned;
}
inline int& BonusCoinsCount() {
    return runState().BonusCoinsCount;
}
inline int& NumberOfRestarts() {
    return runState().NumberOfRestarts;
}
inline int& MissionPassCoins() {
    return runState().MissionPassCoins;
}
inline int& MissionTargetScore() {
    return runState().MissionTargetScore;
}
inline missionMode& _MissionModeState() {
    return runState()._MissionModeState;
}
inline int& RewardShotPassCoins() {
    return runState().RewardShotPassCoins;
}
inline int& LevelNumberPlayed() {
    return runState().LevelNumberPlayed;
}
inline bool& CutsceneIsOn() {
    return runState().CutsceneIsOn;
}
inline bool& showGameStartCutcam() {
    return runState().showGameStartCutcam;
}
inline bool& UseInPlaceLevelAdvance() {
    return runState().UseInPlaceLevelAdvance;
}
inline bool& RandomizeShotPositionOnMiss() {
    return runState().RandomizeShotPositionOnMiss;
}
inline bool& bonusLevelHurdles() {
    return runState().bonusLevelHurdles;
}
inline DistanceMode& _distanceMode() {
    return runState()._distanceMode;
}
inline PreviousLevelState& previousLevelState() {
    return runState().previousLevelState;
}
inline float& defaultTimeScale() {
    return runState().defaultTimeScale;
}
inline int& TotalInGameGiftRewards() {
    return runState().TotalInGameGiftRewards;
}
inline int& Giftbox_InGameplay_RW_LevelGap() {
    return runState().Giftbox_InGameplay_RW_LevelGap;
}
inline int& TotalGameOverRewards() {
    return runState().TotalGameOverRewards;
}
inline int& HalloweenFlow() {
    return runState().HalloweenFlow;
}
inline int& TournamentModesOfferIndex() {
    return runState().TournamentModesOfferIndex;
}
inline int& menuSkipCount() {
    return runState().menuSkipCount;
}
inline int& PreviousLevelPlayed() {
    return runState().PreviousLevelPlayed;
}
inline float& TotalNoOfAdsInWorldCup() {
    return runState().TotalNoOfAdsInWorldCup;
}
inline float& TotalNoOfAdsInMultiplayer() {
    return runState().TotalNoOfAdsInMultiplayer;
}
inline bool& displayRewardon1st2ndLevelend() {
    return runState().displayRewardon1st2ndLevelend;
}
inline bool& displayCoinReward() {
    return runState().displayCoinReward;
}
inline bool& checkComeBackReward() {
    return runState().checkComeBackReward;
}
inline bool& displayNewUserReward() {
    return runState().displayNewUserReward;
}
inline float& InActivityAdsDelay() {
    return runState().InActivityAdsDelay;
}
inline bool& ShouldCheckInternet() {
    return runState().ShouldCheckInternet;
}
inline bool& isAppOpenShowing() {
    return runState().isAppOpenShowing;
}
inline bool& seen() {
    return runState().seen;
}
inline bool& allowed() {
    return runState().allowed;
}
inline bool& cancelled() {
    return runState().cancelled;
}
inline bool& ShowOpenAd() {
    return runState().ShowOpenAd;
}
inline bool& isAdLoadedOnLoadingScreen() {
    return runState().isAdLoadedOnLoadingScreen;
}
inline bool& staticAdShowing() {
    return runState().staticAdShowing;
}
inline int& WorldCupModeGameOverAdsCounter() {
    return runState().WorldCupModeGameOverAdsCounter;
}
inline int& FutsalModeGameOverAdsCounter() {
    return runState().FutsalModeGameOverAdsCounter;
}
// A different field from CutsceneIsOn; setting one leaves the other unchanged.
inline bool& isCutScene() {
    return runState().isCutScene;
}
inline bool& IsRateUs() {
    return runState().IsRateUs;
}
inline bool& TimerLevelCheck() {
    return runState().TimerLevelCheck;
}
inline int& activeInAppIndex() {
    return runState().activeInAppIndex;
}
inline int& newUserKit() {
    return runState().newUserKit;
}
inline int& newUserFootball() {
    return runState().newUserFootball;
}
inline ItemToBuy& _itemToBuy() {
    return runState()._itemToBuy;
}
inline rewardLevelState& rewardlevelstate() {
    return runState().rewardlevelstate;
}
inline sceneBeforePlayingLuckyShot& luckyShotPlayedVia() {
    return runState().luckyShotPlayedVia;
}
inline MissionPlayedVia& missionPlayedVia() {
    return runState().missionPlayedVia;
}
inline MultiplayerModePlayedVia& multiplayerModePlayedViaState() {
    return runState().multiplayerModePlayedViaState;
}
inline WorldCupModePlayedVia& worldCupModePlayedViaState() {
    return runState().worldCupModePlayedViaState;
}
inline FutsalModePlayedVia& futsalModePlayedViaState() {
    return runState().futsalModePlayedViaState;
}
// The reference sees later assignments, so copy the name if it has to survive the next match. Test
// it with empty() to find out whether an opponent has been named.
inline std::string& MultiplayerOpponentName() {
    return runState().MultiplayerOpponentName;
}
inline int& MultiplayerOpponentScore() {
    return runState().MultiplayerOpponentScore;
}
inline int& MultiplayerPlayerScore() {
    return runState().MultiplayerPlayerScore;
}
inline int& MultiplayerOpponentAvatarNumber() {
    return runState().MultiplayerOpponentAvatarNumber;
}
inline int& MultiplayerOpponentKitNumber() {
    return runState().MultiplayerOpponentKitNumber;
}
inline int& MultiplayerOpponentSkinNumber() {
    return runState().MultiplayerOpponentSkinNumber;
}
inline int& MultiplayerOpponentGKBodyNumber() {
    return runState().MultiplayerOpponentGKBodyNumber;
}
inline int& MultiplayerOpponentGKSkinNumber() {
    return runState().MultiplayerOpponentGKSkinNumber;
}
inline int& MultiplayerOppenenGKHeadPropNumber() {
    return runState().MultiplayerOppenenGKHeadPropNumber;
}
inline int& MultiplayerOppoennetHeadPropNumber() {
    return runState().MultiplayerOppoennetHeadPropNumber;
}
inline int& MultiplayerPlayerGKBodyNumber() {
    return runState().MultiplayerPlayerGKBodyNumber;
}
inline int& MultiplayerPlayerGKSkinNumber() {
    return runState().MultiplayerPlayerGKSkinNumber;
}
inline int& MultiplayerPlayerGKHeadPropsNumber() {
    return runState().MultiplayerPlayerGKHeadPropsNumber;
}
inline int& MultiplayerWonCoins() {
    return runState().MultiplayerWonCoins;
}

// ---- Game flow and levels ----

std::string GetGameMode();
// Takes the stored word, so a known mode goes in as SetGameMode(gameModeText(mode)). Other text is
// stored as well, but CurrentGameMode then returns Other.
void SetGameMode(std::string_view mode);
// The stored game mode, parsed in one place: every gameplay class branches on this.
GameMode CurrentGameMode();
int GetLevelNumber();
void SetLevelNumber(int num);
int getTotalLevels();
void setLevelCleared(int n);
int GetTargetGoals();
void setTargetGoals(int goals);
// Star thresholds. The setter caps and rescales them so that the top one is at most 100.
std::array<int, 3> GetTargetScores();
// Needs at least three values, in ascending order. With fewer it logs an error and keeps what was
// stored.
void SetTargetScores(std::span<const int> targets);
// Lets callers pass a braced list such as {30, 60, 90}. A std::array of three always meets the
// length check.
inline void SetTargetScores(const std::array<int, 3>& targets) {
    // The explicit span selects the overload above. Passing targets itself would match this
    // function better and recurse without end.
    SetTargetScores(std::span<const int>(targets));
}
// Coin rewards for one, two and three stars, stored unchanged.
std::array<int, 3> GetTargetStars();
// Has the same length rule as SetTargetScores, but applies no cap, order or scaling.
void SetTargetStars(std::span<const int> coins);
inline void SetTargetStars(const std::array<int, 3>& coins) {
    // Converted for the same reason as in SetTargetScores: plain coins would call this overload
    // again.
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
// Marking a mission neither raises the completed total nor claims its reward; those are separate
// calls.
void SetMissionPassed(int n);
// "MissionComplete"+n holds "Complete".
bool IsMissionPassed(int n);
void SetMissionClaim(int n);

// ---- Rewards and gifts ----

int GetInGameGiftRewardNumber();
// Moves the current number without marking a reward as claimed. With nothing stored the number is
// 1, not 0.
void SetInGameGiftRewardNumber(int n);
std::string GetInGameGiftRewardClaim(int n);
void SetInGameGiftRewardClaim(int n);
bool GetInGameGiftRewardClaim2(int n);  // true while the reward is still unclaimed
int GetGameOverRewardNumber();
void SetGameOverRewardNumber(int n);
std::string GetGameOverRewardClaim(int n);
void SetGameOverRewardClaim(int n);
// Reopens a game-over reward; the in-game gifts have no counterpart to this.
void SetGameOverRewardUnClaim(int n);
bool GetGameOverRewardClaim2(int n);  // true while the reward is still unclaimed
float GetRewardProgress();
void SetRewardProgress(float value);
int GetCollectedRewardKeys();
void SetCollectedRewardKeys(int num);
std::string getNewUserReward();
// The word setters store text unchecked, so keep to the spelling of the fallbacks, here "No": "no"
// would be a different word.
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
// Reading does not clear the marker: getFirstStartofGame gives "Yes" until another word is stored
// here. The two tutorial markers below work the same way.
void setFirstStartofGame(std::string_view word);
int getStarGameCount();
void IncreaseStarGameCount();
std::string getFirstStartUITutorial();
void setFirstStartUITutorial(std::string_view word);
std::string getStartGamePlayTutorial();
void setStartGamePlayTutorial(std::string_view word);

// ---- Currencies, purchases and offers ----

int getCollectedCoins();
// Each number has its own key, so n = 2 reads "InApp2". Without a stored word the result is
// "NotPurchased".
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
// Independent of SetSelectedPlayer; a caller that wants both numbers in step has to write both.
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
void SetTrophyUnlockedNumber(int n);  // raises TrophyNumberChanged when the number changes
// sessionPart is given nothing but a type to pick its object by, so this wrapper gives the event
// an identity of its own. A bare platform::Event<int> would be shared with any other part of that
// type.
struct TrophyEvents {
    platform::Event<int> changed;
};
// Listeners attach to the same object that SetTrophyUnlockedNumber raises, and they receive the
// new number. It belongs to the session, so a new session starts with a new event.
inline platform::Event<int>& TrophyNumberChanged() {
    return sessionPart<TrophyEvents>().changed;
}
std::string GetSeasonCompleted();
void SetSeasonCompleted(std::string_view word);

// ---- Prompt and exit-time markers ----

std::string GetApptrackingShowStatus();
void SetApptrackingShowStatu(std::string_view word);
// No value until the first exit was recorded; the offline-earning check relies on telling that from "".
std::optional<std::string> GetPreviosActiveTime();
// The text is stored as given, without a format check, so the writer and the code that reads the
// time back must agree on its form.
void SetPreviosActiveTime(std::string_view time);

}  // namespace GameConstants

#include "data/Counters.h"
#include "data/CupKeys.h"
