/*
 * Follows the summary after a won level: the coins are counted up on the label, the claim starts
 * by itself, the payment is made when the coins land, and the next level starts. The fixture puts
 * the player at level 3 with 100 coins, and winOneStar() plays up to the open summary. The tests
 * then step in at chosen moments, with the reward for doubled coins, a second claim or a failing
 * analytics service, and check that payment and level start still come out right. The last two
 * cover the ratings around the bonus level and the progress of the reward track.
 */
#include "level_end_fixture.h"
#include "platform/services/sent_events.h"
#include "services/PluginCallBackManager.h"

#include <limits>

namespace {
constexpr int kSummary = levelendscene::kLevelCompletePopUp;

// Level 3 at the frontier, won with one star: 80 coins on a wallet of 100.
constexpr int kLevel = 3;
constexpr int kStart = 100;
constexpr int kEarned = 80;
}  // namespace

class Summary : public LevelEnd {
  protected:
    PluginCallBackManager* rewards = nullptr;

    void SetUp() override {
        LevelEnd::SetUp();
        // The passed count equals the level played, so the win counts as a new completion.
        GenericVariables::setTotalLevelsPassed(kLevel);
        GenericVariables::AddCoins(kStart);
        // The starting coins are recorded as a payment too, and would upset the counts below.
        payments.clear();
    }

    void winOneStar() {
        play(kLevel);
        lastKickAt(10.0f);
        ASSERT_TRUE(runUntil([&] { return popUpShown(kSummary); }));
    }
    std::string coinLabel() const { return summary().CoinsTxt->text(); }

    // The advert for the doubled coins was watched to the end.
    void doubledCoinsWatched() {
        // Created on first use and then kept, so that later cases raise the reward from the same
        // component; the world owns it.
        if (!rewards)
            rewards = &engine.world().create("PluginCallBackManager").addComponent<PluginCallBackManager>();
        GenericVariables::RewardAdIndex() = 1;
        rewards->GaveReward();
    }
    int coinsPaid() const {
        int sum = 0;
        for (const Payment& p : payments)
            sum += p.currency == "Coins" ? p.amount : 0;
        return sum;
    }
};

TEST_F(Summary, CountsUpThenClaimsAndMovesOnInGameTime) {
    winOneStar();
    EXPECT_EQ(summary().CoinsText->text(), "80");
    EXPECT_EQ(coinLabel(), "100");

    ASSERT_TRUE(runUntil([&] { return coinLabel() != "100"; }));
    // The change is noticed a frame after the count began, hence the one frame taken off.
    const float countStart = now() - kDt;
    std::vector<int> labels;
    // The condition also samples the label on each poll, so that the check below can show that the
    // count never runs backwards.
    ASSERT_TRUE(runUntil([&] {
        labels.push_back(std::stoi(coinLabel()));
        return coinLabel() == "180";
    }));
    const float counted = now();
    EXPECT_NEAR(counted - countStart, LevelCompleteMenu::kCountUpSeconds, 2 * kDt);
    EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end()));

    ASSERT_TRUE(runUntil([&] { return !payments.empty(); }));
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].amount, kEarned);
    // The coins are paid when they land, not when the claim starts, so both times have to pass
    // after the count.
    EXPECT_NEAR(payments[0].at - counted,
                LevelCompleteMenu::kClaimDelay + LevelCompleteMenu::kCoinFlightSeconds, 3 * kDt);

    ASSERT_TRUE(runUntil([&] { return startsOf(kLevel + 1) == 1; }));
    EXPECT_NEAR(now() - payments[0].at, LevelCompleteMenu::kMoveOnDelay, 2 * kDt);
    EXPECT_EQ(GenericVariables::GetCoins(), kStart + kEarned);
    EXPECT_FALSE(popUpShown(kSummary));
}

TEST_F(Summary, ACountUpPastTheIntRangeStopsAtItsTop) {
    // The 100 coins already there plus the largest int stay at the largest int, and the 80 earned
    // on top must not wrap the label to a negative number.
    GenericVariables::AddCoins(std::numeric_limits<int>::max());  // the wallet saturates
    payments.clear();
    winOneStar();
    ASSERT_TRUE(runUntil([&] { return !payments.empty(); }));
    EXPECT_EQ(coinLabel(), std::to_string(std::numeric_limits<int>::max()));
}

// The claim starts by itself; the advert's reward may come before it, while it waits for the coins to
// land, or after it paid. Whenever it comes, the doubled amount is what ends up in the wallet, and the
// next level is loaded once.
TEST_F(Summary, DoubledCoinsArePaidOnceAndTheNextLevelLoadsOnce) {
    struct Case {
        const char* when;
        std::function<bool()> ready;
    } cases[] = {
        {"during the count-up", [this] { return coinLabel() != "100"; }},
        {"while the claim waits", [this] { return summary().isTransitioningLevel; }},
        {"after the claim paid", [this] { return !payments.empty(); }},
    };
    // The cases win levels 3, 4 and 5 in turn, so each one is a new completion.
    int level = kLevel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        GenericVariables::setTotalLevelsPassed(level);
        const int before = GenericVariables::GetCoins();
        payments.clear();
        play(level);
        lastKickAt(10.0f);
        ASSERT_TRUE(runUntil([&] { return popUpShown(kSummary); }));
        // Read for each case, as the three levels need not earn the same.
        const int earned = GameConstants::CoinsEarned();
        ASSERT_TRUE(runUntil(c.ready));
        doubledCoinsWatched();
        EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);

        ASSERT_TRUE(runUntil([&] { return startsOf(level + 1) == 1; }));
        // Leaves time for a second payment or level start to show up, had one been left pending.
        run(4.0f);
        // Claim and advert together come to twice the earnings, so 80 earned pays 160, whichever
        // of them is first.
        EXPECT_EQ(coinsPaid(), 2 * earned);
        EXPECT_EQ(GenericVariables::GetCoins(), before + 2 * earned);
        EXPECT_EQ(startsOf(level + 1), 1);
        EXPECT_EQ(GameConstants::GetLevelNumber(), level + 1);
        ++level;
    }
}

