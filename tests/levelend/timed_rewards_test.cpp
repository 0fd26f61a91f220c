#include "rewards_fixture.h"

#include "platform/log.h"
#include "platform/ui/text.h"

using namespace std::chrono;

// A later start of the game on the same store: a new engine, with its own wall clock at `at`, in the menus.
struct LaterRun {
    platform::Engine engine;
    platform::ScopedEngine use{engine};
    explicit LaterRun(platform::WallTime at) {
        platform::WallClock::set(at);
        menusscene::registerMenusScene(engine.scenes());
        platform::SceneLoader::loadScene(screens::kMenus.name);
        engine.step(1.0f / 60.0f);
    }
    MenuManager& hub() const { return *MenuManager::Instance(); }
    bool claimShown() const { return hub().claimButton->gameObject().activeInHierarchy(); }
};

class TimedRewards : public Rewards {
  protected:
    RewardedTimeManager& timers() const { return *RewardedTimeManager::instance(); }
    void storeExpiry(std::string_view key, platform::WallDuration fromNow) {
        DateTimeExtension::SaveDate(wallNow() + fromNow, key);
    }
    int reported(std::string_view name) const {
        int n = 0;
        for (const auto& c : cooldowns)
            n += c.name == name ? 1 : 0;
        return n;
    }
    std::string text(const MenuManager::TextRef& t) const { return t ? t->text() : ""; }
    // Each second of game time moves the wall clock one second too, as the frames do in a run.
    void runWithClock(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            platform::WallClock::advance(std::chrono::seconds(1));
            run(1.0f);
        }
    }
};

TEST_F(TimedRewards, TheRoutinesStartByTutorialAndLevelsPassed) {
    struct Case {
        const char* tutorial;
        int passed;
        bool daily;
        bool rewardKick;
    } cases[] = {
        {"Yes", 5, false, false},  // a fresh player
        {"No", 2, false, true},
        {"No", 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tutorial) + " " + std::to_string(c.passed));
        GameConstants::setStartGamePlayTutorial(c.tutorial);
        GenericVariables::setTotalLevelsPassed(c.passed);
        LaterRun later(start);
        // Nothing stored: a routine that runs finds its cooldown over at once and shows its button.
        EXPECT_EQ(later.claimShown(), c.daily);
        EXPECT_EQ(shown(later.hub().RewardKickClaimButton), c.rewardKick);
    }
}

TEST_F(TimedRewards, TheRewardKickIsOfferedWhenNoCooldownRuns) {
    toMenus();
    EXPECT_TRUE(timers().CheckTimerRewardKickForExternalUser());  // a fresh install
    timers().GetRewardKick();
    EXPECT_EQ(stored(RewardedTimeManager::kRewardKickKey), "2025-01-01 12:00:00");
    EXPECT_FALSE(timers().CheckTimerRewardKickForExternalUser());
    platform::WallClock::advance(hours(12));
    EXPECT_TRUE(timers().CheckTimerRewardKickForExternalUser());
}

TEST_F(TimedRewards, TheEnergyReloadPaysOnlyAtNoEnergy) {
    // Nothing stored and no energy: one at once.
    platform::Prefs::SetInt(GenericVariables::energyStr, 0);
    toMenus();
    EXPECT_EQ(GenericVariables::GetEnergy(), 1);
    // With energy the reload's text shows and hides again at once; its date stays.
    timers().EnergyConsumedReloadEnergy();
    EXPECT_FALSE(hub().EnergyReloadTimer->gameObject().activeSelf());
    EXPECT_EQ(stored(RewardedTimeManager::kEnergyKey), "2025-01-01 00:02:00");
    // At no energy it counts down and pays one when it runs out.
    platform::Prefs::SetInt(GenericVariables::energyStr, 0);
    timers().EnergyConsumedReloadEnergy();
    step();
    EXPECT_EQ(text(hub().EnergyReloadTimer), "2:0");
    runWithClock(60);
    EXPECT_EQ(text(hub().EnergyReloadTimer), "1:0");
    EXPECT_EQ(GenericVariables::GetEnergy(), 0);
    runWithClock(61);
    EXPECT_EQ(GenericVariables::GetEnergy(), 1);
    EXPECT_FALSE(timers().ReloadEnengyTimerInProgress);
}

