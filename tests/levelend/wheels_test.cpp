/*
 * Runs the daily fortune wheel and the level-end wheel from the drawn angle through the stop to
 * the payout. The prize table is checked without a scene, while the `Wheels` tests drive a scene
 * and let game time run until the fixture's `stops` and `payments` lists fill. Entries in both
 * lists carry the game time they were heard at, so the waits between press, stop and payment can
 * be measured. Both wheels write the same daily cooldown key.
 */
#include "rewards_fixture.h"

#include <map>

#include "platform/transform.h"

namespace {

struct DailyCase {
    float sector;
    float stop;
    int key;
    const char* currency;
    int amount;
};

}  // namespace

// The cases pair with `kAngles` by index, so their order matters. Drawing 36 gives the stop -(36 +
// 1800) = -1836, which is five whole turns and -36, the key of 800 Coins.
TEST(WheelPrizes, EachDailySectorStopsFiveTurnsOnAndPaysItsPrize) {
    const DailyCase cases[] = {
        // By drawn index, 0 to 9.
        {36, -1836, -36, "Coins", 800},     {72, -1872, -72, "Diamonds", 10},
        {108, -1908, -108, "Energy", 10},   {144, -1944, -144, "Coins", 100},
        {180, -1980, -180, "Coins", 350},   {216, -2016, -216, "Energy", 5},
        {252, -2052, -252, "Coins", 400},   {288, -2088, -288, "Diamonds", 5},
        {324, -2124, -324, "Diamonds", 50}, {360, -2160, 0, "Coins", 600},  // -0 reads as key 0
    };
    // Has to hold before the loop, which indexes `kAngles` by the number of cases.
    ASSERT_EQ(std::size(FortuneWheelManager::kAngles), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const DailyCase& c = cases[i];
        SCOPED_TRACE(c.sector);
        EXPECT_EQ(FortuneWheelManager::kAngles[i], c.sector);
        const float stop = -(c.sector + FortuneWheelSpin::kExtraTurns);
        EXPECT_EQ(stop, c.stop);
        EXPECT_EQ(FortuneWheelSpin::awardKey(stop), c.key);
        const WheelPrize* prize = nullptr;
        for (const WheelPrize& p : FortuneWheelManager::kPrizes)
            if (p.key == c.key) prize = &p;
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->currency, c.currency);
        EXPECT_EQ(prize->amount, c.amount);
    }
    // Six turns off -2339.9 leave -179.9. Rounding it would give -180, which is the key of a real
    // prize.
    EXPECT_EQ(FortuneWheelSpin::awardKey(-2339.9f), -179);  // truncated toward zero, the sign kept
}

class Wheels : public Rewards {
  protected:
    // Dereferences the instance unchecked, so the wheel's panel must have been opened first.
    FortuneWheelManager& daily() const { return *FortuneWheelManager::Instance(); }
    // A failed ASSERT in here ends only this helper; the calling test carries on.
    void openDaily() {
        toMenus();
        step();
        ASSERT_TRUE(press("UIAnimations.MainButton.4"));
        step();
        ASSERT_NE(FortuneWheelManager::Instance(), nullptr);
    }
};

TEST_F(Wheels, ADailySpinEasesForFourSecondsEndsOnItsAngleAndPaysThreeSecondsLater) {
    storeTutorialDone();
    openDaily();
    ASSERT_TRUE(press("FortuneWheelManager.TurnButton"));
    const float pressed = now();
    // The angle is drawn in the press itself, so the target can be read before any frame has run.
    const float target = daily()._finalAngle;
    run(2.0f);
    // Halfway through the time the smootherstep is halfway through the turn.
    EXPECT_NEAR(daily().discAngle(), target / 2.0f, 60.0f);
    ASSERT_TRUE(runUntil([&] { return !stops.empty(); }));
    EXPECT_NEAR(stops[0].at - pressed, 4.0f, 2 * kDt);
    EXPECT_EQ(daily().discAngle(), target);
    EXPECT_EQ(stops[0].angle, target);
    // The remainder keeps the sign: a target of -1836 leaves -36, the same place on the disc
    // without the turns.
    EXPECT_EQ(daily()._startAngle, std::fmod(target, 360.0f));
    EXPECT_TRUE(payments.empty());

    ASSERT_TRUE(runUntil([&] { return !payments.empty(); }));
    EXPECT_NEAR(payments[0].at - stops[0].at, 3.0f, 2 * kDt);
    EXPECT_EQ(payments[0].amount, stops[0].amount);
    // The spin restarts the daily cooldown from the payout.
    EXPECT_EQ(stored(RewardedTimeManager::kDailyKey),
              platform::formatDate(wallNow() + std::chrono::hours(24)));
    EXPECT_TRUE(shown(daily().WatchAdButton));
    EXPECT_FALSE(shown(daily().Backbutton));
    run(2.1f);
    EXPECT_TRUE(shown(daily().Backbutton));
}

