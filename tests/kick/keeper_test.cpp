#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "keeper_fixture.h"
#include "kick/GkSwipeInputManager.h"
#include "kick/GoalKeeperClone.h"
#include "kick/GoalKeeperRootMotion.h"
#include "kick/Pole.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

struct RowEvent {
    LevelGK row;
    int level = -1;
};

}  // namespace

// ---- Difficulty -------------------------------------------------------------------------------------------

TEST_F(KeeperSceneTest, EachLevelTimesAndStretchesItsDiveAsItsRowSays) {
    std::vector<RowEvent> events;
    GoalKeeperLevel::EventChangeLevel().add(this, [&](const LevelGK& row, int level) {
        events.push_back({row, level});
    });
    std::vector<float> flyEvents;
    GoalKeeperHorizontalFly::EventChangeFlyDistance().add(this, [&](float d) { flyEvents.push_back(d); });

    // responsive, move speed, fly distance per level, as the table reads.
    const float table[14][3] = {
        {1.2f, 0.2f, 0.5f}, {1.5f, 0.5f, 0.9f}, {1.8f, 0.8f, 1.1f}, {2.1f, 1.1f, 1.2f}, {2.4f, 1.4f, 1.3f},
        {2.7f, 1.7f, 1.4f}, {3.0f, 2.0f, 1.5f}, {3.0f, 2.3f, 1.6f}, {3.2f, 2.6f, 1.7f}, {3.4f, 2.9f, 1.8f},
        {3.6f, 3.0f, 1.9f}, {3.8f, 3.0f, 2.0f}, {4.0f, 3.0f, 2.1f}, {3.0f, 2.6f, 1.1f}};
    ASSERT_EQ(levels().getMaxLevel(), 13);
    for (int level = 0; level <= 13; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        events.clear();
        flyEvents.clear();
        levels().setLevel(level);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].level, level);
        EXPECT_FLOAT_EQ(events[0].row._responsive, table[level][0]);
        EXPECT_FLOAT_EQ(events[0].row._moveSpeed, table[level][1]);
        EXPECT_FLOAT_EQ(events[0].row._flyDistance, table[level][2]);
        ASSERT_EQ(flyEvents.size(), 1u);
        EXPECT_FLOAT_EQ(flyEvents[0], table[level][2] * 0.25f);
        EXPECT_EQ(animator().controller(), levels()._animatorControllers[static_cast<std::size_t>(level)]);
        EXPECT_EQ(keeper.twinAnimator->controller(),
                  levels()._animatorControllerClones[static_cast<std::size_t>(level)]);

        // A slow shot far wide of one side, the sides taking turns: the keeper waits until the ball is as
        // far away in time as its jump window, then dives along the row's reach.
        const float side = level % 2 == 0 ? 1.0f : -1.0f;
        placeBall(0.0f, -20.0f);
        const float standX = keeperTransform().position().x;
        launch(6.0f * side, 0.3f, 12.0f);
        while (!diving() && ball().position().z < 0.0f) {
            EXPECT_FLOAT_EQ(keeperTransform().position().x, standX);  // no glide left over from the last dive
            engine.step(kDt);
        }
        ASSERT_TRUE(diving());
        const float window = kickscene::kSaveLength * (level == 0 ? 0.3f : level == 1 ? 0.7f : 1.0f);
        EXPECT_FLOAT_EQ(gk()._delayFactor, window / kickscene::kSaveLength);
        EXPECT_LE(gk()._timeLeftForBallToReachEndPoint, window);
        EXPECT_GT(gk()._timeLeftForBallToReachEndPoint, window - 0.05f);
        EXPECT_FLOAT_EQ(keeper.fly->_deltaDistance, table[level][2]);
        // The dive is planned to the row's reach; the lower rows' slower saves may not get there in time.
        EXPECT_NEAR(keeper.fly->endX - standX, side * table[level][2], 0.01f);
        while (diving() && animator().normalizedTime() < 0.95f && results.empty())
            engine.step(kDt);
        const float reached = (keeperTransform().position().x - standX) * side;
        EXPECT_LE(reached, table[level][2] + 0.01f);
        if (level >= 6) {
            EXPECT_NEAR(reached, table[level][2], 0.01f);
        }
        run(2.5f + 4.0f * (1.0f - std::min(1.0f, table[level][0] / 3.0f)));
    }
    GoalKeeperLevel::EventChangeLevel().remove(this);
    GoalKeeperHorizontalFly::EventChangeFlyDistance().remove(this);
}

