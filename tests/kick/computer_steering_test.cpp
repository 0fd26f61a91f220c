// The computer steering the player's ball along its plan, in the gameplay scene.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/SwitchCamera.h"
#include "platform/log.h"
#include "scene_fixture.h"

namespace {

using glm::vec3;

class ComputerSteering : public GameplaySceneTest {
  protected:
    // The keeper's dives come from the game's random source: with this seed none stops a shot.
    platform::ScopedRandom steeringRandom{1};
    ShootAI& shooter() { return *scene.ball.shoot; }
    platform::Rigidbody& body() { return *scene.ball.body; }

    void SetUp() override {
        GameplaySceneTest::SetUp();
        // The level's own flow stays out of the way: the kick core alone plays these shots.
        gpm->LevelEndBool = true;
        shooter().willBeShootByUser = false;
    }
    void placeAt(float x, float z) {
        shooter().reset(x, z);
        step(3);
    }
    // A hand-made plan with the ball at rest: one step of steering, as a frame would run it.
    void steerOnceTowards(const vec3& point) {
        shooter()._ballPath = {point};
        shooter()._index = 0;
        shooter()._isShootByAI = true;
        shooter()._isShooting = true;
        shooter().update();
    }
};

struct Miss {
    float atPoints = 0.0f;
    float atLine = 0.0f;
};

// Where the ball crossed the plane of z between two frames.
vec3 crossing(const vec3& before, const vec3& after, float z) {
    const float f = (z - before.z) / (after.z - before.z);
    return before + (after - before) * f;
}

TEST_F(ComputerSteering, ShotsFromTwentyOutFollowTheirPlansToTheirSideOfTheGoal) {
    struct Shot {
        Direction side;
        float curve, difficulty;
    };
    const Shot shots[] = {{Direction::Left, 0.0f, 0.5f},  {Direction::Right, 0.0f, 0.5f},
                          {Direction::Left, 0.5f, 0.6f},  {Direction::Right, 0.5f, 0.6f},
                          {Direction::Left, 1.0f, 0.8f},  {Direction::Right, 1.0f, 0.8f},
                          {Direction::Both, 0.3f, 1.0f},  {Direction::Both, 0.8f, 0.5f},
                          {Direction::Right, 0.2f, 0.7f}, {Direction::Left, 0.7f, 0.7f}};
    Miss worst;
    for (const Shot& s : shots) {
        placeAt(0.0f, -20.0f);
        shooter().shoot(s.side, s.curve, s.difficulty);
        const std::vector<vec3> path = shooter()._ballPath;
        const vec3 end = shooter()._lastShot.end();
        ASSERT_GE(path.size(), 2u);

        std::vector<vec3> trace{ball().position()};
        while (trace.back().z < 0.0f && trace.size() < 180) {
            step();
            trace.push_back(ball().position());
        }
        ASSERT_GE(trace.back().z, 0.0f) << "the shot never reached the goal line";
        auto at = [&](float z) {
            for (std::size_t i = 1; i < trace.size(); ++i)
                if (trace[i].z >= z) return crossing(trace[i - 1], trace[i], z);
            return trace.back();
        };
        for (const vec3& point : path) {
            const vec3 p = at(point.z);
            worst.atPoints = std::max(worst.atPoints, glm::length(glm::vec2(p.x - point.x, p.y - point.y)));
        }
        const vec3 line = at(0.0f);
        worst.atLine = std::max(worst.atLine, glm::length(glm::vec2(line.x - end.x, line.y - end.y)));
        EXPECT_GT(line.x * end.x, 0.0f) << "planned for x " << end.x << ", crossed at " << line.x;
        run(2.0f);  // the result and the next-turn reset
    }
    // The ball aims from where it is at the next point, a frame at a time, so it rides a little above the
    // curve where it climbs (largest measured 0.49); from the entry point on it flies free (0.59 at the
    // line).
    EXPECT_LT(worst.atPoints, 0.6f);
    EXPECT_LT(worst.atLine, 0.75f);
    RecordProperty("largest_miss_at_points", std::to_string(worst.atPoints));
    RecordProperty("largest_miss_at_line", std::to_string(worst.atLine));
}

TEST_F(ComputerSteering, AnObstacleContactOrAResetEndsTheSteering) {
    // A board across the flight, 6 units ahead.
    platform::GameObject& board = platform::createObject("Board");
    board.setTag("Obstacle");
    board.transform().setPosition(vec3(0.0f, 1.5f, -14.0f));
    board.addComponent<platform::BoxCollider>().setSize(vec3(12.0f, 3.0f, 0.3f));
    placeAt(0.0f, -20.0f);
    shooter().shoot(Direction::Right, 0.0f, 0.5f);
    int frames = 0;
    while (shooter()._isShooting && frames++ < 60)
        step();
    ASSERT_FALSE(shooter()._isShooting) << "the ball never met the board";
    const int index = shooter()._index;
    for (int i = 0; i < 20; ++i) {
        step();
        EXPECT_LT(body().velocity().z, shooter()._zVelocity - 1.0f) << "steered again after the contact";
    }
    EXPECT_EQ(shooter()._index, index);

    platform::destroy(board);
    run(2.5f);
    placeAt(0.0f, -20.0f);
    shooter().shoot(Direction::Left, 0.0f, 0.5f);
    step(5);
    ASSERT_TRUE(shooter()._isShootByAI);
    shooter().reset(0.0f, -20.0f);
    EXPECT_FALSE(shooter()._isShootByAI);
    step(10);
    EXPECT_LT(glm::length(body().velocity()), 0.5f);
}

// The fault case: a ball at rest level with the point it aims at would take 0 / 0 as its blend.
TEST_F(ComputerSteering, ABallAtRestLevelWithItsPointKeepsAFiniteVelocity) {
    placeAt(0.0f, -20.0f);
    body().setVelocity(vec3(0.0f));
    platform::LogCapture log;
    const vec3 p = ball().position();
    steerOnceTowards(vec3(1.0f, 1.0f, p.z));
    const vec3 v = body().velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_EQ(v, vec3(0.0f));
    EXPECT_TRUE(log.contains("ShootAI.steer: the steering velocity is not finite; the step is skipped"));
}

struct BlendCase {
    const char* name;
    float forward;  // the ball's speed towards the goal
    float ahead;    // how far ahead the point lies
    float blend;    // the share of the turn towards the aimed velocity
};
[[maybe_unused]] void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class SteeringBlend : public ComputerSteering, public ::testing::WithParamInterface<BlendCase> {};

// The blend is the time to the point's z, held to a second: near points in time get a small share.
TEST_P(SteeringBlend, TheVelocityTurnsByTheTimeToThePoint) {
    const BlendCase c = GetParam();
    placeAt(0.0f, -20.0f);
    const vec3 p = ball().position();
    const vec3 v0(1.0f, 0.0f, c.forward);
    body().setVelocity(v0);
    // Half as high as it is ahead and as far aside: 45 degrees of yaw, a climb of tan 0.5.
    steerOnceTowards(p + vec3(c.ahead, c.ahead * 0.5f, c.ahead));
    const float z = shooter()._zVelocity;
    const vec3 v = body().velocity();
    EXPECT_NEAR(v.x, v0.x + (z * 1.0f - v0.x) * c.blend, 1e-3f);
    EXPECT_NEAR(v.y, v0.y + (z * 0.5f - v0.y) * c.blend, 1e-3f);
    EXPECT_NEAR(v.z, z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Kick, SteeringBlend,
                         ::testing::Values(BlendCase{"PointAFifthOfASecondAhead", 10.0f, 2.0f, 0.2f},
                                           BlendCase{"PointHalfASecondAhead", 10.0f, 5.0f, 0.5f},
                                           BlendCase{"PointSecondsAhead", 10.0f, 20.0f, 1.0f},
                                           BlendCase{"BallAtRest", 0.0f, 2.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShooterCase {
    const char* name;
    bool willBeShootByUser;
    const char* mode;
    bool keeperIsTheComputers;
    bool computerSteers;
};
[[maybe_unused]] void PrintTo(const ShooterCase& c, std::ostream* os) {
    *os << c.name;
}

class WhoShoots : public ComputerSteering, public ::testing::WithParamInterface<ShooterCase> {
  protected:
    WhoShoots() { openGoal = false; }
};

TEST_P(WhoShoots, TheComputerSteersOnlyWhenThePlayerIsNotTheShooter) {
    const ShooterCase c = GetParam();
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    ASSERT_NE(fly, nullptr);
    GameConstants::SetGameMode(c.mode);
    fly->_isAIControl = c.keeperIsTheComputers;
    placeAt(0.0f, -20.0f);
    shooter().willBeShootByUser = c.willBeShootByUser;
    body().setVelocity(vec3(0.0f));
    steerOnceTowards(ball().position() + vec3(0.0f, 1.0f, 5.0f));
    EXPECT_EQ(body().velocity().z > 1.0f, c.computerSteers);
}

INSTANTIATE_TEST_SUITE_P(
    Kick, WhoShoots,
    ::testing::Values(ShooterCase{"ThePlayerWhileTheComputerKeepsGoal", true, "Multiplayer1", true, false},
                      ShooterCase{"TheComputerWhileThePlayerKeepsGoal", true, "Multiplayer1", false, true},
                      ShooterCase{"AlwaysThePlayerInTheRace", true, "QuickShootsMultiplayer", false, false},
                      ShooterCase{"TheComputerInADemonstration", false, "Classic", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A demonstration: the computer kicks at each new turn, the keeper plays by itself, the front camera looks
// on.
class Demonstration : public ComputerSteering {
  protected:
    Demonstration() { openGoal = false; }
};

TEST_F(Demonstration, TheComputerKicksEachNewTurnAfterItsDelay) {
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    ASSERT_NE(fly, nullptr);
    fly->_isAIControl = false;
    shooter().willBeShootByUser = true;
    SwitchCamera& cameras = platform::createObject("SwitchCamera").addComponent<SwitchCamera>();
    DemoShootAI& demo = platform::createObject("DemoShootAI").addComponent<DemoShootAI>();
    shooter()._shootDirection = Direction::Left;
    shooter()._difficulty = 1.0f;
    int launches = 0;
    Shoot::EventShoot().add(this, [&] { ++launches; });
    step(2);
    EXPECT_TRUE(fly->_isAIControl);
    EXPECT_FALSE(shooter().willBeShootByUser);
    EXPECT_TRUE(cameras.IsFront());

    placeAt(0.0f, -20.0f);
    demo.OnNewTurn();
    run(1.0f);
    demo.OnNewTurn();  // a new turn cancels the pending kick
    run(1.4f);
    EXPECT_EQ(launches, 0);
    step(8);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(shooter()._isShootByAI);
    EXPECT_LT(shooter()._lastShot.end().x, -3.2f);  // its own side and difficulty

    run(3.0f);
    placeAt(0.0f, -20.0f);
    demo.SetAutoShoot(false);
    demo.OnNewTurn();
    run(2.0f);
    EXPECT_EQ(launches, 1);
    Shoot::EventShoot().remove(this);
}

}  // namespace