TEST_F(TimedRewards, TickTextsShowHoursMinutesAndSecondsWithoutTheDays) {
    struct Case {
        platform::WallDuration left;
        const char* daily;
        const char* energy;
    } cases[] = {
        {hours(23) + minutes(5) + seconds(9), "23:5:9", "5:9"},
        {minutes(1) + seconds(7), "0:1:7", "1:7"},
        {hours(25), "1:0:0", "0:0"},  // a clock set back a day: the day is left out
    };
    storeTutorialDone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daily);
        storeExpiry(RewardedTimeManager::kDailyKey, c.left);
        storeExpiry(RewardedTimeManager::kEnergyKey, c.left);
        platform::Prefs::SetInt(GenericVariables::energyStr, 0);
        LaterRun later(start);
        EXPECT_EQ(later.hub().timer->text(), c.daily);
        EXPECT_EQ(later.hub().EnergyReloadTimer->text(), c.energy);
        EXPECT_TRUE(shown(later.hub().timerPanel));
        EXPECT_FALSE(later.claimShown());
    }
}

TEST_F(TimedRewards, ALaterStartCountsDownTheDailyWaitAndShowsTheClaimOnceItIsOver) {
    storeTutorialDone();
    toMenus();
    timers().GetReward();  // a spin at the start instant
    {
        LaterRun later(start + hours(23));
        EXPECT_FALSE(later.claimShown());
        EXPECT_EQ(later.hub().timer->text(), "1:0:0");
    }
    {
        LaterRun later(start + hours(24));
        EXPECT_TRUE(later.claimShown());
        EXPECT_FALSE(shown(later.hub().timerPanel));
    }
    EXPECT_EQ(wallNow(), start);  // each run had its own clock
}

TEST_F(TimedRewards, TheLastTickMayShowNoTimeLeftForOneSecond) {
    storeTutorialDone();
    storeExpiry(RewardedTimeManager::kDailyKey, seconds(2));
    toMenus();
    EXPECT_EQ(text(hub().timer), "0:0:2");
    runWithClock(1);
    EXPECT_EQ(text(hub().timer), "0:0:1");
    runWithClock(1);
    EXPECT_EQ(text(hub().timer), "0:0:0");
    EXPECT_FALSE(hub().claimButton->gameObject().activeSelf());
    ASSERT_TRUE(runUntil([&] { return hub().claimButton->gameObject().activeSelf(); }, 1.1f));
    EXPECT_EQ(reported("daily"), 1);
}

TEST_F(TimedRewards, MovingTheClockMovesEveryCooldown) {
    storeTutorialDone();
    toMenus();
    timers().GetReward();
    step();
    EXPECT_EQ(RewardedTimeManager::secondsLeft(RewardedTimeManager::kDailyKey), 86400);
    platform::WallClock::advance(-hours(24));  // set back a day: the wait is two days now
    run(1.0f);
    EXPECT_EQ(RewardedTimeManager::secondsLeft(RewardedTimeManager::kDailyKey), 2 * 86400);
    EXPECT_EQ(text(hub().timer), "0:0:0");    // its day parts are not shown
    platform::WallClock::advance(hours(72));  // forward: over early
    // The next tick finds it over and the one after ends the countdown.
    ASSERT_TRUE(runUntil([&] { return hub().claimButton->gameObject().activeSelf(); }, 2.1f));
    EXPECT_EQ(RewardedTimeManager::secondsLeft(RewardedTimeManager::kDailyKey), std::nullopt);
}

TEST_F(TimedRewards, StoredDatesInTheRegionalFormStillReadAndOthersReadAsNow) {
    platform::LogCapture log;
    platform::Prefs::SetString(RewardedTimeManager::kDailyKey, "1/1/2025 1:00:00 AM");
    EXPECT_EQ(DateTimeExtension::GetSavedDate(RewardedTimeManager::kDailyKey), start + hours(1));
    platform::Prefs::SetString(RewardedTimeManager::kDailyKey, "soon");
    EXPECT_EQ(DateTimeExtension::GetSavedDate(RewardedTimeManager::kDailyKey), start);
    EXPECT_TRUE(
        log.contains("DateTimeExtension: \"SavedDate\" holds no readable date ('soon'); it reads as now"));
    EXPECT_EQ(stored(RewardedTimeManager::kDailyKey), "soon");  // left as it was
    EXPECT_EQ(DateTimeExtension::GetSavedDate("NeverStored"), start);
}

TEST_F(TimedRewards, LeavingStoresTheLastActivity) {
    toMenus();
    platform::WallClock::advance(minutes(5));
    hub().gameObject().setActive(false);
    EXPECT_EQ(GameConstants::GetPreviosActiveTime(), "2025-01-01 00:05:00");
}
