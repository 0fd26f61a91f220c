// The quick-shoot race's second ball in the gameplay scene: its turns, its goal detection and its
// independence from the player's ball.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "kick/BallTarget.h"
#include "kick/DemoShoot2.h"
#include "kick/GameplaySceneSecondBall.h"
#include "kick/GoalDetermine2.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/ShootAIForBall2.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "scene_fixture.h"

namespace {

using glm::vec3;

// One turn's start: the game time, the spot on the ground, the pivot's yaw in degrees and the
// launch speed last announced before it.
struct Placement {
    float t, x, z, yaw, speed;
};

// Records what the second ball announces, namely its placements, launches and results, each with
// its game time, so that tests can compare the intervals between them. The base fixture's results
// list holds the player's ball apart from these.
class SecondBall : public GameplaySceneTest {
  protected:
    std::vector<Placement> placements;
    std::vector<float> launches;
    std::vector<ShotResult> results2;
    float speed = 0.0f;

    void SetUp() override {
        // The base loads the scene and runs it for 0.6 s first, so the lists start empty after
        // that and the recorded times do not begin at zero.
        GameplaySceneTest::SetUp();
        ShootForBall2::EventChangeSpeedZ().add(this, [this](float v) { speed = v; });
        // The placement event carries no speed, so the handler stores the latest one heard. This
        // relies on the speed being announced before the placement of the same turn.
        ShootForBall2::ResetOpponentPosition().add(this, [this](float x, float z, float yaw) {
            placements.push_back({platform::Time::time(), x, z, yaw, speed});
        });
        ShootForBall2::EventShoot().add(this, [this] { launches.push_back(platform::Time::time()); });
        GoalDetermine2::EventFinishShoot2().add(this, [this](bool goal, Area area) {
            results2.push_back({goal, area, platform::Time::time()});
        });
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers hold its pointer, so
        // they have to go before it is destroyed.
        ShootForBall2::EventChangeSpeedZ().remove(this);
        ShootForBall2::ResetOpponentPosition().remove(this);
        ShootForBall2::EventShoot().remove(this);
        GoalDetermine2::EventFinishShoot2().remove(this);
        GameplaySceneTest::TearDown();
    }

    kickscene::SecondBallPieces& pieces() { return scene.secondBall; }
    ShootAIForBall2& shooter() { return *pieces().shoot; }
    platform::Rigidbody& body2() { return *pieces().body; }

    // The race's show step: the six shown, then the difficulty and the sideways range.
    void startRace(float difficulty = 0.7f) {
        GameConstants::SetGameMode("QuickShootsMultiplayer");
        showAll(true);
        shooter()._difficulty = difficulty;
        // The range is written with the opposite sign to the spots it produces: -15 to -5 here
        // gives placements at x from 5 to 15.
        shooter()._distanceMinX = -15.0f;
        shooter()._distanceMaxX = -5.0f;
    }
    void showAll(bool shown) {
        for (platform::GameObject* o : kickscene::raceObjects(pieces()))
            o->setActive(shown);
    }
};

constexpr float kSlack = 2.5f / 60.0f;  // a task runs in the frame its delay ends

TEST_F(SecondBall, EachTurnIsPlacedKickedJudgedOnceAndPlacedAgain) {
    startRace();
    // The shared instance is available after one frame, and by the second the computer has taken
    // over the kick.
    step();
    EXPECT_EQ(ShootAIForBall2::shareAI2(), pieces().shoot);
    step();
    EXPECT_FALSE(shooter().willBeShootByUser);
    run(14.0f);

    ASSERT_GE(placements.size(), 3u);
    // The loop stops one short of the end because a turn is measured up to the next placement.
    // Each turn must run as placement, 1.5 s, launch, a single result, 1.5 s, next placement.
    for (std::size_t i = 0; i + 1 < placements.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(launches.size(), i);
        EXPECT_NEAR(launches[i] - placements[i].t, 1.5f, kSlack);
        int judged = 0;
        float judgedAt = 0.0f;
        // A result belongs to turn i if it falls between that turn's launch and the next
        // placement; counting them catches a ball judged twice as well as one never judged.
        for (const ShotResult& r : results2)
            if (r.time >= launches[i] && r.time <= placements[i + 1].t) {
                ++judged;
                judgedAt = r.time;
            }
        EXPECT_EQ(judged, 1);
        EXPECT_NEAR(placements[i + 1].t - judgedAt, 1.5f, kSlack);
    }
    EXPECT_TRUE(results.empty()) << "the player's goal detection judged the second ball";
}

TEST_F(SecondBall, PlacementsLieInTheRaceRangeWithTheSpeedByDistance) {
    startRace();
    step(2);
    // Drops the placement made at the start of the race, so the limits below are taken from the
    // 600 direct resets.
    placements.clear();
    float minX = 99.0f, maxX = -99.0f, minZ = 99.0f, maxZ = -99.0f;
    for (int i = 0; i < 600; ++i)
        shooter().reset();
    for (const Placement& p : placements) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
        // The goal centre is the origin, so r is the distance to it. The speed is 18 up to 16.5
        // units and 30 from 25 on; halfway, at 20.75, it is 24.
        const float r = std::sqrt(p.x * p.x + p.z * p.z);
        EXPECT_NEAR(p.speed, 18.0f + 12.0f * std::clamp((r - 16.5f) / 8.5f, 0.0f, 1.0f), 1e-3f);
        // A ball straight in front, at x = 0, gives an angle of 90 and so a yaw of 0. At (10, -10)
        // the angle is 135 and the yaw -45, a turn to the left towards the goal.
        EXPECT_NEAR(p.yaw, std::atan2(-p.z / r, -p.x / r) * -57.29578f + 90.0f, 1e-3f);
    }
    EXPECT_GE(minX, 5.0f);
    EXPECT_LE(maxX, 15.0f);
    EXPECT_GE(minZ, -25.0f);
    EXPECT_LE(maxZ, -16.5f);
    // The checks above keep the spots inside the range; these four make sure the draws also come
    // within 0.1 of each end, so a range that is too narrow fails as well. The fixture's fixed
    // random seed keeps the outcome repeatable.
    EXPECT_LT(minX, 5.1f);
    EXPECT_GT(maxX, 14.9f);
    EXPECT_LT(minZ, -24.9f);
    EXPECT_GT(maxZ, -16.6f);

