/*
 * Checks how the summary of a won level brings up its extra offers and how each affects the claim
 * that leads to the next level. Every test wins a level at the frontier with winAtFrontier(),
 * waits for the offer's menu and answers it through its buttons. The wheel lets the next level
 * start while it still turns, whereas the track item and the ball hold it back until the player
 * has answered.
 */
#include "level_end_fixture.h"

#include "levelend/BallGiveAway.h"
#include "levelend/FortuneWheels.h"
#include "levelend/RewardCostumeManager.h"
#include "platform/ui/canvas.h"

// The summary's offers: the level-end wheel after three stars on a new level above 10, the reward-track
// item when the bar is full, the ball give-away on a new level divisible by 6.
class SummaryOffers : public LevelEnd {
  protected:
    std::vector<FortuneWheelSpin::SpinInfo> stops;
    void SetUp() override {
        LevelEnd::SetUp();
        FortuneWheelSpin::SpinStopped().add(
            this, [this](const FortuneWheelSpin::SpinInfo& s) { stops.push_back(s); });
    }
    void TearDown() override {
        FortuneWheelSpin::SpinStopped().remove(this);
        LevelEnd::TearDown();
    }
    // Setting the passed count to the level about to be played makes the win a new completion,
    // which the offers depend on.
    void winAtFrontier(int level) {
        GenericVariables::setTotalLevelsPassed(level);
        play(level);
        winWithTopScore();
        ASSERT_TRUE(runUntil([&] { return popUpShown(levelendscene::kLevelCompletePopUp); }));
    }
    int coinsPaid() const {
        int sum = 0;
        for (const Payment& p : payments)
            sum += p.currency == "Coins" ? p.amount : 0;
        return sum;
    }
    static bool shownObject(const platform::Ref<platform::GameObject>& o) {
        // The reference may be unset, and an active object under an inactive parent does not count
        // as shown.
        return o && o->activeInHierarchy();
    }
};

TEST_F(SummaryOffers, TheLevelEndWheelPaysOnceAndStaysUpOverTheNextLevel) {
    winAtFrontier(11);
    ASSERT_TRUE(runUntil([&] { return shownObject(MenuManager::Instance()->SpinWheelPanel); }));
    // Read before the next level starts, so that the sum below uses the earnings of this one.
    const int earned = GameConstants::CoinsEarned();
    // The claim does not wait for the wheel: the next level starts in place while the disc turns.
    ASSERT_TRUE(runUntil([&] { return startsOf(12) == 1; }));
    EXPECT_TRUE(stops.empty());
    EXPECT_TRUE(shownObject(MenuManager::Instance()->SpinWheelPanel));
    ASSERT_TRUE(runUntil([&] { return shownObject(LevelEndFortuneWheel::Instance()->Backbutton); }));
    // Long enough for the disc to stop, and for a second stop or payment to show up if there were
    // one.
    run(10.0f);
    ASSERT_EQ(stops.size(), 1u);
    // A stop without a prize counts as 0, so the sum below holds either way.
    const int prize = stops[0].prize ? stops[0].prize->amount : 0;
    EXPECT_EQ(coinsPaid(), earned + prize);
    EXPECT_TRUE(platform::ui::pressButton("LevelEndFortuneWheel.Backbutton"));
    EXPECT_FALSE(shownObject(MenuManager::Instance()->SpinWheelPanel));
}

TEST_F(SummaryOffers, AFullBarOffersTheTrackItemAndTheClaimWaitsForTheAnswer) {
    // This is 15/16 of the bar, and the win adds the last 1/16.
    GameConstants::SetRewardProgress(0.9375f);
    winAtFrontier(3);
    LevelCompleteMenu& menu = summary();
    ASSERT_TRUE(runUntil([&] { return log.contains("Setting claim buttons"); }));
    const float set = now();
    ASSERT_TRUE(runUntil([&] { return shownObject(menu.RewardCostumeMenu); }));
    EXPECT_NEAR(now() - set, LevelCompleteMenu::kPopUpDelay, 2 * kDt);
    EXPECT_FALSE(menu._levelPassedCanvas->enabled());
    // Ten seconds without an answer must start neither the claim nor the next level.
    run(10.0f);
    EXPECT_FALSE(menu.isTransitioningLevel);
    EXPECT_EQ(startsOf(4), 0);
    ASSERT_TRUE(platform::ui::pressButton("RewardCostumeManager.NoThanksButton"));
    EXPECT_TRUE(menu._levelPassedCanvas->enabled());
    ASSERT_TRUE(runUntil([&] { return startsOf(4) == 1; }));
    EXPECT_EQ(GenericVariables::checkUnlockedFootballWithStatus(20), 1);  // item 1, offered
    EXPECT_EQ(GameConstants::GetGameOverRewardNumber(), 2);
}

TEST_F(SummaryOffers, ANewLevelDivisibleBySixOffersTheBallAndTheClaimWaitsForIt) {
    winAtFrontier(6);
    LevelCompleteMenu& menu = summary();
    ASSERT_TRUE(runUntil([&] { return shownObject(menu.footballGiveAwayMenu); }));
    BallGiveAway& roulette = *menu.footballGiveAwayMenu->getComponent<BallGiveAway>();
    ASSERT_TRUE(platform::ui::pressButton("BallGiveAway.getReward"));
    ASSERT_TRUE(runUntil([&] { return GenericVariables::checkUnlockedFootballWithStatus(38) == 2; }));
    EXPECT_EQ(GenericVariables::getcurrFootball(), 38);
    EXPECT_EQ(startsOf(7), 0);
    // The press fails until the button is available, so the condition both waits for it and
    // presses it.
    ASSERT_TRUE(runUntil([&] { return platform::ui::pressButton("BallGiveAway.continueButton"); }));
    EXPECT_FALSE(shownObject(roulette.Pointer));
    ASSERT_TRUE(runUntil([&] { return startsOf(7) == 1; }));
}
