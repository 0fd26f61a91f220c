#pragma once
// The player's wallet and progress over stored settings: currencies, stars, unlock statuses of the
// customisation items and the selections per gender. Prices and unlock rules belong to the catalogue;
// this only stores.
#include <string>
#include <string_view>

#include "data/GameSession.h"
#include "platform/event.h"

namespace GenericVariables {

// ---- Stored keys ----

inline constexpr std::string_view coinStr = "Coins";
inline constexpr std::string_view diamondStr = "Diamonds";
inline constexpr std::string_view energyStr = "Energy";
inline constexpr std::string_view fireStr = "Fire";
inline constexpr std::string_view TotalLevelsPassed = "LevelsPassed";
inline constexpr std::string_view levelstring = "Level";
inline constexpr std::string_view currentUnlockedMission = "CurrentUnlockedMission";
inline constexpr std::string_view coinDoubleAd = "CoinAdAmount";
inline constexpr std::string_view diamondDoubleAd = "DiamondAdAmount";
inline constexpr std::string_view _saveSkin = "SaveSkin";
inline constexpr std::string_view _saveFemaleSkin = "SaveFemaleSkin";
inline constexpr std::string_view _saveBody = "SaveBody";
inline constexpr std::string_view _saveFootball = "SaveFootball";
inline constexpr std::string_view _saveCelebration = "SaveCelebration";
inline constexpr std::string_view _saveProps = "SaveHalloweenProps";
inline constexpr std::string_view _skin = "Skin";
inline constexpr std::string_view _femaleSkin = "FemaleSkin";
inline constexpr std::string_view _body = "Body";
inline constexpr std::string_view _femaleBody = "FemaleBody";
inline constexpr std::string_view _football = "Football";
inline constexpr std::string_view _femaleFootball = "FemaleFootball";
inline constexpr std::string_view _celebration = "Celebration";
inline constexpr std::string_view _femaleCelebration = "FemaleCelebration";
inline constexpr std::string_view _maleProps = "MaleHalloweenProps";
inline constexpr std::string_view _femaleProps = "FemaleHalloweenProps";
inline constexpr std::string_view gameplayGetItemButton = "GameplayGetItemButtonPressed";
inline constexpr std::string_view gameplayBuyKitButton = "GameplayBuyKitButtonPressed";
inline constexpr std::string_view gameplayBuyFaceButton = "GameplayBuyFaceButtonPressed";
// The female counter shares the male counter's key.
inline constexpr std::string_view gameplayBuyFemaleFaceButton = "GameplayBuyFaceButtonPressed";
inline constexpr std::string_view gameplayGift = "gameplayGift";
inline constexpr std::string_view freeNewUserGiftBox = "freeNewUserGiftBox";

// Game-mode words, not keys.
inline constexpr std::string_view PracticeMode = "PracticeMode";
inline constexpr std::string_view quickShootsMultiplayer = "QuickShootsMultiplayer";

struct WalletPayment {
    std::string_view currency;  // the balance's key: "Coins", "Diamonds", "Energy" or "Fire"
    int amount;                 // paid in when positive, out when negative
    int balance;                // after the payment
};

// ---- Run-time state, never stored ----

struct RunState {
    // Reward code of the rewarded advert being watched (0 to 32); -1 for none.
    int RewardAdIndex = -1;
    // "LevelsPassed" as last read by getTotalLevelsPassed.
    int levelsPassed = 0;
    int ShowRewardKickDialogCount = 0;
    bool IsFutsalModesPlaying = false;
    bool IsFutsalPassCutcamIsPlaying = false;
    bool IsFutsalModeCutCamsPlayring = false;
    int OppkitNumber = 0;
    platform::Event<const WalletPayment&> PaymentMade;
};
inline RunState& runState() {
    return sessionPart<RunState>();
}
inline int& RewardAdIndex() {
    return runState().RewardAdIndex;
}
inline int& levelsPassed() {
    return runState().levelsPassed;
}
inline int& ShowRewardKickDialogCount() {
    return runState().ShowRewardKickDialogCount;
}
inline bool& IsFutsalModesPlaying() {
    return runState().IsFutsalModesPlaying;
}
inline bool& IsFutsalPassCutcamIsPlaying() {
    return runState().IsFutsalPassCutcamIsPlaying;
}
inline bool& IsFutsalModeCutCamsPlayring() {
    return runState().IsFutsalModeCutCamsPlayring;
}
inline int& OppkitNumber() {
    return runState().OppkitNumber;
}

// ---- Wallet ----

// After each payment in or out of the wallet; a remove that did not pay raises nothing.
inline platform::Event<const WalletPayment&>& PaymentMade() {
    return runState().PaymentMade;
}

// An add always pays in; a remove pays only when the balance covers it and says whether it did.
// Both show the new balance on the menu hub when there is one.

void AddCoins(int amount);
void AddDiamonds(int amount);
void AddEnergy(int amount);
void AddFire(int amount);
bool RemoveCoins(int amount);
bool RemoveDiamonds(int amount);
bool RemoveEnergy(int amount);
bool Removefire(int amount);
int GetCoins();
int GetEnergy();
int getFireRemaining();
void LoadConsumables();

// ---- Progress ----

int getTotalLevelsPassed();
void setTotalLevelsPassed(int level);
void incrementLevel();
int getRating(int level);
void setRating(int level, int stars);
int GetCurrentUnlockedMission();
void UnlockNextMission();

// ---- Unlock status of customisation items: 0 locked, 1 offered, 2 owned ----

int checkUnlockedSkinWithStatus(int i);
void saveUnlockedSkinWithStatus(int i, int status);
int checkUnlockedFemaleSkinWithStatus(int i);
void saveUnlockedFemaleSkinWithStatus(int i, int status);
int checkUnlockedBodyWithStatus(int i);
void saveUnlockedBodyWithStatus(int i, int status);
int checkUnlockedFootballWithStatus(int i);
void saveUnlockedFootballWithStatus(int i, int status);
int checkUnlockedCelebrationWithStatus(int i);
void saveUnlockedCelebrationWithStatus(int i, int status);
int checkUnlockedPropsWithStatus(int i);
void saveUnlockedPropsWithStatus(int i, int status);

// ---- Selected items of the current gender ----

int getcurrSkin();
void saveSkin(int i);
int getcurrBody();
void saveBody(int i);
int getcurrFootball();
void saveFootball(int i);
int getcurrCelebration();
void saveCelebration(int i);
int getcurrProp();  // -1 means no head prop
void saveProp(int i);

// ---- Other markers ----

std::string GetPlayerTeamName();
void SetPlayerTeamName(std::string_view name);
int IsQuickShootUnlocked();  // 1 means unlocked, whatever the key says
void SetQuickShootUnlocked(int state);
int GetCoinAdAmount();
void SetCoinAdAmount(int amount);
int GetDiamondAdAmount();
void SetDiamondAdAmount(int amount);
int getGamePlayGift();
void setGamePlayGift(int n);  // adds n
std::string getNewUserGiftBoxClaim();
void setNewUserGiftBoxClaim(std::string_view word);
int GetGameplayItemButtonCount();
void IncrementGameplayItemButtonCount();
int GetGameplayKitBuyButtonCount();
void IncrementGameplayKitBuyButtonCount();
int GetGameplaySkinBuyButtonCount();
void IncrementGameplaySkinBuyButtonCount();
int GetGameplayFemaleSkinBuyButtonCount();
void IncrementGameplayFemaleSkinBuyButtonCount();

}  // namespace GenericVariables
