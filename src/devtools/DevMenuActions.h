#pragma once
// The developer menu's commands: level jumps, mode switches, unlocks, currency grants, advert switches
// and calls, and the progress wipe. Each saves what it changes and logs one "[DevMenu]" line.
#include <string>
#include <string_view>

namespace DevMenuActions {

int GetLevel();
int GetTotalLevels();
void GoToLevel(int level);
void LoadCurrentLevel();
void NextLevel();
void PreviousLevel();
void SetMode(std::string_view mode);
void CompleteLevel();

void UnlockAllLevels();
void UnlockAllPlayers();
void UnlockAllKits();
void UnlockAllBalls();
void UnlockAllCelebrations();
void UnlockAllMissions();
void UnlockEverything();

void AddCoins(int amount);
void AddEnergies(int amount);
void AddGems(int amount);
void AddFireballs(int amount);

bool AreAdsEnabled();
void SetAdsEnabled(bool enabled);
void ShowMrecAd();
void HideMrecAd();
void ShowInterstitialAd();

// Wipes every stored value of every subsystem, the purchase ledger included.
void ResetProgress();

// The row's information toast: mode, level, levels passed and fireballs.
std::string CurrentModeText();

}  // namespace DevMenuActions
