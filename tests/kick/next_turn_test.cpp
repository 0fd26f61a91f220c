/*
 * Tests delayed calls and the turn reset that follows a shot result. The first group schedules
 * callbacks through RunAfter for one of two owner objects and steps the engine to see which of
 * them run. The kick scene tests raise a result by hand and watch the reset place the ball again,
 * wait while game time stands still, or be cancelled by a new turn. A table checks the reset
 * delays per game mode. Delays count in game time, so the step counts and the time scale decide
 * what a check sees.
 */
#include "kick/RunAfter.h"
#include "kick_fixture.h"

namespace {

using glm::vec3;

class RunAfterTest : public GameTest {
  protected:
    platform::GameObject& owner = platform::createObject("Owner");
    platform::GameObject& other = platform::createObject("Other");
    int runs = 0;

    // At time scale 1 each default step adds 0.1 s, so steps(4) is 0.4 s of game time.
    void steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            engine.step(dt);
    }
};

TEST_F(RunAfterTest, RunsOnceAfterItsDelayInGameTime) {
    RunAfter::runAfter(
        owner, [this] { ++runs; }, 0.5f);
    platform::Time::setTimeScale(0.0f);
    // Twenty steps are 2 s of engine time, four times the delay, so a task counting unscaled time
    // would have run by now.
    steps(20);  // held while game time stands still
    EXPECT_EQ(runs, 0);
    platform::Time::setTimeScale(1.0f);
    // The two checks sit at about 0.4 s and 0.6 s, either side of the 0.5 s delay, so rounding in
    // the summed steps cannot decide the outcome.
    steps(4);
    EXPECT_EQ(runs, 0);
    steps(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(RunAfter::pendingCount(owner), 0u);
    steps(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(platform::find("RunAfter"), nullptr);  // the task object is gone
}

TEST_F(RunAfterTest, RemoveTasksCancelsOnlyTheOwnersTasks) {
    int others = 0;
    RunAfter::runAfter(
        owner, [this] { ++runs; }, 0.3f);
    RunAfter::runAfter(
        owner, [this] { ++runs; }, 0.6f);
    RunAfter::runAfter(
        other, [&] { ++others; }, 0.3f);
    EXPECT_EQ(RunAfter::pendingCount(owner), 2u);
    RunAfter::removeTasks(owner);
    EXPECT_EQ(RunAfter::pendingCount(owner), 0u);
    RunAfter::removeTasks(platform::createObject("NeverScheduled"));  // nothing to cancel
    steps(10);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(others, 1);
}

TEST_F(RunAfterTest, TaskOfADestroyedOwnerIsDropped) {
    RunAfter::runAfter(
        owner, [this] { ++runs; }, 0.2f);
    // The callback captures the fixture, not the owner, so it could still count after the
    // destruction; a zero therefore means the task itself was dropped.
    platform::destroy(owner);
    steps(5);
    EXPECT_EQ(runs, 0);
}

class NextTurn : public KickScene {};

TEST_F(NextTurn, ResetFollowsTheResultAfterHalfASecond) {
    firmSwipe();
    ASSERT_TRUE(shoot->_isShoot);
    int placements = 0;
    // Added after the swipe, so the count starts at zero for the reset under test. The handler
    // writes to a local and has to be removed before the test returns.
    Shoot::EventChangeBallX().add(this, [&](float) { ++placements; });

    GoalDetermine::EventFinishShoot().raise(true, Area::Normal);  // a fake result
    EXPECT_FALSE(shoot->_isShooting);
    EXPECT_FALSE(shoot->_enableTouch);
    EXPECT_TRUE(shoot->GoalScoredBool);
    step(27);  // 0.45 s
    EXPECT_EQ(placements, 0);
    EXPECT_TRUE(shoot->_isShoot);
    step(6);  // 0.55 s
    Shoot::EventChangeBallX().remove(this);
    EXPECT_EQ(placements, 1);
    EXPECT_FALSE(shoot->_isShoot);
    EXPECT_TRUE(shoot->_isShooting);
    EXPECT_LT(glm::length(body->velocity()), 0.5f);  // at rest again, bar settling
    EXPECT_LT(body->transform().position().z, -16.0f);
}

TEST_F(NextTurn, PendingResetIsHeldWhilePausedAndCancelledByANewTurn) {
    firmSwipe();
    auto* resets = AutoResetAfterShootFinish::instance();
    GoalDetermine::EventFinishShoot().raise(false, Area::None);
    platform::Time::setTimeScale(0.0f);
    step(60);
    EXPECT_TRUE(shoot->_isShoot);
    platform::Time::setTimeScale(1.0f);
    // One second passed on the engine while paused, and another follows here, both longer than the
    // 0.5 s delay; the flag survives the first by the pause and the second by this cancel.
    resets->OnNewTurn();
    step(60);
    EXPECT_TRUE(shoot->_isShoot);  // never reset
}

TEST(NextTurnDelays, SetHalfASecondAfterStartByGameMode) {
    struct Case {
        const char* mode;
        GameConstants::missionMode mission;
        float delay;
    } cases[] = {
        {"Classic", GameConstants::missionMode::none, 0.5f},
        {"Multiplayer1", GameConstants::missionMode::none, 1.2f},
        {"Multiplayer2", GameConstants::missionMode::none, 1.2f},
        {"WorldCup", GameConstants::missionMode::none, 1.0f},
        {"Futasl", GameConstants::missionMode::none, 1.0f},
        {"Missions", GameConstants::missionMode::tournamentGoals, 1.0f},
        {"Missions", GameConstants::missionMode::scoreTarget, 0.5f},
        {"PracticeMode", GameConstants::missionMode::none, 0.5f},
    };
    for (const Case& c : cases) {
        // The delays are read once, half a second after the start: a fresh game per mode.
        platform::PrefsStore store;
        platform::ScopedPrefs usePrefs(store);
        platform::Engine engine;
        platform::ScopedEngine use(engine);
        GameConstants::SetGameMode(c.mode);
        GameConstants::_MissionModeState() = c.mission;
        auto& resets = platform::createObject("Resets").addComponent<AutoResetAfterShootFinish>();
        // 29 frames are 0.483 s and the three below make 0.533 s, so the two groups of checks lie
        // on either side of the half-second read.
        for (int i = 0; i < 29; ++i)
            engine.step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(resets.resetAfter, 0.5f) << c.mode;  // not yet read
        for (int i = 0; i < 3; ++i)
            engine.step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(resets.resetAfter, c.delay) << c.mode;
        EXPECT_FLOAT_EQ(resets.resetAfterGoalMiss, c.delay) << c.mode;
        EXPECT_FLOAT_EQ(resets.resetAfterGoalKeeperSave, c.delay) << c.mode;
        EXPECT_FLOAT_EQ(resets.resetAfterGoalKeeperSave2, 2.0f) << c.mode;
    }
}

TEST_F(NextTurn, AfterTheLevelEndedTheBallIsPlacedButTheCameraStays) {
    int cameraResets = 0;
    CameraManager::EventReset().add(this, [&] { ++cameraResets; });
    gpm->LevelEndBool = true;
    DemoShoot::share()->Reset(false);
    EXPECT_EQ(cameraResets, 0);
    expectNear(body->transform().position(), vec3(shoot->_ballPostitionX, 0.16f, shoot->_ballPostitionZ));
    // The second reset shows that the handler does hear the event, so the zero above comes from
    // the ended level.
    gpm->LevelEndBool = false;
    DemoShoot::share()->Reset(false);
    CameraManager::EventReset().remove(this);
    EXPECT_EQ(cameraResets, 1);
}

}  // namespace
