// Missions and the reward kick in the gameplay scene: their designs, their shots and how they end.
#include "levelend/level_end_fixture.h"

#include <string>
#include <vector>

#include "kick/GoalKeeperLevel.h"
#include "levelend/RewardShotEndMenu.h"
#include "platform/ui/text.h"

namespace gc = GameConstants;

namespace {

struct KeeperChange {
    float at;
    int level;
};

}  // namespace

class Missions : public LevelEnd {
  protected:
    std::vector<GamePlayManager::MissionEndInfo> ends;
    std::vector<KeeperChange> keeper;

    void SetUp() override {
        LevelEnd::SetUp();
        GamePlayManager::MissionEnded().add(
            this, [this](const GamePlayManager::MissionEndInfo& i) { ends.push_back(i); });
        GoalKeeperLevel::EventChangeLevel().add(this, [this](const LevelGK&, int level) {
            keeper.push_back({now(), level});
        });
    }
    void TearDown() override {
        GamePlayManager::MissionEnded().remove(this);
        GoalKeeperLevel::EventChangeLevel().remove(this);
        LevelEnd::TearDown();
    }

    void startMission(int mission) {
        gc::SetMissionNumber(mission);
        gc::SetGameMode("Missions");
        play(5);
    }
    void startRewardKick() {
        gc::SetGameMode("RewardShot2");
        play(5);
    }
    // The ball went through a prize target worth `amount` of `kind`, as its contact records it.
    static void hitPrize(RewardState kind, int amount) {
        RewardShotEndMenu::reward() = kind;
        gc::RewardShotPassCoins() = amount;
        Shoot::DartBoardHitBool() = true;
    }
    bool endMenuShown() const { return MenuManager::Instance()->RewardKick_End_Menu->activeInHierarchy(); }
    std::string endMenuAmount() const { return RewardShotEndMenu::instance()->CoinsText->text(); }
};

// Every mission's design, and the designs that change nothing.
TEST_F(Missions, EachMissionWritesItsDesign) {
    startMission(1);
    struct Row {
        int mission;
        int kicks;
        gc::missionMode kind;
        int target;  // goals, or the score of a score mission
        int seconds;
        int keeperLevel;
        int coins;
        bool penalty;
    };
    using K = gc::missionMode;
    const Row rows[] = {
        {1, 1, K::goalTarget, 1, 0, 2, 200, false},      {2, 1, K::goalTarget, 1, 0, 2, 300, true},
        {3, 5, K::tournamentGoals, 1, 0, 2, 400, true},  {4, 2, K::goalTarget, 1, 0, 2, 500, false},
        {5, 1, K::goalTarget, 1, 0, 2, 1000, true},      {6, 10, K::goalTarget, 7, 0, 2, 700, false},
        {7, 15, K::scoreTarget, 350, 0, 3, 800, false},  {8, 20, K::goalTarget, 10, 70, 3, 1000, false},
        {9, 15, K::scoreTarget, 600, 0, 2, 1100, false}, {10, 1, K::goalTarget, 5, 7, 1, 1500, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mission);
        gc::SetMissionNumber(r.mission);
        gc::_distanceMode() = gc::DistanceMode::none;
        gc::setTargetGoals(0);
        gc::MissionTargetScore() = 0;
        gpm->timerbool = false;
        keeper.clear();
        gpm->MissionDetailsSetter();
        run(0.35f);
        EXPECT_EQ(gc::hitsRemaining(), static_cast<float>(r.kicks));
        EXPECT_EQ(gc::_MissionModeState(), r.kind);
        EXPECT_EQ(r.kind == K::scoreTarget ? gc::MissionTargetScore() : gc::GetTargetGoals(), r.target);
        EXPECT_EQ(gpm->timerbool, r.seconds > 0);
        if (r.seconds > 0) {
            EXPECT_EQ(gc::timer(), static_cast<float>(r.seconds));
        }
        ASSERT_FALSE(keeper.empty());
        EXPECT_EQ(keeper.back().level, r.keeperLevel);
        EXPECT_EQ(gc::MissionPassCoins(), r.coins);
        EXPECT_EQ(gc::_distanceMode() == gc::DistanceMode::Penalty, r.penalty);
    }

    // Missions 0 and 11 and the second reward-shot mode touch nothing.
    gc::hitsRemaining() = 9.0f;
    gc::MissionPassCoins() = 9;
    gc::RewardShotPassCoins() = 9;
    for (int none : {0, 11}) {
        gc::SetMissionNumber(none);
        gpm->MissionDetailsSetter();
    }
    gc::SetRewardShotMode(2);
    gpm->RewardShotDetailsSetter();
    EXPECT_EQ(gc::hitsRemaining(), 9.0f);
    EXPECT_EQ(gc::MissionPassCoins(), 9);
    EXPECT_EQ(gc::RewardShotPassCoins(), 9);

    gc::SetRewardShotMode(1);
    gpm->RewardShotDetailsSetter();
    EXPECT_EQ(gc::hitsRemaining(), 3.0f);
    EXPECT_EQ(gc::RewardShotPassCoins(), 500);
    gpm->RewardShot2DetailsSetter();
    EXPECT_EQ(gc::hitsRemaining(), 1.0f);
    EXPECT_EQ(gc::GetTargetGoals(), 1);
    EXPECT_EQ(GamePlayManager::EnvironmentNumber(), 4);
    EXPECT_EQ(gc::RewardShotPassCoins(), 50);
}

