#include "kick/GoalKeeperLevel.h"
#include "level_fixture.h"

using Reason = GamePlayManager::LevelEndReason;

TEST_F(LevelScene, LevelOneEndsWhenItsKicksRunOut) {
    play(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].level, 1);
    EXPECT_EQ(starts[0].mode, "Classic");
    EXPECT_EQ(starts[0].type, 1);
    EXPECT_FLOAT_EQ(starts[0].kicks, 16.0f);
    EXPECT_FALSE(starts[0].time.has_value());
    EXPECT_EQ(starts[0].keeperLevel, 1);

    for (int i = 0; i < 15; ++i)
        shot(false, Area::None);
    EXPECT_TRUE(ends.empty());
    shot(false, Area::None);
    EXPECT_EQ(ends, std::vector<Reason>{Reason::KicksOut});
    EXPECT_TRUE(gpm->LevelEndBool);
    EXPECT_FALSE(gpm->GamePlaySceneCanvas->activeSelf());
}

// Level 24 has no kicks and no time on the play side; it runs on the catalogue's 40 s.
TEST_F(LevelScene, TimedLevelsEndWhenTheirClockRunsOut) {
    struct Case {
        int level;
        float seconds;
    } cases[] = {{24, 40.0f}, {15, 60.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        starts.clear();
        ends.clear();
        play(c.level);
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_TRUE(starts[0].time.has_value());
        EXPECT_FLOAT_EQ(*starts[0].time, c.seconds);
        EXPECT_FLOAT_EQ(starts[0].kicks, 0.0f);

        shot(false, Area::None);  // a timed level spends no kick
        EXPECT_FLOAT_EQ(GameConstants::hitsRemaining(), 0.0f);
        run(c.seconds - 1.0f);
        EXPECT_TRUE(ends.empty());
        run(1.5f);
        EXPECT_EQ(ends, std::vector<Reason>{Reason::ClockOut});
        run(1.0f);  // the clock goes on asking; the level has ended
        EXPECT_EQ(ends.size(), 1u);
    }
}

TEST_F(LevelScene, AnEndReachedByTwoPathsInOneFrameEndsOnce) {
    play(15);
    GameConstants::timer() = -0.01f;
    // A shot's result and the clock's own check both find the level over in the same frame.
    shot(false, Area::None);
    step();
    shot(true, Area::Top);
    step(3);
    EXPECT_EQ(ends, std::vector<Reason>{Reason::ClockOut});
}

TEST_F(LevelScene, ReachingTheTopTargetEndsAtOnce) {
    play(2);  // targets 10 / 15 / 20, 12 kicks
    shot(true, Area::Normal);
    EXPECT_EQ(ends, std::vector<Reason>{Reason::TopTarget});
    EXPECT_FLOAT_EQ(GameConstants::hitsRemaining(), 11.0f);
}

TEST_F(LevelScene, InPlaceAdvancesSubscribeTheShotHandlerOnce) {
    play(2);
    const std::size_t listeners = GoalDetermine::EventFinishShoot().subscriberCount();
    platform::GameObject* kicker = gpm->Player.get();
    ASSERT_NE(kicker, nullptr);

    // A mission set up in between must not leave its handler behind either.
    GameConstants::SetGameMode("Missions");
    play(3);
    GameConstants::SetGameMode("Classic");
    play(3);
    play(4);
    EXPECT_EQ(GoalDetermine::EventFinishShoot().subscriberCount(), listeners);
    EXPECT_EQ(gpm, GamePlayManager::instance());
    EXPECT_EQ(gpm->Player.get(), kicker);  // same character, same model

    GameConstants::Mode() = 2;
    GameConstants::hitsRemaining() = 10.0f;
    shot(true, Area::Left);
    EXPECT_FLOAT_EQ(GameConstants::score(), 30.0f);
    EXPECT_FLOAT_EQ(GameConstants::hitsRemaining(), 9.0f);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(LevelScene, AnotherCharacterBeforeAnAdvanceReplacesTheKicker) {
    play(2);
    platform::Ref<platform::GameObject> before = gpm->Player;
    GameConstants::SetSelectedPlayer(1);
    play(3);
    step();
    EXPECT_FALSE(before);
    ASSERT_TRUE(gpm->Player);
    EXPECT_EQ(gpm->_lastSpawnedPlayerIndex, 1);
}

// A lost timed level keeps its clock flag with the clock below zero; the next level must not inherit it.
TEST_F(LevelScene, AKicksLevelAfterALostTimedLevelPlaysOn) {
    play(15);
    run(61.0f);
    ASSERT_EQ(ends.size(), 1u);
    ends.clear();
    play(16);
    run(1.0f);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(gpm->timerbool);
    EXPECT_FALSE(starts.back().time.has_value());
    EXPECT_FLOAT_EQ(starts.back().kicks, 18.0f);
}

TEST_F(LevelScene, PlaySideOfTheDesign) {
    struct Case {
        int level;
        float kicks;  // -1: left as it was
        float time;   // 0: not timed
        int keeper;
        int environment;  // -1: left as it was
        bool goalShown;
    } cases[] = {
        {1, 16, 0, 1, 0, true},     // keeper hidden
        {10, 14, 0, 1, 0, true},    // design 4
        {15, 0, 60, 1, 3, true},    // design 10
        {34, -1, 60, 2, 3, true},   // a time, kicks untouched
        {0, 5, 0, -1, -1, true},    // the bonus design keeps keeper and stadium
        {305, 10, 0, 1, 2, false},  // practice: no goal frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameConstants::hitsRemaining() = 7.0f;
        if (GoalKeeperLevel* keeper = GoalKeeperLevel::share()) keeper->setLevel(4);
        GamePlayManager::EnvironmentNumber() = 1;
        play(c.level);
        run(0.6f);  // keeper level and outfit follow after 0.3 s and 0.5 s
        EXPECT_FLOAT_EQ(GameConstants::hitsRemaining(), c.kicks < 0 ? 7.0f : c.kicks);
        EXPECT_EQ(gpm->timerbool, c.time > 0);
        if (c.time > 0) {
            EXPECT_NEAR(GameConstants::timer(), c.time - 0.6f, 0.05f);
        }
        EXPECT_EQ(GoalKeeperLevel::share()->_level, c.keeper < 0 ? 4 : c.keeper);
        EXPECT_EQ(GamePlayManager::EnvironmentNumber(), c.environment < 0 ? 1 : c.environment);
        EXPECT_EQ(gpm->GoalPost->activeSelf(), c.goalShown);
        if (c.level == 1) {
            EXPECT_FALSE(gpm->GKPlayer->activeSelf());
        }
        gpm->GoalPost->setActive(true);
    }
}

// A hide that a closing screen asked for must not strike the next level's pop-ups.
TEST_F(LevelScene, AnInPlaceAdvanceResumesAtOnceAndCancelsPendingHides) {
    play(2);
    MenuManager& hub = *MenuManager::Instance();
    platform::GameObject& popUp = engine.world().create("PopUp");
    hub.popUps = {&popUp};
    MenuManager::ChangeTimeScale(0.0f);
    hub.DisableAll();

    play(3);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(popUp.activeSelf());
    popUp.setActive(true);
    run(0.6f);
    EXPECT_TRUE(popUp.activeSelf());
    hub.popUps.clear();
}

TEST_F(LevelScene, AnAdvanceAfterALevelWithoutAGoalBringsTheGoalBack) {
    // Practice hides the goal frame and switches its colliders off; level 69 (type 8) hides the goal too.
    for (int without : {306, 69}) {
        SCOPED_TRACE(without);
        play(without);
        step(5);
        play(2);
        step(5);
        ASSERT_TRUE(gpm->GoalPost);
        EXPECT_TRUE(gpm->GoalPost->activeInHierarchy());
        for (platform::Transform* piece : gpm->GoalColliders->transform().children())
            EXPECT_TRUE(piece->gameObject().activeSelf()) << piece->gameObject().name();
        ASSERT_TRUE(Shoot::share());
        EXPECT_TRUE(Shoot::share()->GoalDetermineComponents->activeInHierarchy());
    }
}
