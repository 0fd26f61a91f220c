/*
 * Plays the ball give-away pop-up on the live menus scene and checks which ball it grants, how its
 * pointer moves and when it lets the player leave. The summary has to be up first, because popUp()
 * reaches the pop-up through the LevelCompleteMenu instance. After open(), tests press buttons by
 * name and let game time pass with run(), then read the outcome from the stored ball statuses and
 * the ball worn.
 */
#include "rewards_fixture.h"

#include "levelend/BallGiveAway.h"
#include "levelend/LevelCompleteMenu.h"
#include "platform/transform.h"
#include "platform/ui/button.h"

class GiveAway : public Rewards {
  protected:
    void SetUp() override {
        Rewards::SetUp();
        toMenusWithSummary();
    }
    platform::GameObject& popUp() const { return *LevelCompleteMenu::Instance()->footballGiveAwayMenu; }
    BallGiveAway& roulette() const { return *popUp().getComponent<BallGiveAway>(); }
    void open() {
        popUp().setActive(true);
        step();
    }
    bool continuePressable() const {
        return roulette().continueButton->getComponent<platform::ui::Button>()->pressable();
    }
};

TEST_F(GiveAway, TheFirstLockedChestBallIsGrantedAndWorn) {
    struct Case {
        int owned;  // chest balls from 38 on already owned
        int granted;
    } cases[] = {{0, 38}, {3, 41}, {15, -1}};
    // With 3 owned, balls 38 to 40 get status 2 and 41 is the first left at 0, so 41 is granted;
    // with 15 owned none is left, marked by -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        // All fifteen statuses are rewritten, since the case before may have granted a ball.
        for (int ball = 38; ball <= 52; ++ball)
            GenericVariables::saveUnlockedFootballWithStatus(ball, ball < 38 + c.owned ? 2 : 0);
        GenericVariables::saveFootball(0);
        open();
        ASSERT_TRUE(press("BallGiveAway.getReward"));
        EXPECT_FALSE(roulette().getReward->interactable());
        EXPECT_FALSE(continuePressable());
        // Covers every hop and the final wait, with 0.05 s to spare for frame rounding.
        run(BallGiveAway::kHops * BallGiveAway::kHopSeconds + BallGiveAway::kLastWait + 0.05f);
        EXPECT_TRUE(continuePressable());
        if (c.granted < 0) {
            EXPECT_TRUE(roulette().Pointer->activeSelf());  // nothing won: the pointer stays
            EXPECT_EQ(GenericVariables::getcurrFootball(), 0);
        } else {
            EXPECT_FALSE(roulette().Pointer->activeSelf());
            EXPECT_EQ(GenericVariables::checkUnlockedFootballWithStatus(c.granted), 2);
            EXPECT_EQ(GenericVariables::getcurrFootball(), c.granted);
            // Ball 52 ends the range set up above, so it has no neighbour to check for a second
            // grant.
            if (c.granted < 52) {
                EXPECT_EQ(GenericVariables::checkUnlockedFootballWithStatus(c.granted + 1), 0);
            }
        }
        ASSERT_TRUE(press("BallGiveAway.continueButton"));
        EXPECT_FALSE(popUp().activeSelf());
    }
}

TEST_F(GiveAway, ThePointerNeverHopsOntoTheSlotItLeft) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        platform::ScopedRandom draws(seed);
        open();
        ASSERT_TRUE(press("BallGiveAway.getReward"));
        int last = roulette().currentPosPointer;
        // The position read right after the press counts as the first, leaving kHops - 1 moves to
        // compare.
        for (int hop = 1; hop < BallGiveAway::kHops; ++hop) {
            run(BallGiveAway::kHopSeconds);
            EXPECT_NE(roulette().currentPosPointer, last);
            const glm::vec3 slot = roulette()
                                       .BallsArray[static_cast<std::size_t>(roulette().currentPosPointer)]
                                       ->transform()
                                       .position();
            EXPECT_LT(glm::distance(roulette().Pointer->transform().position(), slot), 0.01f);
            last = roulette().currentPosPointer;
        }
        run(1.0f);
        popUp().setActive(false);
    }
}

TEST_F(GiveAway, ContinueBeforeTheRouletteLeavesWithoutABall) {
    open();
    EXPECT_FALSE(roulette().continueButton->activeSelf());
    // The button is hidden at first, so a press before the delay has passed would find nothing to
    // leave with.
    run(BallGiveAway::kContinueDelay + 0.05f);
    ASSERT_TRUE(press("BallGiveAway.continueButton"));
    EXPECT_FALSE(popUp().activeSelf());
    EXPECT_EQ(GenericVariables::checkUnlockedFootballWithStatus(38), 0);
}