TEST_F(Missions, AGoalOnMissionFiveKeepsItsKickAndOnlyAMissSpendsOne) {
    startMission(5);
    shot(true, Area::Normal);
    EXPECT_EQ(gc::hitsRemaining(), 1.0f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].won);
    EXPECT_EQ(ends[0].coins, 1000);

    startMission(5);
    shot(false, Area::None);
    EXPECT_EQ(gc::hitsRemaining(), 0.0f);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_FALSE(ends[1].won);
    EXPECT_EQ(ends[1].coins, 0);
}

// Each goal sets the clock to goals + 5 s and, 0.3 s later, the keeper to the goals scored.
TEST_F(Missions, MissionTenBuysTimeAndAHarderKeeperWithEveryGoal) {
    startMission(10);
    run(1.0f);
    keeper.clear();
    for (int goal = 1; goal <= 3; ++goal) {
        shot(true, Area::Normal);
        run(0.5f);
    }
    EXPECT_EQ(gc::goalScored(), 3.0f);
    const float third = now() - 0.5f;
    ASSERT_EQ(keeper.size(), 3u);
    EXPECT_EQ(keeper[2].level, 3);
    EXPECT_NEAR(keeper[2].at - third, 0.3f, 0.02f);
    // The mission's countdown still holds the clock at what the third goal set.
    EXPECT_EQ(gc::timer(), 8.0f);
    EXPECT_TRUE(ends.empty());
}

TEST_F(Missions, AScoreMissionCountsPointsByZoneNotGoals) {
    startMission(7);
    shot(true, Area::Top);
    shot(true, Area::CornerLeft);
    EXPECT_EQ(gc::score(), 150.0f);
    EXPECT_EQ(gc::goalScored(), 0.0f);
    EXPECT_EQ(gc::hitsRemaining(), 13.0f);
    for (int i = 0; i < 3; ++i)
        shot(true, Area::CornerRight);
    ASSERT_EQ(ends.size(), 1u);  // 420 of 350
    EXPECT_TRUE(ends[0].won);
}

// The newest mission counts once, even when won again before its success pop-up unlocks the next one; a
// replay of an older one marks it passed and counts nothing.
TEST_F(Missions, AMissionWonAgainIsNotCountedAgain) {
    platform::Prefs::SetInt("CurrentUnlockedMission", 6);
    for (int mission : {6, 6, 2}) {
        SCOPED_TRACE(mission);
        startMission(mission);
        gc::goalScored() = static_cast<float>(gc::GetTargetGoals() - 1);
        shot(true, Area::Normal);
        ASSERT_TRUE(runUntil([&] { return popUpShown(screens::MissionSuccess); }, 2.0f));
        EXPECT_TRUE(gc::IsMissionPassed(mission));
        EXPECT_EQ(gc::GetTotalMissionsCompleted(), 1);
    }
    EXPECT_EQ(GenericVariables::GetCurrentUnlockedMission(), 6);
}