TEST_F(KeeperSceneTest, NegativeLevelsAreHeldToTheFirstRowAndLevelsPastTheTableChangeNothing) {
    struct Case {
        int asked, applied;  // applied -1: nothing changes
        const char* warning;
    } cases[] = {
        {-1, 0, "Level -1 is below the lowest level : 0"},
        {-40, 0, "Level -40 is below the lowest level : 0"},
        {14, -1, "Level 14 excceed tha max level : 14"},
        {99, -1, "Level 99 excceed tha max level : 14"},
    };
    std::vector<int> raised;
    GoalKeeperLevel::EventChangeLevel().add(this,
                                            [&](const LevelGK&, int level) { raised.push_back(level); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        levels().setLevel(3);
        levels().setLevel(5);
        raised.clear();
        platform::LogCapture log;
        levels().setLevel(c.asked);
        EXPECT_TRUE(log.contains(c.warning));
        EXPECT_TRUE(log.contains("GK Difficulty level is : " + std::to_string(c.asked)));
        const bool applied = c.applied >= 0;
        const int now = applied ? c.applied : 5;
        EXPECT_EQ(levels()._level, now);
        EXPECT_EQ(levels()._previousLevel, applied ? 5 : 3);
        EXPECT_EQ(raised, applied ? std::vector<int>{c.applied} : std::vector<int>{});
        const LevelGK& row = levels()._levels[static_cast<std::size_t>(now)];
        EXPECT_FLOAT_EQ(keeper.fly->_deltaDistance, row._flyDistance);
        EXPECT_FLOAT_EQ(gk()._delayFactor, now == 0 ? 0.3f : 1.0f);
        EXPECT_EQ(animator().controller(), levels()._animatorControllers[static_cast<std::size_t>(now)]);
        const LevelGK* read = levels().getLevelGK(c.asked);
        EXPECT_EQ(read, applied ? &levels()._levels[static_cast<std::size_t>(c.applied)] : nullptr);
    }
    // From the top level the level it came from is kept: a power-up that lowers it can go back.
    levels().setLevel(3);
    levels().setLevel(13);
    levels().setLevel(12);
    EXPECT_EQ(levels()._previousLevel, 3);
    GoalKeeperLevel::EventChangeLevel().remove(this);
}

class KeeperSweepTest : public KeeperSceneTest {
  protected:
    // Shots from seeded spots at the goal centre and at points spread over the goal mouth; the saves.
    int savedInSweep(int level, int spotCount = 3) {
        // The sweep measures the keeper alone: no shot is scored, so no level ends in the middle of it.
        if (GamePlayManager* controller = GamePlayManager::instance()) controller->EventsUnlink();
        levels().setLevel(level);
        // The sweep outlasts any level: neither its kicks nor its targets may end it.
        GameConstants::hitsRemaining() = 1000.0f;
        gpm->TargetsArray = {100000, 100000, 100000};
        platform::RandomSource spots(2024);
        const glm::vec2 aims[] = {{0.0f, 1.22f}, {1.2f, 0.5f}, {-1.2f, 0.5f}, {2.4f, 0.8f},
                                  {-2.4f, 0.8f}, {3.1f, 0.4f}, {-3.1f, 0.4f}};
        int savedShots = 0;
        for (int spot = 0; spot < spotCount; ++spot) {
            const float x = spots.range(-8.0f, 8.0f);
            const float z = -spots.range(16.5f, 30.0f);
            for (const glm::vec2& aim : aims) {
                placeBall(x, z);
                playShot(aim.x, aim.y, 24.0f);
                savedShots += saved() ? 1 : 0;
                run(1.0f);
            }
        }
        return savedShots;
    }
};

TEST_F(KeeperSweepTest, TheTopLevelSavesClearlyMoreOfASeededSweepThanTheLowest) {
    const int lowest = savedInSweep(0);
    const int highest = savedInSweep(levels().getMaxLevel());
    EXPECT_GE(highest, lowest + 8) << "lowest " << lowest << ", highest " << highest;
    EXPECT_GT(highest, 2 * lowest);
}

TEST_F(KeeperSweepTest, SavesNeverFallAsTheLevelRisesAndClearlyRiseFromTheFirstToTheSixth) {
    std::vector<int> saved;
    for (int level = 1; level <= 6; ++level)
        saved.push_back(savedInSweep(level, 6));
    std::string table;
    for (std::size_t i = 0; i < saved.size(); ++i)
        table += " " + std::to_string(i + 1) + ":" + std::to_string(saved[i]);
    for (std::size_t i = 1; i < saved.size(); ++i)
        EXPECT_GE(saved[i], saved[i - 1]) << table;
    EXPECT_GE(saved.back(), 3 * saved.front() + 10) << table;
}

// ---- Saves and results ------------------------------------------------------------------------------------

TEST_F(KeeperSceneTest, ACaughtBallEndsAsAMissAfterTheSaveDelay) {
    levels().setLevel(6);
    placeBall(0.0f, -22.0f);
    ASSERT_TRUE(playShot(0.0f, 1.1f, 24.0f));
    EXPECT_EQ(keeperTouches, 1);  // once, however often the ball bumps on gloves and body
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isGoal);
    EXPECT_EQ(results[0].area, Area::None);
    EXPECT_LT(ball().position().z, 0.0f);
    // Goal detection waits for the ball to stop coming on for the save delay, counted from the touch (to
    // the frame).
    const float wait = results[0].time - firstTouchTime;
    EXPECT_GE(wait, resets().resetAfterGoalKeeperSave - kDt);
    EXPECT_LT(wait, resets().resetAfterGoalKeeperSave + 0.2f);
}

