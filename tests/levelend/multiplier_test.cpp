/*
 * Checks the reward multiplier first as a plain function of the pointer's offset, then as a panel
 * on the menus scene. open() fixes the earned coins and the pointer's place, which decides the
 * zone; a claim then reports its multiplier through an event, and the payment follows some time
 * after the advert. Claims gathered here and payments recorded by the base fixture are what the
 * tests compare.
 */
#include "rewards_fixture.h"

#include "levelend/LevelCompleteMenu.h"
#include "levelend/PointerValueTracker.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

TEST(MultiplierZones, TheZoneFollowsThePointersOffsetInFifthsOfTheBar) {
    // A boundary belongs to the zone nearer the centre: 0.4 still gives 5 and 0.41 gives 3, 1.2
    // gives 3 and 1.21 gives 2. The sign makes no difference.
    struct Case {
        double r;
        float multiplier;
    } cases[] = {{0.0, 5}, {0.4, 5},  {-0.4, 5}, {0.41, 3},  {-0.41, 3},
                 {1.2, 3}, {-1.2, 3}, {1.21, 2}, {-1.21, 2}, {2.5, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(PointerValueTracker::multiplierFor(c.r), c.multiplier) << c.r;
}

class Multiplier : public Rewards {
  protected:
    std::vector<float> claims;
    void SetUp() override {
        Rewards::SetUp();
        toMenusWithSummary();
        PointerValueTracker::MultiplierClaimed().add(this, [this](float m) { claims.push_back(m); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to go before the fixture does.
        PointerValueTracker::MultiplierClaimed().remove(this);
        Rewards::TearDown();
    }
    platform::GameObject& panel() const { return *hub().rewardMultiplierPanel; }
    PointerValueTracker& bar() const { return *panel().getComponent<PointerValueTracker>(); }
    // The pointer held at r fifths of the bar from its centre.
    void open(int earned, float r) {
        GameConstants::CoinsEarned() = earned;
        panel().setActive(true);
        step();
        // The pointer must stop before it is placed, or the next step would sweep it away. That
        // step also lets the tracker read the new place: r = 0.8 lies between 0.4 and 1.2, hence
        // x3.
        bar().pointer->gameObject().getComponent<PointerMovement>()->StopPointer();
        bar().pointer->transform().setLocalPosition({r * bar().multiplierOffset, 0.0f, 0.0f});
        step();
    }
};

TEST_F(Multiplier, ThePointerSweepsTheBarOnceASecond) {
    panel().setActive(true);
    step();
    auto x = [&] { return bar().pointer->transform().localPosition().x; };
    // End to end is 800 units a second, so the tolerance of 15 units allows about 0.02 s of timing
    // error.
    run(1.0f);
    EXPECT_NEAR(x(), 400.0f, 15.0f);
    run(1.0f);
    EXPECT_NEAR(x(), -400.0f, 15.0f);
    EXPECT_EQ(bar().multiplierValue, 2.0f);
    run(0.5f);
    EXPECT_NEAR(x(), 0.0f, 15.0f);
    EXPECT_EQ(bar().multiplierValue, 5.0f);
    EXPECT_EQ(bar().multiplierText->text(), "x5");
}

TEST_F(Multiplier, AWatchedAdvertPaysTheEarnedCoinsTimesTheZone) {
    GenericVariables::AddCoins(1000);
    // Forgets the starting balance's own payment, so the list later holds only what the panel
    // pays.
    payments.clear();
    open(150, 0.8f);
    EXPECT_EQ(bar().multiplierText->text(), "x3");
    EXPECT_EQ(bar().upperBarText->text(), "1000");
    ASSERT_TRUE(press("PointerValueTracker.claimButtonImage"));
    EXPECT_EQ(GenericVariables::RewardAdIndex(), 26);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0], 3.0f);
    // Frozen: the pointer no longer moves the multiplier.
    bar().pointer->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    step();
    EXPECT_EQ(bar().multiplierValue, 3.0f);
    watched(26);
    EXPECT_EQ(GenericVariables::RewardAdIndex(), 26);  // this pop-up leaves the code
    EXPECT_FALSE(shown(bar().nothanksButton));
    // The two waits bracket the payment between 1.9 s and 2.1 s after the advert: 150 coins times
    // 3 is 450, which takes the balance from 1000 to 1450.
    run(1.9f);
    EXPECT_TRUE(payments.empty());
    run(0.2f);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].amount, 450);
    EXPECT_EQ(bar().upperBarText->text(), "1450");
    EXPECT_TRUE(LevelCompleteMenu::Instance()->ClaimButtonForTutorialLevels->gameObject().activeSelf());
    run(1.05f);
    EXPECT_FALSE(panel().activeSelf());
}

TEST_F(Multiplier, NoThanksPaysNothingAndShowsTheNormalClaim) {
    open(150, 0.0f);
    ASSERT_TRUE(press("PointerValueTracker.nothanksButton"));
    step(2);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_TRUE(payments.empty());
    // The way out decides the button: a refusal shows this one, a paid multiplier the tutorial
    // one.
    EXPECT_TRUE(LevelCompleteMenu::Instance()->ClaimButton->gameObject().activeSelf());
    EXPECT_FALSE(LevelCompleteMenu::Instance()->ClaimButtonForTutorialLevels->gameObject().activeSelf());
}
