/*
 * Runs the DevMenuActions commands directly and checks what each leaves behind: stored values, the
 * time scale, the current scene and the "[DevMenu]" log lines. The first group works without a
 * running level, so it covers plain storage and the guard paths. The last two tests use the Hub
 * fixture, because changing the mode and completing a level need a real scene. A LogCapture has to
 * exist before the command whose messages it checks.
 */
#include "support/game_test.h"

#include "menus/hub_fixture.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "devtools/DevMenuActions.h"
#include "levelplay/GamePlayManager.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time_scale.h"
#include "services/AdConstants.h"

namespace {

using platform::Prefs;

class Actions : public GameTest {};

TEST_F(Actions, LevelJumpsAreClampedIntoTheLevelsAndPlayClassic) {
    struct Case {
        int asked, stored;
    };
    // The levels run from 1 to 300: 0 and -5 are raised to 1, 100000 is cut to 300, and 7 passes
    // through unchanged.
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{100000, 300}, Case{7, 7}}) {
        platform::LogCapture log;
        // Each pass starts in another mode with time stopped. Without this, the later checks for
        // "Classic" and a scale of 1 could pass on what the previous case left behind.
        GameConstants::SetGameMode("Futasl");
        platform::TimeScale::set(0.0f);
        DevMenuActions::GoToLevel(c.asked);
        EXPECT_EQ(GameConstants::GetLevelNumber(), c.stored) << c.asked;
        EXPECT_EQ(GameConstants::GetGameMode(), "Classic");
        EXPECT_TRUE(log.contains("[DevMenu] Go to level " + std::to_string(c.stored))) << c.asked;
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    }
    // Both ends hold for the single steps too: next from 300 stays at 300, and previous from 1
    // stays at 1 instead of reaching 0.
    GameConstants::SetLevelNumber(300);
    DevMenuActions::NextLevel();
    EXPECT_EQ(GameConstants::GetLevelNumber(), 300);
    GameConstants::SetLevelNumber(1);
    DevMenuActions::PreviousLevel();
    EXPECT_EQ(GameConstants::GetLevelNumber(), 1);
}

TEST_F(Actions, UnlockAllLevelsRaisesEveryRatingBelowThree) {
    // Levels 1 to 4 get the ratings 0, 1, 2 and 3, so the command meets each rating below three
    // and one that is already there.
    for (int level = 1; level <= 4; ++level)
        GenericVariables::setRating(level, level - 1);
    platform::LogCapture log;
    DevMenuActions::UnlockAllLevels();
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(GenericVariables::getRating(level), 3) << level;
    // Level 300 was given no rating above, so its 3 shows that the command reaches the last level
    // and not just those with a stored rating.
    EXPECT_EQ(GenericVariables::getRating(300), 3);
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 300);
    EXPECT_TRUE(log.contains("[DevMenu] All 300 levels unlocked"));
}

TEST_F(Actions, UnlockEverythingPaysExactlyItsCoinsAndEnergy) {
    // The balances start above zero so that adding can be told from overwriting: 10 + 50000 gives
    // 50010 coins and 3 + 100 gives 103 energy. The diamonds and fire must come out as they went
    // in.
    GenericVariables::AddCoins(10);
    GenericVariables::AddEnergy(3);
    GenericVariables::AddDiamonds(4);
    GenericVariables::AddFire(5);
    platform::LogCapture log;
    DevMenuActions::UnlockEverything();
    EXPECT_EQ(GenericVariables::GetCoins(), 50010);
    EXPECT_EQ(GenericVariables::GetEnergy(), 103);
    EXPECT_EQ(Prefs::GetInt("Diamonds"), 4);
    EXPECT_EQ(GenericVariables::getFireRemaining(), 5);
    // Status 2 is what an unlocked item reports here. One index is probed for each kind of item,
    // not the whole range.
    EXPECT_EQ(GenericVariables::checkUnlockedSkinWithStatus(200), 2);
    EXPECT_EQ(GenericVariables::checkUnlockedFemaleSkinWithStatus(0), 2);
    EXPECT_EQ(GenericVariables::checkUnlockedBodyWithStatus(200), 2);
    EXPECT_EQ(GenericVariables::checkUnlockedFootballWithStatus(200), 2);
    EXPECT_EQ(GenericVariables::checkUnlockedCelebrationWithStatus(100), 2);
    EXPECT_EQ(Prefs::GetInt("MissionsCompleted"), 100);
    EXPECT_EQ(Prefs::GetInt("CurrentUnlockedMission"), 100);
    EXPECT_TRUE(log.contains("[DevMenu] Added 50000 coins. Total: 50010"));
    EXPECT_TRUE(log.contains("[DevMenu] Added 100 energies. Total: 103"));
    EXPECT_TRUE(log.contains("[DevMenu] EVERYTHING UNLOCKED!"));
}