// The staging closes every pop-up 0.5 s after it began; the mission's result pop-up opens before that
// and stays.
TEST_F(Missions, AMissionsResultPopUpStaysOpen) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        startMission(1);
        shot(won, won ? Area::Normal : Area::None);
        const int popUp = won ? screens::MissionSuccess : screens::MissionFail;
        ASSERT_TRUE(runUntil([&] { return popUpShown(popUp); }, 4.0f));
        run(2.0f);
        EXPECT_TRUE(popUpShown(popUp));
        EXPECT_EQ(timesShown("MenuManager.popUps." + std::to_string(popUp)), 1);
        shown.clear();
    }
}

// A skip opens the pending result at once, and only once.
TEST_F(Missions, ASkippedMissionEndOpensItsResultOnce) {
    startMission(1);
    shot(false, Area::None);
    run(0.2f);
    LevelEndCelebrationManager::instance()->SkipButtonPressed();
    step();
    EXPECT_TRUE(popUpShown(screens::MissionFail));
    LevelEndCelebrationManager::instance()->SkipButtonPressed();
    run(4.0f);
    EXPECT_EQ(timesShown("MenuManager.popUps.17"), 1);
}

// What the reward kick ends with and pays, left to run and skipped. A miss is staged as a win and a prize
// worth nothing as a loss; a skip pays what the unskipped end pays.
TEST_F(Missions, ARewardKickPaysItsPrizeOrTheConsolationOfAMiss) {
    struct Case {
        const char* name;
        bool throughPrize;
        RewardState kind;
        int amount;
        bool stagedWon;
        const char* currency;  // nullptr: nothing paid
        int paid;
    };
    const Case cases[] = {
        {"diamonds", true, RewardState::diamond, 5, true, "Diamonds", 5},
        {"nothing", true, RewardState::coin, 0, false, nullptr, 0},
        {"miss", false, RewardState::diamond, 0, true, "Coins", 25},
    };
    for (bool skipped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (skipped ? " skipped" : ""));
            payments.clear();
            startRewardKick();
            if (c.throughPrize) {
                hitPrize(c.kind, c.amount);
            } else {
                // A miss leaves the design's 50 and the prize kind of the reward kick before it.
                RewardShotEndMenu::reward() = c.kind;
                Shoot::DartBoardHitBool() = false;
            }
            shot(c.throughPrize, Area::Normal);
            EXPECT_EQ(LevelEndCelebrationManager::instance()->LevelWon, c.stagedWon);
            if (skipped) {
                run(0.05f);
                LevelEndCelebrationManager::instance()->SkipButtonPressed();
                EXPECT_TRUE(runUntil([&] { return endMenuShown(); }, 0.05f));
            }
            ASSERT_TRUE(runUntil([&] { return endMenuShown(); }, 4.0f));
            EXPECT_EQ(endMenuAmount(), std::to_string(c.paid));
            run(3.0f);
            if (c.currency) {
                ASSERT_EQ(payments.size(), 1u);
                EXPECT_EQ(payments[0].currency, c.currency);
                EXPECT_EQ(payments[0].amount, c.paid);
            } else {
                EXPECT_TRUE(payments.empty());
            }
            EXPECT_TRUE(RewardShotEndMenu::instance()->ContinueButton->gameObject().activeSelf());
            MenuManager::Instance()->RewardKick_End_Menu->setActive(false);
        }
    }
}

// A goal that passes no prize spends the single kick and counts nothing: the reward kick ends missed.
TEST_F(Missions, AGoalPastEveryPrizeEndsTheRewardKickMissed) {
    startRewardKick();
    Shoot::DartBoardHitBool() = false;
    shot(true, Area::CornerLeft);
    EXPECT_EQ(gc::goalScored(), 0.0f);
    EXPECT_EQ(gc::hitsRemaining(), 0.0f);
    ASSERT_TRUE(runUntil([&] { return endMenuShown(); }, 4.0f));
    EXPECT_EQ(endMenuAmount(), "25");
    EXPECT_EQ(RewardShotEndMenu::reward(), RewardState::coin);
}
