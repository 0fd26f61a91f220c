#include "kick/PlayerScript.h"
#include "level_end_fixture.h"

#include "levelend/LevelFailManager.h"
#include "platform/animator.h"

namespace {
constexpr int kSummary = levelendscene::kLevelCompletePopUp;
constexpr int kFail = levelendscene::kLevelFailPopUp;
}  // namespace

class Staging : public LevelEnd {
  protected:
    LevelEndCelebrationManager& staging() const { return *LevelEndCelebrationManager::instance(); }

    void SetUp() override {
        LevelEnd::SetUp();
        GenericVariables::setTotalLevelsPassed(3);
    }
    // Plays level 3 to a win with one star and on to level 4's start.
    void winLevelThreeAndMoveOn() {
        play(3);
        lastKickAt(10.0f);
        ASSERT_TRUE(runUntil([&] { return startsOf(4) == 1; }));
    }
};

TEST_F(Staging, TheWinStagingChangesTheSceneAfterItsDelay) {
    play(3);
    lastKickAt(10.0f);
    EXPECT_TRUE(staging().Screen->activeSelf());
    EXPECT_FALSE(staging().Camera->activeSelf());
    run(1.1f);
    EXPECT_FALSE(staging().Camera->activeSelf());
    run(0.2f);
    EXPECT_TRUE(staging().Camera->activeSelf());
    EXPECT_TRUE(staging().LevelWon);
    EXPECT_EQ(gpm->Player->transform().position(), staging().PlayerStandPos->transform().position());
    EXPECT_TRUE(staging().PlayerAnimator->isInState("Celebration"));
    EXPECT_TRUE(staging().SkipButton->activeSelf());
    run(3.1f);
    EXPECT_FALSE(staging().SkipButton->activeSelf());
}

TEST_F(Staging, TheKickerChosenBetweenLevelsIsTheOneThatCelebrates) {
    winLevelThreeAndMoveOn();
    GameConstants::SetSelectedPlayer(1);
    play(4);
    step();
    platform::Ref<platform::GameObject> kicker = gpm->Player;
    ASSERT_TRUE(kicker);
    lastKickAt(15.0f);
    run(1.3f);
    EXPECT_EQ(staging().PlayerObj.get(), kicker.get());
    EXPECT_EQ(kicker->transform().position(), staging().PlayerStandPos->transform().position());
    EXPECT_TRUE(kicker->getComponent<platform::Animator>()->isInState("Celebration"));
}

TEST_F(Staging, ACelebrationWithoutClipsPlaysNone) {
    play(3);
    staging().AnimationList.clear();
    lastKickAt(10.0f);
    run(1.3f);
    EXPECT_TRUE(log.contains(
        "LevelEndCelebrationManager: AnimationList is empty, falling back to equipped celebration."));
    EXPECT_TRUE(staging().PlayerAnimator->isInState("Celebration"));
    EXPECT_EQ(staging().animatorOverrideController->overrideCount(), 0u);
}

// The skip's route is taken from the staging under way, not from the one of the level before it.
TEST_F(Staging, AnEarlySkipAfterAWonLevelOpensTheFailPanelOfALostOne) {
    winLevelThreeAndMoveOn();
    ASSERT_TRUE(staging().LevelWon);
    lastKickAt(0.0f);  // level 4 lost
    run(0.2f);
    ASSERT_TRUE(platform::ui::pressButton("LevelEndSkipButton"));
    step(2);
    EXPECT_TRUE(popUpShown(kFail));
    run(4.0f);
    EXPECT_TRUE(popUpShown(kFail));  // the staging's close-all, asked for before, leaves it open
    EXPECT_EQ(timesShown("LevelCompleteMenu"), 1);  // level 3's only
    EXPECT_EQ(timesShown("LevelFailMenu"), 1);
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 4);
}

TEST_F(Staging, AnEarlySkipAfterALostLevelOpensTheSummaryOfAWonOne) {
    play(3);
    GenericVariables::AddEnergy(1);  // the panel offers the restart while energy is left
    lastKickAt(0.0f);
    ASSERT_TRUE(runUntil([&] { return popUpShown(kFail); }));
    ASSERT_FALSE(staging().LevelWon);
    ASSERT_TRUE(platform::ui::pressButton("LevelFailRestartButton"));
    step();
    lastKickAt(10.0f);
    staging().SkipButtonPressed();
    ASSERT_TRUE(runUntil([&] { return popUpShown(kSummary); }, 3.0f));
    EXPECT_EQ(timesShown("LevelFailMenu"), 1);
    ASSERT_TRUE(runUntil([&] { return startsOf(4) == 1; }));
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 4);
    EXPECT_EQ(GenericVariables::getRating(3), 1);
}