TEST_F(Summary, AFailingAnalyticsServiceChangesNothingOfTheLevelItsWinOrItsDoubledCoins) {
    // Set before the level is played, so that the events of the level itself are refused as well.
    platform::SentEvents::of(engine).setFailingAll(true);
    const int before = GenericVariables::GetCoins();
    winOneStar();
    const int earned = GameConstants::CoinsEarned();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);
    doubledCoinsWatched();
    ASSERT_TRUE(runUntil([&] { return startsOf(kLevel + 1) == 1; }));
    EXPECT_EQ(GenericVariables::GetCoins(), before + 2 * earned);
    // The events were tried and refused, not skipped.
    EXPECT_TRUE(log.contains("The analytics service did not take the event Levels"));
    EXPECT_TRUE(platform::SentEvents::of(engine).all().empty());
}

TEST_F(Summary, ASecondClaimWhileOneRunsOnlySaysSo) {
    winOneStar();
    // The flag marks a claim under way, so the direct call below is certain to meet one.
    ASSERT_TRUE(runUntil([&] { return summary().isTransitioningLevel; }));
    summary().LevelSuccessNextButton();
    EXPECT_TRUE(log.contains(
        "[LevelCompleteMenu] Already transitioning, ignoring duplicate LevelSuccessClaimButtonClick call."));
    ASSERT_TRUE(runUntil([&] { return startsOf(kLevel + 1) == 1; }));
    run(3.0f);
    EXPECT_EQ(payments.size(), 1u);
    EXPECT_EQ(startsOf(kLevel + 1), 1);
}

// Level 5 is followed by the bonus level while the remote bonus switch is on. The bonus level is played
// under level 5's number; its stars are its own.
TEST_F(Summary, TheBonusLevelKeepsTheRatingOfTheLevelWonBeforeIt) {
    setRemote(4, true);
    GenericVariables::setTotalLevelsPassed(5);
    play(5);
    winWithTopScore();
    ASSERT_TRUE(runUntil([&] { return GameConstants::Mode() == 44; }));
    EXPECT_EQ(GameConstants::GetLevelNumber(), 5);
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 6);
    EXPECT_EQ(GenericVariables::getRating(5), 3);

    // Meeting the lowest target exactly is already enough for a win.
    lastKickAt(static_cast<float>(gpm->TargetsArray[0]));  // one star on the bonus level
    ASSERT_TRUE(runUntil([&] { return popUpShown(kSummary); }));
    // The bonus level's single star goes to rating 0, so it does not overwrite the three stars of
    // level 5.
    EXPECT_EQ(GenericVariables::getRating(5), 3);
    EXPECT_EQ(GenericVariables::getRating(0), 1);
    ASSERT_TRUE(runUntil([&] { return summary().isTransitioningLevel; }));
    EXPECT_EQ(summary().stars, 1);

    ASSERT_TRUE(runUntil([&] { return startsOf(6) == 1; }));
    EXPECT_EQ(GenericVariables::getRating(5), 3);
    // The count went to 6 with level 5 and must not move again for the bonus level.
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 6);
}

TEST_F(Summary, TheRewardTrackGainsASixteenthPerNewCompletionAndNothingOnAReplay) {
    // This is 15/16, so one new completion brings the bar to exactly 1.0.
    GameConstants::SetRewardProgress(0.9375f);
    winOneStar();
    ASSERT_TRUE(runUntil([&] { return summary().RewardProgressText->text() == "100%"; }));
    EXPECT_FLOAT_EQ(GameConstants::GetRewardProgress(), 1.0f);
    // The full bar offers its item; the claim waits for the answer.
    ASSERT_TRUE(runUntil([] { return platform::ui::pressButton("RewardCostumeManager.NoThanksButton"); }));
    ASSERT_TRUE(runUntil([&] { return startsOf(kLevel + 1) == 1; }));
    EXPECT_FLOAT_EQ(GameConstants::GetRewardProgress(), 0.0f);  // the full bar empties with its summary

    GameConstants::SetRewardProgress(0.125f);
    play(2);  // a replay
    winWithTopScore();
    ASSERT_TRUE(runUntil([&] { return popUpShown(kSummary); }));
    ASSERT_TRUE(runUntil([&] { return summary().isTransitioningLevel; }));
    EXPECT_TRUE(log.contains("NO PROGRESSSSSS"));
    EXPECT_FLOAT_EQ(GameConstants::GetRewardProgress(), 0.125f);
    // The progress of 0.125 is 12.5 percent, which the label rounds up.
    EXPECT_EQ(summary().RewardProgressText->text(), "13%");
}