TEST_F(Actions, CurrencyGrantsLogTheirTotals) {
    platform::LogCapture log;
    DevMenuActions::AddCoins(1000);
    DevMenuActions::AddGems(1000);
    DevMenuActions::AddFireballs(100);
    // The coin and fireball messages end with the new total, which equals the grant as both start
    // at zero. The gem message carries no total.
    EXPECT_TRUE(log.contains("[DevMenu] Added 1000 coins. Total: 1000"));
    EXPECT_TRUE(log.contains("[DevMenu] Added 1000 gems (diamonds)."));
    EXPECT_TRUE(log.contains("[DevMenu] Added 100 fireballs. Total: 100"));
}

TEST_F(Actions, WithoutALevelOrAnAdvertControllerCommandsOnlyLog) {
    platform::LogCapture log;
    DevMenuActions::CompleteLevel();
    DevMenuActions::ShowMrecAd();
    DevMenuActions::HideMrecAd();
    DevMenuActions::ShowInterstitialAd();
    EXPECT_TRUE(log.contains("[DevMenu] CompleteLevel: GamePlayManager not available - not in a level"));
    // The three advert messages share their beginning and differ in the tail, so the tail is also
    // what a failure prints.
    for (const char* what : {"show MREC ad", "hide MREC ad", "show interstitial ad"})
        EXPECT_TRUE(log.contains(std::string("[DevMenu] AdController.instance is null - cannot ") + what))
            << what;
}

TEST_F(Actions, TheAdvertSwitchIsTheStoredOne) {
    DevMenuActions::SetAdsEnabled(false);
    // The switch is read through AdConstants as well as through the menu's own getter, so a menu
    // that kept a private copy of the flag would fail here.
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    EXPECT_FALSE(DevMenuActions::AreAdsEnabled());
    DevMenuActions::SetAdsEnabled(true);
    EXPECT_TRUE(DevMenuActions::AreAdsEnabled());
}

// The purchase ledger goes with everything else; the store's next start brings back only what is owned.
TEST_F(Actions, ResetWipesEveryStoredValueThePurchaseLedgerToo) {
    GenericVariables::AddCoins(500);
    GameConstants::SetLevelNumber(9);
    // These two keys are written straight to Prefs. A reset that only put the known game values
    // back to their defaults would leave them behind.
    Prefs::SetString("IAP_coins_pack_1", "granted");
    Prefs::SetString("FirstOpenDate", "2025-01-01T00:00:00Z");
    platform::LogCapture log;
    DevMenuActions::ResetProgress();
    EXPECT_FALSE(Prefs::HasKey("IAP_coins_pack_1"));
    EXPECT_FALSE(Prefs::HasKey("FirstOpenDate"));
    EXPECT_EQ(GenericVariables::GetCoins(), 0);
    // The key itself has to be gone, so the level 1 read next is the default for a missing value
    // and not a stored 1.
    EXPECT_FALSE(Prefs::HasKey("LevelNumber"));
    EXPECT_EQ(DevMenuActions::GetLevel(), 1);
    EXPECT_TRUE(log.contains("[DevMenu] All progress reset!"));
}

class ActionsInTheGame : public Hub {};

TEST_F(ActionsInTheGame, SetModeReloadsTheCurrentLevelInThatMode) {
    toMenus();
    GameConstants::SetLevelNumber(4);
    platform::LogCapture log;
    DevMenuActions::SetMode("Futasl");
    // The scene change takes some frames, so the test runs until the level's manager exists. It
    // stops here if that never happens, as the checks below would describe the wrong scene.
    ASSERT_TRUE(runUntil([] { return GamePlayManager::instance() != nullptr; }));
    EXPECT_EQ(scene(), "Gameplay");
    // The stored text "Futasl" is what maps to GameMode::Futsal, so its spelling must stay as it
    // is.
    EXPECT_EQ(GameConstants::CurrentGameMode(), GameMode::Futsal);
    EXPECT_EQ(GameConstants::GetLevelNumber(), 4);
    EXPECT_TRUE(log.contains("[DevMenu] Game mode set to Futasl"));
}

TEST_F(ActionsInTheGame, CompleteLevelEndsARunningLevelOnce) {
    play(2);
    ASSERT_NE(gpm, nullptr);
    platform::LogCapture log;
    DevMenuActions::CompleteLevel();
    EXPECT_TRUE(gpm->LevelEndBool);
    EXPECT_TRUE(log.contains("[DevMenu] Level completed!"));
    // The first call's success message would otherwise still be in the log and fail the next
    // check.
    log.clear();
    // Once the level has ended, a second call takes the same path as a call outside a level, so a
    // level cannot be completed twice.
    DevMenuActions::CompleteLevel();
    EXPECT_FALSE(log.contains("[DevMenu] Level completed!"));
    EXPECT_TRUE(log.contains("[DevMenu] CompleteLevel: GamePlayManager not available - not in a level"));
}

}  // namespace