TEST_F(KeeperSceneTest, ABallThatBrushesTheKeeperAndGoesOnIntoTheNetIsAGoal) {
    levels().setLevel(6);
    placeBall(0.0f, -20.0f);
    const float keeperX = keeperTransform().position().x;
    launch(0.0f, 1.1f, 20.0f);
    gk()._isJumped = true;  // the keeper stays on its feet
    // Past the glove on the keeper's right (world -x), so near its edge that the ball only brushes it.
    const glm::vec3 glove = keeper.rightGlove->transform().position();
    const glm::vec3 p = ball().position();
    const float t = (glove.z - p.z) / 20.0f;
    const float g = 9.81f;
    const glm::vec3 at(glove.x - 0.2f, glove.y, glove.z);
    scene.ball.body->setVelocity({(at.x - p.x) / t, (at.y - p.y + 0.5f * g * t * t) / t, 20.0f});
    for (float s = 0.0f; s < 4.0f && results.empty(); s += kDt)
        engine.step(kDt);
    EXPECT_FLOAT_EQ(keeperTransform().position().x, keeperX);
    EXPECT_EQ(keeperTouches, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isGoal);
}

TEST_F(KeeperSceneTest, OnlyALiveShotReportsTheTouch) {
    placeBall(0.0f, -22.0f);
    // A ball rolled into the keeper's shins without a kick.
    ball().setPosition({keeperTransform().position().x, 0.3f, -3.0f});
    scene.ball.body->setVelocity({0.0f, 0.0f, 8.0f});
    run(1.0f);
    EXPECT_EQ(keeperTouches, 0);
    EXPECT_EQ(gk()._isTouchedTheBall, 0);
    gk().reset();
    EXPECT_EQ(gk()._isTouchedTheBall, 1);
}

// ---- Standing, diving, reaching ---------------------------------------------------------------------------

TEST_F(KeeperSceneTest, StandsOnTheBisectorOfTheAngleTheBallSees) {
    const glm::vec3 left = scene.goal.leftPost->transform().position();
    const glm::vec3 right = scene.goal.rightPost->transform().position();
    for (const glm::vec2& spot :
         {glm::vec2(0.0f, -22.0f), glm::vec2(8.0f, -20.0f), glm::vec2(-14.0f, -17.0f)}) {
        SCOPED_TRACE(spot.x);
        placeBall(spot.x, spot.y);
        const glm::vec3 b = ball().position();
        // The bisector runs along the sum of the unit vectors to the posts; the keeper is where it meets
        // its depth.
        const glm::vec2 toL = glm::normalize(glm::vec2(left.x - b.x, left.z - b.z));
        const glm::vec2 toR = glm::normalize(glm::vec2(right.x - b.x, right.z - b.z));
        const glm::vec2 d = toL + toR;
        const float s = (gk()._goalKeeperZ - b.z) / d.y;
        const glm::vec3 k = keeperTransform().position();
        EXPECT_NEAR(k.x, b.x + d.x * s, 1e-3f);
        EXPECT_FLOAT_EQ(k.z, gk()._goalKeeperZ);
        EXPECT_FLOAT_EQ(k.y, 0.0f);
        if (spot.x == 0.0f) {
            EXPECT_NEAR(k.x, 0.0f, 1e-4f);
        }
    }
}

