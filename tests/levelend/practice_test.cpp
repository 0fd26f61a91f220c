#include "level_end_fixture.h"

// A practice run ends once: a box that falls in the moments after the last kick may still turn a failure
// into a success, and a box that leaves the score short does not stage the loss twice.
TEST_F(LevelEnd, APracticeRunEndsOnceWhateverFallsAfterTheLastKick) {
    GameConstants::SetGameMode("PracticeMode");
    for (bool lateBoxReachesTarget : {true, false}) {
        SCOPED_TRACE(lateBoxReachesTarget);
        play(305);
        const int count = GameConstants::GetKnockDownModeCount();
        GameConstants::score() = 0.0f;
        GameConstants::hitsRemaining() = 1.0f;
        shot(false, Area::None);
        run(1.0f);
        // A box knocked down late.
        if (lateBoxReachesTarget) GameConstants::score() = static_cast<float>(gpm->TargetsArray[0]);
        gpm->PracticeCompleteCheck();
        run(5.0f);
        EXPECT_TRUE(gpm->freeStyleCompleted);
        EXPECT_EQ(LevelEndCelebrationManager::instance()->LevelWon, lateBoxReachesTarget);
        EXPECT_EQ(GameConstants::stars(), lateBoxReachesTarget ? 2 : 0);  // its first two targets are both 50
        EXPECT_EQ(GameConstants::GetKnockDownModeCount(), count + 1);
        EXPECT_TRUE(results.empty());  // the practice run is not a level result
    }
    GameConstants::SetGameMode("Classic");
}