// Pressed while the hub waits to open the summary, or while the summary is open: neither a second summary
// nor a lost unlock.
TEST_F(Staging, ALateSkipNeitherReopensTheSummaryNorLosesTheUnlock) {
    int level = 3;
    for (float skipAt : {0.5f, 3.0f}) {
        SCOPED_TRACE(skipAt);
        shown.clear();
        payments.clear();
        GenericVariables::setTotalLevelsPassed(level);
        play(level);
        lastKickAt(10.0f);
        run(skipAt);
        ASSERT_TRUE(platform::ui::pressButton("LevelEndSkipButton"));
        ASSERT_TRUE(runUntil([&] { return startsOf(level + 1) == 1; }));
        run(6.0f);
        EXPECT_EQ(timesShown("LevelCompleteMenu"), 1);
        EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), level + 1);
        EXPECT_EQ(payments.size(), 1u);
        EXPECT_EQ(startsOf(level + 1), 1);
        ++level;
    }
}

TEST_F(Staging, TheFailPanelRestartsTheLevelInPlaceForOneEnergy) {
    play(3);
    GenericVariables::AddEnergy(1);
    lastKickAt(0.0f);
    ASSERT_TRUE(runUntil([&] { return popUpShown(kFail); }));
    payments.clear();

    ASSERT_TRUE(platform::ui::pressButton("LevelFailRestartButton"));
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].currency, "Energy");
    EXPECT_EQ(payments[0].amount, -1);
    EXPECT_FALSE(popUpShown(kFail));
    EXPECT_FALSE(gpm->LevelEndBool);
    EXPECT_FALSE(staging().Screen->activeSelf());
    EXPECT_FLOAT_EQ(GameConstants::score(), 0.0f);
    EXPECT_FLOAT_EQ(GameConstants::hitsRemaining(), 20.0f);
    EXPECT_EQ(GameConstants::NumberOfRestarts(), 1);

    lastKickAt(0.0f);  // lost again, with no energy left: the shop in place of the restart
    ASSERT_TRUE(runUntil([&] { return popUpShown(kFail); }));
    EXPECT_FALSE(platform::ui::pressButton("LevelFailRestartButton"));
    EXPECT_TRUE(LevelFailManager::instance()->GoToShopButton->gameObject().activeSelf());
    MenuManager::Instance()->LevelFailedRestartGame();  // the retry itself pays nothing either
    EXPECT_TRUE(popUpShown(kFail));
    EXPECT_TRUE(gpm->LevelEndBool);
    EXPECT_EQ(GenericVariables::GetEnergy(), 0);
}

// The bonus level is played under the number of the level won before it; a retry keeps that number, so
// its summary moves on from there.
TEST_F(Staging, ARetriedBonusLevelStillLeadsToTheLevelAfterTheOneWonBeforeIt) {
    setRemote(4, true);
    GenericVariables::setTotalLevelsPassed(5);
    play(5);
    winWithTopScore();
    ASSERT_TRUE(runUntil([&] { return GameConstants::Mode() == 44; }));
    GenericVariables::AddEnergy(1);
    lastKickAt(0.0f);
    ASSERT_TRUE(runUntil([&] { return popUpShown(kFail); }));
    ASSERT_TRUE(platform::ui::pressButton("LevelFailRestartButton"));
    EXPECT_EQ(GameConstants::Mode(), 44);
    EXPECT_EQ(GameConstants::GetLevelNumber(), 5);

    winWithTopScore();
    ASSERT_TRUE(runUntil([&] { return startsOf(6) == 1; }));
    EXPECT_EQ(GameConstants::GetLevelNumber(), 6);
    EXPECT_EQ(startsOf(1), 0);
}

// Level 2 is a trophy level: at the frontier it stages the trophy timeline, which the next level cuts. With
// the fast summary the next level comes before the timeline's skip button is due.
TEST_F(Staging, ATrophyLevelPlaysItsTimelineAndLeavesNothingToTheNextLevel) {
    setRemote(6, true);
    setRemote(9, false, 100);
    GenericVariables::setTotalLevelsPassed(2);
    play(2);
    winWithTopScore();
    EXPECT_EQ(GameConstants::GetTrophyUnlockedNumber(), 0);
    EXPECT_EQ(GameConstants::GetSeasonCompleted(), "Yes");
    run(1.3f);
    EXPECT_TRUE(staging().LevelEndTimelineObject->activeSelf());
    EXPECT_EQ(gpm->Player->transform().parent(), &staging().LevelEndTimelineObject->transform());
    EXPECT_EQ(GameConstants::GetSeasonCompleted(), "No");

    ASSERT_TRUE(runUntil([&] { return startsOf(3) == 1; }));
    run(10.0f);
    EXPECT_EQ(timesShown("LevelCompleteMenu"), 1);
    EXPECT_FALSE(staging().LevelEndTimelineObject->activeSelf());
    EXPECT_FALSE(staging().Camera2->activeSelf());
    EXPECT_FALSE(staging().SkipButtonTrophyCutscene->activeSelf());
    EXPECT_FALSE(staging().PlayerAnimator->isInState("Celebration"));
    EXPECT_NE(gpm->Player->transform().parent(), &staging().LevelEndTimelineObject->transform());
}