TEST_F(KeeperSceneTest, DivesOnlyAtABallComingOnAndPicksTheSaveBySideways) {
    levels().setLevel(4);
    struct Case {
        const char* what;
        glm::vec3 velocity;  // from a spot 8 units out in front of the keeper
        const char* state;
    } cases[] = {
        {"rolling away from the goal", {0.0f, 1.0f, -15.0f}, "idle"},
        {"straight at the keeper", {0.0f, 2.0f, 15.0f}, "save center"},
        {"well wide of the keeper", {4.0f, 2.0f, 15.0f}, "save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeBall(0.0f, -22.0f);
        ball().setPosition({keeperTransform().position().x, 0.5f, -8.0f});
        scene.ball.body->setVelocity(c.velocity);
        results.clear();
        Shoot::EventShoot().raise();
        run(0.4f);
        EXPECT_TRUE(animator().currentState().isName(c.state)) << animator().currentState().name;
        run(2.5f);
    }
}

TEST_F(KeeperSceneTest, ADiveThatStartsWithTheKickGoesTheNewWay) {
    levels().setLevel(12);
    // From this close the ball is inside the jump window from the kick on: the keeper never stands during
    // the shot, so the dive must not follow the last turn's line.
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        placeBall(0.0f, -14.0f);
        const float standX = keeperTransform().position().x;
        launch(3.4f * side, 0.4f, 24.0f);
        engine.step(kDt);
        ASSERT_TRUE(diving());
        while (diving() && animator().normalizedTime() < 0.95f && results.empty())
            engine.step(kDt);
        EXPECT_GT((keeperTransform().position().x - standX) * side, 0.5f);
        run(2.5f);
    }
}