    // The pivot faces the goal centre from the spot; at the centre itself it turns 90 degrees.
    const platform::Transform& pivot = pieces().pivot->transform();
    const vec3 towardsGoal = glm::normalize(vec3(-placements.back().x, 0.0f, -placements.back().z));
    EXPECT_NEAR(glm::dot(pivot.forward(), towardsGoal), 1.0f, 1e-4f);
    // With r = 0 there is no direction to the goal; the yaw is then the bare offset of 90, which
    // faces along positive x.
    shooter().reset(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(placements.back().yaw, 90.0f);
    EXPECT_NEAR(glm::dot(pivot.forward(), vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
}

TEST_F(SecondBall, ANewTurnCancelsThePendingShotAndThePendingTurn) {
    startRace();
    run(0.5f);
    ASSERT_EQ(placements.size(), 1u);
    DemoShoot2::share()->Reset(true);
    ASSERT_EQ(placements.size(), 2u);
    // The first turn's shot was due about 1 s from here and the new one's after 1.5 s. Two seconds
    // cover both, so a shot that was not cancelled would show as a second launch.
    run(2.0f);
    ASSERT_EQ(launches.size(), 1u) << "the first turn's shot was not cancelled";
    EXPECT_NEAR(launches[0] - placements[1].t, 1.5f, kSlack);

    // The time limit turns a missing result into a failed assertion instead of an endless loop.
    while (results2.empty() && platform::Time::time() < 10.0f)
        step();
    ASSERT_EQ(results2.size(), 1u);
    run(0.5f);
    DemoShoot2::share()->Reset(true);  // a turn before the pending one
    const std::size_t placed = placements.size();
    // The cancelled turn was due 1 s after this reset. Waiting 1.2 s passes that moment but ends
    // before the new turn's own shot at 1.5 s.
    run(1.2f);
    EXPECT_EQ(placements.size(), placed) << "the pending turn was not cancelled";
}

TEST_F(SecondBall, HidingItCancelsItsPendingShotAndTurn) {
    startRace();
    run(0.5f);
    ASSERT_EQ(placements.size(), 1u);
    showAll(false);
    // The shot was due 1 s after the hiding, so 2 s without a launch show that it was cancelled
    // and not merely late.
    run(2.0f);
    EXPECT_TRUE(launches.empty());

    showAll(true);
    // The explicit reset begins a fresh turn, so the second half of the test does not depend on
    // what showing the objects starts by itself.
    DemoShoot2::share()->Reset(true);
    while (results2.empty() && platform::Time::time() < 12.0f)
        step();
    ASSERT_EQ(results2.size(), 1u);
    const std::size_t placed = placements.size();
    showAll(false);
    run(2.0f);
    EXPECT_EQ(placements.size(), placed);
}

struct ModeCase {
    const char* mode;
    bool computerKicks;
};
// GoogleTest finds this by argument lookup and prints the mode's name for a failing case instead
// of the raw bytes of the struct.
[[maybe_unused]] void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.mode;
}

// The fixture already derives from the test base, so the parameter comes in through the interface
// class, which adds no second one.
class SecondBallModes : public SecondBall, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SecondBallModes, TheComputerTakesTheBallOnlyInTheRace) {
    showAll(true);
    // The mode is set after the objects are shown but before the first frame, so the choice of who
    // kicks has to be made while stepping.
    GameConstants::SetGameMode(GetParam().mode);
    step(3);
    EXPECT_EQ(shooter().willBeShootByUser, !GetParam().computerKicks);
}

// The generated test names must be unique and made of letters, digits and underscores, which holds
// for these mode strings.
INSTANTIATE_TEST_SUITE_P(Kick, SecondBallModes,
                         ::testing::Values(ModeCase{"QuickShootsMultiplayer", true},
                                           ModeCase{"Classic", false}, ModeCase{"Multiplayer1", false}),
                         [](const auto& info) { return std::string(info.param.mode); });

// ---- Goal detection of the second ball ------------------------------------------------------------------

struct MissCase {
    const char* name;
    vec3 at, velocity;
    bool misses;  // within a second and a few frames; otherwise nothing for 1.5 s
};
[[maybe_unused]] void PrintTo(const MissCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondBallMisses : public SecondBall, public ::testing::WithParamInterface<MissCase> {};

TEST_P(SecondBallMisses, EachMissRuleWaitsASecond) {
    const MissCase c = GetParam();
    // The mode is still Classic from the base fixture, so the computer does not take the ball and
    // no turn of its own moves it during the wait.
    pieces().goal->setActive(true);
    pieces().aiBall->setActive(true);
    step(2);
    // Without gravity the ball keeps its height and velocity, so the condition set up by the case
    // goes on holding for the whole wait.
    body2().setUseGravity(false);
    shooter().transform().setPosition(c.at);
    body2().setVelocity(c.velocity);
    // Announcing the launch starts the judging without a kick, so position and velocity must
    // already be in place.
    ShootForBall2::EventShoot().raise();
    const float t0 = platform::Time::time();
    run(0.95f);
    EXPECT_TRUE(results2.empty());
    run(0.55f);
    if (!c.misses) {
        EXPECT_TRUE(results2.empty());
        return;
    }
    ASSERT_EQ(results2.size(), 1u);
    EXPECT_FALSE(results2[0].isGoal);
    EXPECT_EQ(results2[0].area, Area::None);
    EXPECT_GT(results2[0].time - t0, 1.0f);
    EXPECT_LT(results2[0].time - t0, 1.0f + 3.0f / 60.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kick, SecondBallMisses,
    ::testing::Values(MissCase{"PastTheLineOutsideTheBox", {8.0f, 1.0f, 0.5f}, {0.0f, 0.0f, 0.0f}, true},
                      MissCase{"NotAdvancing", {0.0f, 1.0f, -10.0f}, {0.0f, 0.0f, -0.5f}, true},
                      MissCase{"WideOfTenAtSpeed", {10.5f, 1.0f, -12.0f}, {0.1f, 0.0f, 5.0f}, true},
                      MissCase{"InsideTenAtSpeed", {9.5f, 1.0f, -12.0f}, {0.1f, 0.0f, 5.0f}, false},
                      MissCase{"WideOfFourWhenSlow", {4.5f, 1.0f, -12.0f}, {0.1f, 0.0f, 1.0f}, true},
                      MissCase{"InsideFourWhenSlow", {3.5f, 1.0f, -12.0f}, {0.1f, 0.0f, 1.0f}, false},
                      MissCase{"OffCentreWhenAlmostStill", {0.5f, 1.0f, -12.0f}, {0.0f, 0.0f, 0.5f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A touch-kicked second ball -------------------------------------------------------------------------

TEST_F(SecondBall, ATouchKickedBallHoldsItsForwardSpeedUntilABlockingContact) {
    pieces().goal->setActive(true);
    pieces().aiBall->setActive(true);
    // Both balls listen to the same finger, so the player's is closed to touch and moved away to
    // keep it from being kicked or hit.
    scene.ball.shoot->_enableTouch = false;
    scene.ball.shoot->reset(12.0f, -30.0f);  // out of the way
    step(2);
    platform::GameObject& board = platform::createObject("Board");
    board.transform().setPosition(vec3(0.0f, 1.5f, -12.0f));
    // The board reaches from the ground to 3 units high and its near face lies at z = -12.15,
    // across the path of a ball kicked from z = -20.
    board.addComponent<platform::BoxCollider>().setSize(vec3(14.0f, 3.0f, 0.3f));
    platform::Camera& camera = *scene.camera.component;
    platform::InputState& input = platform::Input::current();

    struct Run {
        const char* tag;
        bool blocks;
        float speedAfter = 0.0f;
    };
    // The same board is met three times and just its tag changes, so any difference between the
    // runs comes from how a contact is classed.
    Run runs[] = {{"Wall", true}, {"Net", true}, {"ground", false}};
    for (Run& r : runs) {
        SCOPED_TRACE(r.tag);
        board.setTag(r.tag);
        shooter().reset(0.0f, -20.0f);
        shooter().enableTouch();
        step(2);
        const glm::vec2 from(camera.worldToScreenPoint(body2().transform().position()));
        input.fingerDown(0, from);
        step();
        const int before = static_cast<int>(launches.size());
        // The finger climbs 60 pixels a frame and stops as soon as a launch is counted, so the
        // swipe is no longer than the kick needs.
        for (int i = 1; i <= 8 && static_cast<int>(launches.size()) == before; ++i) {
            input.fingerMove(0, from + glm::vec2(0.0f, 60.0f * static_cast<float>(i)));
            step();
        }
        input.fingerUp(0, from + glm::vec2(0.0f, 480.0f));
        ASSERT_EQ(static_cast<int>(launches.size()), before + 1) << "the swipe did not kick";
        const platform::Transform& pivot = pieces().pivot->transform();
        for (int i = 0; i < 40; ++i) {
            step();
            // The loop ends 0.45 units before the board's near face, so the speed is compared
            // during free flight and not during the contact.
            if (!shooter()._isShooting || body2().transform().position().z > -12.6f) break;
            // The speed is held along the pivot's forward axis, so the velocity is turned into the
            // pivot's space before its z is compared.
            EXPECT_NEAR(pivot.inverseTransformDirection(body2().velocity()).z, shooter()._zVelocity, 1e-3f);
        }
        // For a blocking tag this steps until the contact ends the shot, at most four frames. For
        // the ground tag the condition is false at once, and the two frames below carry the ball
        // on.
        for (int i = 0; i < 4 && shooter()._isShooting == r.blocks; ++i)
            step();
        // Taken as soon as the shot has ended, before further frames slow the ball, so that the
        // wall and net runs can be compared.
        r.speedAfter = glm::length(body2().velocity());
        step(2);
        EXPECT_EQ(shooter()._isShooting, !r.blocks);
        if (!r.blocks) {
            EXPECT_NEAR(pivot.inverseTransformDirection(body2().velocity()).z, shooter()._zVelocity, 1e-3f);
        }
        shooter()._enableTouch = false;
        step(2);
    }
    // The net takes two thirds of what the same board tagged as a wall leaves the ball.
    EXPECT_NEAR(runs[1].speedAfter, runs[0].speedAfter / 3.0f, 0.1f * runs[0].speedAfter / 3.0f + 0.05f);
}

// ---- Both balls in flight -------------------------------------------------------------------------------

class TwoBalls : public SecondBall {
  protected:
    // Set in the constructor because the scene is built inside the base SetUp, which reads the
    // flag there; after that the keeper would already be hidden.
    TwoBalls() { openGoal = false; }
};

TEST_F(TwoBalls, EachResultComesOnceOnItsOwnEventAndTheKeeperAndLevelSeeOnlyThePlayersBall) {
    int scored = 0, saves = 0;
    GamePlayManager::ShotScored().add(this, [&](const GamePlayManager::ShotScoreInfo&) { ++scored; });
    GoalKeeper::EventBallHitGK().add(this, [&] { ++saves; });
    startRace();
    BallTarget* keeperTarget = BallTarget::share();
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    ASSERT_NE(keeperTarget, nullptr);
    ASSERT_NE(fly, nullptr);

    // The second ball alone: the keeper and the level never react.
    while (results2.empty() && platform::Time::time() < 10.0f) {
        // The flags are checked on every frame, since a reaction that came and went during the
        // flight would not show at the end.
        step();
        EXPECT_FALSE(keeperTarget->_isShoot);
        EXPECT_FALSE(fly->_isShoot);
    }
    ASSERT_EQ(results2.size(), 1u);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(saves, 0);

    // Both in flight: the player's ball leaves with the second ball's next kick.
    while (launches.size() < 2 && platform::Time::time() < 15.0f)
        step();
    ASSERT_EQ(launches.size(), 2u);
    // The kick is aimed inside the goal with the keeper active, so it may end as a goal or a save;
    // the checks below ask for one result and do not care which.
    kickTowards(-2.5f, 1.0f);
    // Four seconds let both flights be judged. After its result the second ball needs 1.5 s to be
    // placed and 1.5 s more to be kicked, which keeps a third result out of the count.
    run(4.0f);
    EXPECT_EQ(results2.size(), 2u);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(scored, 1);
    GamePlayManager::ShotScored().remove(this);
    GoalKeeper::EventBallHitGK().remove(this);
}

}  // namespace