TEST_F(Wheels, ASecondDailySpinNeedsTheAdvertAndItsSpinOffersNoMore) {
    storeTutorialDone();
    openDaily();
    ASSERT_TRUE(press("FortuneWheelManager.TurnButton"));
    ASSERT_TRUE(runUntil([&] { return shown(daily().Backbutton); }));
    EXPECT_FALSE(press("FortuneWheelManager.TurnButton"));
    // Long enough to show that no timer brings the turn button back after the first spin.
    run(5.0f);
    EXPECT_FALSE(press("FortuneWheelManager.TurnButton"));
    EXPECT_EQ(stops.size(), 1u);

    ASSERT_TRUE(press("FortuneWheelManager.WatchAdButton"));
    EXPECT_EQ(GenericVariables::RewardAdIndex(), 11);
    watched(11);
    EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    EXPECT_FALSE(shown(daily().WatchAdButton));
    EXPECT_FALSE(shown(daily().Backbutton));
    ASSERT_TRUE(press("FortuneWheelManager.TurnButton"));
    // The list still holds the first spin's payment, so the second spin makes it two.
    ASSERT_TRUE(runUntil([&] { return payments.size() == 2; }));
    run(0.15f);
    EXPECT_TRUE(shown(daily().Backbutton));  // the watched branch: 0.1 s, and no further advert
    EXPECT_FALSE(shown(daily().WatchAdButton));
    EXPECT_EQ(stops.size(), 2u);
}

TEST_F(Wheels, HidingTheWheelDuringTheWaitPaysNothing) {
    storeTutorialDone();
    openDaily();
    ASSERT_TRUE(press("FortuneWheelManager.TurnButton"));
    ASSERT_TRUE(runUntil([&] { return !stops.empty(); }));
    // Half of the three seconds between stop and payout. The ten seconds after hiding go well past
    // the moment the prize was due, and the missing key shows that the cooldown is written by the
    // payout and not by the stop.
    run(1.5f);
    ASSERT_TRUE(press("UIAnimations.MainButton.0"));
    run(10.0f);
    EXPECT_TRUE(payments.empty());
    EXPECT_FALSE(platform::Prefs::HasKey(RewardedTimeManager::kDailyKey));
}

TEST_F(Wheels, ADailySpinInPlayShowsTheBackButtonSoonAndNoAdvert) {
    storeTutorialDone();
    play(4);
    // In play the panel is opened directly instead of through the menu button.
    platform::GameObject& panel = *hub().MainPanels[screens::FortuneWheel];
    panel.setActive(true);
    step();
    ASSERT_TRUE(press("FortuneWheelManager.TurnButton"));
    ASSERT_TRUE(runUntil([&] { return !payments.empty(); }));
    EXPECT_FALSE(shown(daily().Backbutton));
    run(0.12f);
    EXPECT_TRUE(shown(daily().Backbutton));
    EXPECT_FALSE(shown(daily().WatchAdButton));
}

TEST_F(Wheels, TheLevelEndWheelNeverDrawsItsLastSectorAndDrawsTheOthersAlike) {
    toMenus();
    hub().SpinWheelPanel->setActive(true);
    step();
    LevelEndFortuneWheel& wheel = *LevelEndFortuneWheel::Instance();
    std::map<int, int> keys;
    constexpr int kSpins = 3000;
    for (int i = 0; i < kSpins; ++i) {
        // Each call draws again although no frame runs in between, and only the drawn angle is
        // read.
        wheel.TurnWheel();
        ++keys[FortuneWheelSpin::awardKey(wheel._finalAngle)];
    }
    // Checked before the loop below, because `keys[key]` would add a missing key with a count of
    // zero.
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys.count(-270), 0u);
    for (int key : {0, -90, -180}) {
        SCOPED_TRACE(key);
        // An even draw gives 1000 of 3000 to each key with a standard deviation of about 26. The
        // bounds of 900 and 1110 lie roughly four deviations out, so chance alone rarely fails
        // this.
        EXPECT_GE(keys[key], kSpins * 30 / 100);
        EXPECT_LE(keys[key], kSpins * 37 / 100);
    }
}

TEST_F(Wheels, TheLevelEndWheelSpinsByItselfRestartsTheDailyCooldownAndClosesBeforeItsEvent) {
    toMenus();
    bool hiddenAtDone = false;
    int done = 0;
    // The listener notes the panel's state at the moment of the event, since looking after the
    // press could not tell which came first. It captures locals by reference and so must be
    // removed before the test returns.
    LevelEndFortuneWheel::LevelEndSpinDone_().add(this, [&] {
        ++done;
        hiddenAtDone = !hub().SpinWheelPanel->activeSelf();
    });
    hub().SpinWheelPanel->setActive(true);
    const float shownAt = now();
    ASSERT_TRUE(runUntil([&] { return !stops.empty(); }));
    EXPECT_EQ(stops[0].wheel, "levelend");
    EXPECT_NEAR(stops[0].at - shownAt, 0.3f + 4.0f, 3 * kDt);
    ASSERT_TRUE(runUntil([&] { return shown(LevelEndFortuneWheel::Instance()->Backbutton); }));
    EXPECT_EQ(paid("Coins"), stops[0].amount);
    // Running game time leaves the wall clock alone, so the date stored at the payout can still be
    // computed here.
    EXPECT_EQ(stored(RewardedTimeManager::kDailyKey),
              platform::formatDate(wallNow() + std::chrono::hours(24)));
    EXPECT_FALSE(shown(LevelEndFortuneWheel::Instance()->WatchAdButton));
    ASSERT_TRUE(press("LevelEndFortuneWheel.Backbutton"));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hiddenAtDone);
    LevelEndFortuneWheel::LevelEndSpinDone_().remove(this);
}