TEST_F(KeeperSceneTest, AfterATouchTheHandsStopReachingAndTheHeightStaysPut) {
    levels().setLevel(4);
    placeBall(0.0f, -12.0f);
    launch(1.8f, 0.8f, 14.0f);
    while (!diving())
        engine.step(kDt);
    run(0.35f);
    ASSERT_GT(gk().hitWeight, 0.0f);
    gk()._isTouchedTheBall = 0;  // as a post hit does
    const float height = animator().getFloat("height");
    run(0.1f);
    EXPECT_FLOAT_EQ(gk().hitWeight, 0.0f);
    EXPECT_FLOAT_EQ(animator().ikPositionWeight(platform::AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_FLOAT_EQ(animator().ikPositionWeight(platform::AvatarIKGoal::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(animator().getFloat("height"), height);
}

TEST_F(KeeperSceneTest, TheTargetIsWhereTheFlightLineMeetsTheKeepersPlane) {
    const platform::Transform& marker = *gk()._ballTarget;
    const float plane = keeper.endPoint->transform().position().z;
    scene.ball.body->setUseGravity(false);
    struct Case {
        const char* what;
        glm::vec3 from, velocity, expected;
    } cases[] = {
        {"on target", {2.0f, 0.5f, -10.0f}, {-1.0f, 0.2f, 10.0f}, {0.0f, 0.0f, 0.0f}},
        {"held to the goal's surroundings", {0.0f, 0.5f, -10.0f}, {20.0f, 8.0f, 10.0f}, {5.0f, 3.0f, 0.0f}},
        {"moving away", {1.0f, 0.7f, -10.0f}, {0.0f, 0.0f, -10.0f}, {1.0f, 0.7f, 0.0f}},
        {"lying still", {1.0f, 0.7f, -10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    cases[0].expected = cases[0].from + cases[0].velocity * ((plane - cases[0].from.z) / cases[0].velocity.z);
    cases[1].expected.z = plane;
    cases[2].expected.z = plane;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball().setPosition(c.from);
        scene.ball.body->setVelocity(c.velocity);
        Shoot::EventShoot().raise();
        engine.step(kDt);
        const glm::vec3 now = ball().position();
        glm::vec3 expected = c.expected;
        if (c.what == cases[0].what)  // the line from where the ball is after the frame
            expected = now + c.velocity * ((plane - now.z) / c.velocity.z);
        EXPECT_NEAR(marker.position().x, expected.x, 1e-3f);
        EXPECT_NEAR(marker.position().y, expected.y, 1e-3f);
        EXPECT_NEAR(marker.position().z, expected.z, 1e-3f);
        GoalDetermine::EventFinishShoot().raise(false, Area::None);
    }
}

// ---- Shoot-outs -------------------------------------------------------------------------------------------

namespace {
// The scene's match logic set up for a shoot-out, its shot clock stopped so that no turn ends meanwhile.
MultiplayerMatchLogic& startShootOut() {
    GameConstants::SetGameMode("Multiplayer1");
    MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance();
    EXPECT_NE(match, nullptr);
    match->OnStartMultiplayerMode();
    match->timerRunning = false;
    return *match;
}
}  // namespace

TEST_F(KeeperSceneTest, InAShootOutTheKeeperDriftsWithItsRowsMoveSpeed) {
    MultiplayerMatchLogic& match = startShootOut();
    keeper.fly->setEnabled(false);  // nothing else sets "move" meanwhile
    for (int level = 0; level <= levels().getMaxLevel(); ++level) {
        SCOPED_TRACE(level);
        levels().setLevel(level);
        const float before = keeperTransform().position().x;
        animator().setInteger("move", -1);  // its left: world +x
        run(1.0f);
        EXPECT_NEAR(keeperTransform().position().x - before, levels()._levels[level]._moveSpeed * 0.4f,
                    1e-3f);
        animator().setInteger("move", 0);
    }
    match.MultiplayerLevelEndBool = true;
    const float before = keeperTransform().position().x;
    animator().setInteger("move", 1);
    run(0.5f);
    EXPECT_FLOAT_EQ(keeperTransform().position().x, before);
}

TEST_F(KeeperSceneTest, OutsideTheShootOutsTheKeeperNeitherDriftsNorTakesTheFinger) {
    keeper.fly->setEnabled(false);
    levels().setLevel(levels().getMaxLevel());                             // a row that drifts
    keeper.keeper->getComponent<GkSwipeInputManager>()->setEnabled(true);  // as a stray switch would
    const float before = keeperTransform().position().x;
    animator().setInteger("move", -1);
    platform::InputState& input = platform::Input::current();
    input.fingerDown(0, {500.0f, 900.0f});
    engine.step(kDt);
    input.fingerMove(0, {700.0f, 900.0f});
    run(1.0f);
    input.fingerUp(0, {700.0f, 900.0f});
    engine.step(kDt);
    EXPECT_FLOAT_EQ(keeperTransform().position().x, before);
}

TEST_F(KeeperSceneTest, AHumanKeeperStepsWithTheFingerAndANewTouchStartsFromWhereItLands) {
    startShootOut();
    keeper.keeper->getComponent<GkSwipeInputManager>()->setEnabled(true);
    keeper.keeper->getComponent<GoalKeeperRootMotion>()->setEnabled(false);  // only the finger's steps
    keeper.fly->movementSpeed = 0.065f;
    engine.step(kDt);
    platform::InputState& input = platform::Input::current();
    const auto x = [&] { return keeperTransform().position().x; };

    float before = x();
    input.fingerDown(0, {500.0f, 900.0f});
    engine.step(kDt);
    EXPECT_FLOAT_EQ(x(), before);
    input.fingerMove(0, {560.0f, 900.0f});
    engine.step(kDt);
    EXPECT_NEAR(x(), before - 0.065f, 1e-5f);  // finger right: the keeper's right, world -x
    input.fingerUp(0, {560.0f, 900.0f});
    engine.step(kDt);
    engine.step(kDt);

    before = x();
    input.fingerDown(0, {300.0f, 900.0f});
    engine.step(kDt);
    EXPECT_FLOAT_EQ(x(), before);  // not a step right left over from the last swipe
    input.fingerMove(0, {250.0f, 900.0f});
    engine.step(kDt);
    EXPECT_NEAR(x(), before + 0.065f, 1e-5f);
    input.fingerUp(0, {250.0f, 900.0f});
    engine.step(kDt);
}

// ---- Determinism ------------------------------------------------------------------------------------------

namespace {

struct ShotTrace {
    bool goal;
    Area area;
    int touches;
    glm::vec3 ball, keeper;
};

// The run's results and end positions as raw bytes, so two runs compare bit for bit.
std::string bytesOf(const std::vector<ShotTrace>& trace) {
    std::string out;
    const auto put = [&out](const auto& v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
    for (const ShotTrace& s : trace) {
        put(s.goal);
        put(s.area);
        put(s.touches);
        for (int i = 0; i < 3; ++i) {
            put(s.ball[i]);
            put(s.keeper[i]);
        }
    }
    return out;
}

// A fresh game with the gameplay scene, playing a run of shots at one keeper level, the game's random
// source and the shot pattern both seeded with `seed`.
std::vector<ShotTrace> playSeededRun(int level, std::uint64_t seed) {
    platform::PrefsStore store;
    platform::ScopedPrefs usePrefs{store};
    platform::ScreenSize screen;
    platform::ScopedScreen useScreen{screen};
    platform::ScopedRandom random{seed};
    platform::Engine engine;
    platform::ScopedEngine useEngine{engine};
    GameConstants::SetGameMode("Classic");
    GameConstants::SetLevelNumber(5);
    GameplayScene scene;
    engine.scenes().registerScene(kGameplayBuildIndex, kGameplaySceneName,
                                  [&](platform::Engine& e) { scene = buildGameplayScene(e); });
    platform::SceneLoader::loadScene(kGameplayBuildIndex);
    const auto run = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine.step(1.0f / 60.0f);
    };
    run(0.6f);
    scene.keeper.level->setLevel(level);
    // Enough kicks that the sweep never ends the level.
    scene.level->ResetScore();
    GameConstants::hitsRemaining() = 1000.0f;
    scene.level->TargetsArray = {100000, 100000, 100000};

    std::vector<ShotTrace> trace;
    std::vector<std::pair<bool, Area>> results;
    int touches = 0;
    int owner = 0;
    GoalDetermine::EventFinishShoot().add(&owner,
                                          [&](bool goal, Area area) { results.emplace_back(goal, area); });
    GoalKeeper::EventBallHitGK().add(&owner, [&] { ++touches; });
    platform::RandomSource shots(seed);
    platform::Rigidbody& body = *scene.kick.ball.body;
    for (int i = 0; i < 6; ++i) {
        scene.kick.ball.shoot->reset(shots.range(-8.0f, 8.0f), -shots.range(16.5f, 30.0f));
        scene.keeper.goalKeeper->reset();
        run(1.0f / 60.0f);
        const glm::vec3 p = body.transform().position();
        const glm::vec2 aim(shots.range(-3.4f, 3.4f), shots.range(0.3f, 2.0f));
        const float t = -p.z / 24.0f;
        body.setVelocity({(aim.x - p.x) / t, (aim.y - p.y + 0.5f * 9.81f * t * t) / t, 24.0f});
        results.clear();
        touches = 0;
        Shoot::EventShoot().raise();
        for (int f = 0; f < 360 && results.empty(); ++f)
            run(1.0f / 60.0f);
        const auto [goal, area] = results.empty() ? std::pair{false, Area::None} : results[0];
        trace.push_back(
            {goal, area, touches, body.transform().position(), scene.keeper.keeper->transform().position()});
        run(1.0f);
    }
    GoalDetermine::EventFinishShoot().remove(&owner);
    GoalKeeper::EventBallHitGK().remove(&owner);
    return trace;
}

}  // namespace

// Two runs in one process: the second must not inherit anything of the first (score, hits, stadium).
TEST(KeeperDeterminism, TwoIdenticalRunsPlayOutIdenticallyAndAnotherSeedDiffers) {
    const std::vector<ShotTrace> first = playSeededRun(3, 11);
    const std::vector<ShotTrace> second = playSeededRun(3, 11);
    const std::vector<ShotTrace> other = playSeededRun(3, 12);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(bytesOf(first), bytesOf(second));
    EXPECT_NE(bytesOf(first), bytesOf(other));
    int saves = 0;
    for (const ShotTrace& s : first)
        saves += s.touches > 0 ? 1 : 0;
    EXPECT_GT(saves, 0);  // the keeper took part
}
