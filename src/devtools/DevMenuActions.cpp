/*
 * Carries out the developer menu's commands on the stored game state. Level and mode commands
 * write the new value, save the prefs and go through LoadCurrentLevel, so the change is saved
 * before a scene loads. Unlocks and grants write through GenericVariables or the prefs directly
 * and then save; UnlockEverything just runs a set of them in turn. Advert calls need a live
 * AdController and otherwise end in a warning.
 */
#include "devtools/DevMenuActions.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/time_scale.h"
#include "services/AdConstants.h"
#include "services/AdController.h"

using platform::Log;
using PlayerPrefs = platform::Prefs;

namespace DevMenuActions {

namespace {
void log(const std::string& text) {
    Log::debug("[DevMenu] " + text);
}

// The catalogue is smaller; statuses past its end are written and never read.
constexpr int kLastItem = 200;
constexpr int kLastCelebration = 100;

// Stores status 2 for the indices 0 to last, last included, so a last of 200 writes 201 entries.
void ownAll(int last, void (*save)(int, int)) {
    for (int i = 0; i <= last; ++i)
        save(i, 2);
}

AdController* adController(const char* what) {
    AdController* ads = AdController::instance();
    if (!ads) Log::warning(std::string("[DevMenu] AdController.instance is null - cannot ") + what);
    return ads;
}
}  // namespace

int GetLevel() {
    return std::max(1, GameConstants::GetLevelNumber());
}

int GetTotalLevels() {
    return std::max(1, GameConstants::getTotalLevels());
}

void GoToLevel(int level) {
    // std::clamp needs its lower bound not above its upper one, which GetTotalLevels guarantees by
    // returning at least 1. With 50 levels, 0 becomes 1 and 80 becomes 50.
    level = std::clamp(level, 1, GetTotalLevels());
    GameConstants::SetLevelNumber(level);
    // A jump puts the game in Classic, whatever mode was set before.
    GameConstants::SetGameMode("Classic");
    PlayerPrefs::Save();
    log("Go to level " + std::to_string(level));
    LoadCurrentLevel();
}

void LoadCurrentLevel() {
    // Normal speed comes back first, so a scale left by the current level does not carry over into
    // the loaded one.
    platform::TimeScale::set(1.0f);
    if (MenuManager* hub = MenuManager::Instance())
        hub->LoadLevel();
    else
        platform::SceneLoader::loadScene("Gameplay");
}

void NextLevel() {
    // On the last level the number stays put and that level loads again.
    GoToLevel(std::min(GetLevel() + 1, GetTotalLevels()));
}

void PreviousLevel() {
    GoToLevel(std::max(GetLevel() - 1, 1));
}

void SetMode(std::string_view mode) {
    // Stored as given, without a check against a list, so the caller must pass the exact mode
    // string.
    GameConstants::SetGameMode(mode);
    PlayerPrefs::Save();
    log("Game mode set to " + std::string(mode));
    LoadCurrentLevel();
}

void CompleteLevel() {
    GamePlayManager* level = GamePlayManager::instance();
    // A level with LevelEndBool set is turned away too, so a press after the end does not complete
    // it again.
    if (!level || level->LevelEndBool) {
        log("CompleteLevel: GamePlayManager not available - not in a level");
        return;
    }
    level->LevelComplete(level->WaitGameWon);
    log("Level completed!");
}

void UnlockAllLevels() {
    const int total = GetTotalLevels();
    GenericVariables::setTotalLevelsPassed(total);
    // Levels count from 1. Ratings of 2 or less rise to 3, and higher ones stay as they are.
    for (int i = 1; i <= total; ++i)
        if (GenericVariables::getRating(i) <= 2) GenericVariables::setRating(i, 3);
    PlayerPrefs::Save();
    log("All " + std::to_string(total) + " levels unlocked");
}

void UnlockAllPlayers() {
    ownAll(kLastItem, GenericVariables::saveUnlockedSkinWithStatus);
    ownAll(kLastItem, GenericVariables::saveUnlockedFemaleSkinWithStatus);
    PlayerPrefs::Save();
    log("All players unlocked");
}

void UnlockAllKits() {
    ownAll(kLastItem, GenericVariables::saveUnlockedBodyWithStatus);
    PlayerPrefs::Save();
    log("All kits unlocked");
}

void UnlockAllBalls() {
    ownAll(kLastItem, GenericVariables::saveUnlockedFootballWithStatus);
    PlayerPrefs::Save();
    log("All balls unlocked");
}

void UnlockAllCelebrations() {
    ownAll(kLastCelebration, GenericVariables::saveUnlockedCelebrationWithStatus);
    PlayerPrefs::Save();
    log("All celebrations unlocked");
}

void UnlockAllMissions() {
    PlayerPrefs::SetInt("MissionsCompleted", 100);
    PlayerPrefs::SetInt(std::string(GenericVariables::currentUnlockedMission), 100);
    PlayerPrefs::Save();
    log("All missions unlocked");
}

void UnlockEverything() {
    UnlockAllLevels();
    UnlockAllPlayers();
    UnlockAllKits();
    UnlockAllBalls();
    UnlockAllCelebrations();
    UnlockAllMissions();
    // Unlike the unlocks, which write fixed values, the grants add up: a second run gives another
    // 50000 coins and 100 energies.
    AddCoins(50000);
    AddEnergies(100);
    log("EVERYTHING UNLOCKED!");
}

void AddCoins(int amount) {
    GenericVariables::AddCoins(amount);
    PlayerPrefs::Save();
    log("Added " + std::to_string(amount) + " coins. Total: " + std::to_string(GenericVariables::GetCoins()));
}

void AddEnergies(int amount) {
    GenericVariables::AddEnergy(amount);
    PlayerPrefs::Save();
    log("Added " + std::to_string(amount) +
        " energies. Total: " + std::to_string(GenericVariables::GetEnergy()));
}

void AddGems(int amount) {
    GenericVariables::AddDiamonds(amount);
    PlayerPrefs::Save();
    log("Added " + std::to_string(amount) + " gems (diamonds).");
}

void AddFireballs(int amount) {
    GenericVariables::AddFire(amount);
    PlayerPrefs::Save();
    log("Added " + std::to_string(amount) +
        " fireballs. Total: " + std::to_string(GenericVariables::getFireRemaining()));
}

bool AreAdsEnabled() {
    return AdConstants::shouldDisplayAds();
}

void SetAdsEnabled(bool enabled) {
    if (enabled)
        AdConstants::EnableAds();
    else
        AdConstants::disableAds();
}

void ShowMrecAd() {
    if (AdController* ads = adController("show MREC ad")) ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB, false);
}

void HideMrecAd() {
    if (AdController* ads = adController("hide MREC ad")) ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
}

void ShowInterstitialAd() {
    if (AdController* ads = adController("show interstitial ad")) ads->ShowAd(AdType::INTERSTITIAL);
}

void ResetProgress() {
    // Objects in the running scene keep what they have already read; the menu's confirmation
    // dialog reloads the scene after this call.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    log("All progress reset!");
}

std::string CurrentModeText() {
    // The level is shown as stored, without GetLevel's lower limit of 1.
    return "Mode: " + GameConstants::GetGameMode() +
           " | Level: " + std::to_string(GameConstants::GetLevelNumber()) +
           " | Passed: " + std::to_string(GenericVariables::getTotalLevelsPassed()) +
           " | Fire: " + std::to_string(GenericVariables::getFireRemaining());
}

}  // namespace DevMenuActions
