#include "kick_fixture.h"

namespace {

using glm::vec2;
using glm::vec3;

TEST_F(KickScene, FirmUpwardSwipeLaunchesTowardsTheGoalOncePerLaunch) {
    const vec3 start = body->transform().position();
    const vec2 end = firmSwipe();
    ASSERT_EQ(launches, 1);
    EXPECT_TRUE(shoot->_isShoot);
    const vec3 v = body->velocity();
    EXPECT_GT(v.z, 15.0f);
    EXPECT_GT(v.y, 0.0f);
    EXPECT_NEAR(v.x, 0.0f, 0.5f);

    // Going on moving and touching again in flight never launches a second time.
    moveFinger(end, end + vec2(0.0f, 300.0f), 4);
    release(end);
    swipe(ballOnScreen(), ballOnScreen() + vec2(0.0f, 420.0f));
    step(20);
    EXPECT_EQ(launches, 1);
    EXPECT_GT(body->transform().position().z, start.z + 5.0f);

    // The next turn takes a new launch.
    GoalDetermine::EventFinishShoot().raise(false, Area::None);
    step(40);  // past the 0.5 s reset
    // The level controller hid the kick area with the result; the camera's turn reset shows it again.
    gpm->AreaShoot->setActive(true);
    shoot->enableTouch();
    release(end);
    firmSwipe();
    EXPECT_EQ(launches, 2);
}

TEST_F(KickScene, SwipesThatMustNotLaunch) {
    const vec2 ball = ballOnScreen();
    struct Case {
        const char* what;
        vec2 from, to;
    } cases[] = {
        {"downward", ball, ball - vec2(0.0f, 400.0f)},
        {"purely sideways", ball, ball + vec2(400.0f, 0.0f)},
        {"too short", ball, ball + vec2(0.0f, 0.5f * shoot->minDistance)},
        {"started off the kick area", ball + vec2(0.0f, 300.0f), ball + vec2(0.0f, 800.0f)},
    };
    for (const Case& c : cases) {
        swipe(c.from, c.to);
        release(c.to);
        EXPECT_EQ(launches, 0) << c.what;
        EXPECT_FALSE(shoot->_isShoot) << c.what;
    }
}

TEST_F(KickScene, ABallWaitingForItsKickStaysOnItsSpot) {
    // Within a millionth of a unit and a hundredth of a pixel, however long the wait.
    for (const vec2& spot : {vec2(0.0f, -20.0f), vec2(-7.5f, -26.0f)}) {
        shoot->reset(spot.x, spot.y);
        step(60);
        const vec3 settled = body->transform().position();
        EXPECT_NEAR(settled.x, spot.x, 1e-6f);
        EXPECT_NEAR(settled.z, spot.y, 1e-6f);
        const vec2 onScreen = ballOnScreen();
        step(90 * 60);
        EXPECT_LT(glm::length(body->transform().position() - settled), 1e-6f);
        EXPECT_LT(glm::length(ballOnScreen() - onScreen), 0.01f);
        EXPECT_LT(glm::length(body->velocity()), 1e-4f);
    }
}

TEST_F(KickScene, TouchGateClosedIgnoresSwipes) {
    shoot->_enableTouch = false;
    firmSwipe();
    EXPECT_EQ(launches, 0);
    EXPECT_LT(glm::length(body->velocity()), 0.5f);  // only settling on the ground

    // disableTouch closes the gate at the end of the frame it is called in.
    shoot->enableTouch();
    shoot->disableTouch();
    EXPECT_TRUE(shoot->_enableTouch);
    step();
    EXPECT_FALSE(shoot->_enableTouch);
}

TEST_F(KickScene, AimParallelToTheGoalLineGivesFiniteVelocities) {
    // The block's near face lies on the ball's own z: the aim is exactly sideways.
    const vec2 from = ballOnScreen();
    const vec2 to = screenOf(vec3(2.0f, 1.2f, kBallZ));
    swipe(from, to, 1);
    ASSERT_EQ(launches, 1);
    ASSERT_EQ(shoot->_hit.object->name(), "SideBlock");
    const vec3 v = body->velocity();
    EXPECT_TRUE(finite(v));
    EXPECT_TRUE(finite(body->angularVelocity()));
    EXPECT_LT(std::abs(v.x), 6.0f * shoot->_zVelocity);
    step(30);
    EXPECT_TRUE(finite(body->transform().position()));
}

TEST_F(KickScene, SidewaysFingerInFlightBendsTheBall) {
    auto flightX = [&](float sideways) {
        shoot->reset(0.0f, kBallZ);
        shoot->enableTouch();
        step();
        const vec2 end = firmSwipe();
        // Keep moving while the ball is still bendable.
        moveFinger(end, end + vec2(sideways, 40.0f), 6);
        release(end);
        step(20);
        return body->transform().position().x;
    };
    const float straight = flightX(0.0f);
    const float bent = flightX(300.0f);
    EXPECT_GT(bent, straight + 0.5f);
    EXPECT_EQ(launches, 2);
}

TEST_F(KickScene, BendingStopsOncePastTheControlLimit) {
    const vec2 end = firmSwipe();
    step(45);  // well past z = -8
    ASSERT_GT(body->transform().position().z, -shoot->_ballControlLimit);
    const vec3 before = body->velocity();
    moveFinger(end, end + vec2(400.0f, 0.0f), 4);
    EXPECT_FALSE(shoot->_canControlBall);
    EXPECT_NEAR(body->velocity().x, before.x, 0.2f);
}

TEST_F(KickScene, PlacementFacesTheGoalAndSetsTheSpeedByDistance) {
    struct Case {
        float x, z;
        float yaw;    // of the pivot, degrees
        float speed;  // forward launch speed
    } cases[] = {
        {0.0f, -15.0f, 0.0f, 18.0f},  // nearer than the range: slowest
        {0.0f, -40.0f, 0.0f, 30.0f},  // farther: fastest
        {-10.0f, -10.0f, 45.0f, 18.0f},
        {0.0f, 0.0f, 90.0f, 18.0f},  // on the goal centre itself
    };
    for (const Case& c : cases) {
        shoot->reset(c.x, c.z);
        const vec3 euler = platform::quatToEuler(pivot->transform().localRotation());
        EXPECT_NEAR(platform::wrapDegrees(euler.y - c.yaw + 180.0f) - 180.0f, 0.0f, 1e-3f)
            << c.x << "," << c.z;
        EXPECT_FLOAT_EQ(shoot->_zVelocity, c.speed) << c.x << "," << c.z;
        expectNear(body->transform().position(), vec3(c.x, 0.16f, c.z));
        EXPECT_TRUE(shoot->_isShooting && shoot->_canControlBall && !shoot->_isShoot);
    }
}

TEST_F(KickScene, FixedDistanceModesGiveAFiniteSpeed) {
    // The penalty shoot-out's range is the single distance 15, where the speed interpolation has no span.
    shoot->BallPositionSetterMultiplayer2();
    expectNear(body->transform().position(), vec3(0.0f, 0.16f, -15.0f));
    EXPECT_TRUE(std::isfinite(shoot->_zVelocity));
    EXPECT_FLOAT_EQ(shoot->_zVelocity, shoot->_speedMin);
}

TEST_F(KickScene, ARangeWrittenHighToLowSetsTheSpeedBackwards) {
    // The brick-wall type writes its distance range 25, 20: the interpolation runs as written, not as empty.
    shoot->_distanceMinZ = 25.0f;
    shoot->_distanceMaxZ = 20.0f;
    const struct {
        float z, speed;
    } cases[] = {{-25.0f, 18.0f}, {-22.0f, 25.2f}, {-20.0f, 30.0f}, {-27.0f, 18.0f}, {-19.0f, 30.0f}};
    for (const auto& c : cases) {
        shoot->reset(0.0f, c.z);
        EXPECT_NEAR(shoot->_zVelocity, c.speed, 1e-4f) << "z " << c.z;
    }
}

TEST_F(KickScene, ShotDistanceIsTheMidpointUnlessRandomised) {
    EXPECT_FLOAT_EQ(shoot->ShotDistanceOrFixed(16.0f, 18.0f), 17.0f);
    GameConstants::RandomizeShotPositionOnMiss() = true;
    const float d = shoot->ShotDistanceOrFixed(16.0f, 18.0f);
    GameConstants::RandomizeShotPositionOnMiss() = false;
    EXPECT_GE(d, 16.0f);
    EXPECT_LE(d, 18.0f);
}

TEST_F(KickScene, FutsalSpotsOutsideOneToThreeLeaveTheBall) {
    shoot->reset(-3.0f, -25.0f);
    for (int position : {0, 4}) {
        shoot->BallPositionSetterFutsalModeGoalSet(position);
        expectNear(body->transform().position(), vec3(-3.0f, 0.16f, -25.0f));
    }
    shoot->BallPositionSetterFutsalModeGoalSet(2);
    EXPECT_FLOAT_EQ(body->transform().position().z, -20.0f);
    EXPECT_LE(body->transform().position().x, -7.0f);
}

TEST_F(KickScene, LevelOneTutorialShotLiftStaysInItsBand) {
    GameConstants::SetLevelNumber(1);
    firmSwipe();
    ASSERT_EQ(launches, 1);
    const vec3 local = glm::inverse(pivot->transform().rotation()) * body->velocity();
    EXPECT_GE(local.y, 5.0f);
    EXPECT_LE(local.y, 7.0f);
    EXPECT_FALSE(shoot->_canControlBall);
    EXPECT_FALSE(shoot->_enableTouch);
}

TEST_F(KickScene, TurnResetWithoutLevelControllerStopsWithItsLine) {
    platform::LogCapture cap;
    platform::destroy(gpm->gameObject());
    step();
    shoot->reset(4.0f, -30.0f);
    shoot->reset();
    EXPECT_TRUE(cap.contains("Shoot.reset: GamePlayManager.instance is null"));
    expectNear(body->transform().position(), vec3(4.0f, 0.16f, -30.0f));
}

}  // namespace
