// The gameplay camera: framing behind the ball each turn, the kick area's return, the flight after the
// kick, the field of view by orientation, and the time scale over a run of shots.
#include <cmath>
#include <string>

#include "camkick_scene.h"
#include "data/GenericVariables.h"
#include "kick/GoalDetermine.h"
#include "kick/SmoothLookAt.h"
#include "menus/TutorialManager.h"

namespace {

// Both messages are matched against the log exactly, including the number of dots, so they must
// change together with the text the camera code logs.
constexpr const char* kAreaTrue = "........................Area Shoot True........................";
constexpr const char* kAreaFalse = "........................Area Shoot False........................";

using CameraManagerTest = CamKickScene;

// Signed distance of the camera from the ball along the heading to the goal centre.
float distanceAlongHeading(const glm::vec3& cameraPos, const glm::vec3& ballPos) {
    // The goal centre is the world origin, so the negated ball position points at it. A negative
    // result means the camera is behind the ball: with the ball at z -20 and the camera at z
    // -28.94, both on x 0, the heading is 0 and the distance -8.94.
    const glm::vec3 d = platform::normalizeOrZero(-ballPos);
    const float h = std::atan2(d.x, d.z);
    return (cameraPos.x - ballPos.x) * std::sin(h) + (cameraPos.z - ballPos.z) * std::cos(h);
}

TEST_F(CameraManagerTest, FramesEachTurnInSevenStepsFromBehindTheBall) {
    scene.kick.ball.shoot->reset(-6.0f, -20.0f);
    std::vector<float> distances;
    cameras().reset();
    for (int i = 0; i < 20; ++i) {
        const float d = distanceAlongHeading(camera().position(), ball().position());
        // Steps in which the camera stands still add no entry, so the list length counts distinct
        // camera positions over the 20 steps. Sampling before the step captures the position set
        // by the reset itself.
        if (distances.empty() || std::abs(distances.back() - d) > 1e-4f) distances.push_back(d);
        engine.step(kDt);
    }
    ASSERT_EQ(distances.size(), 7u);
    // Seven positions make six moves, which bring the camera 0.48 closer to the ball in total.
    EXPECT_NEAR(distances.front(), -9.42f, 1e-3f);
    EXPECT_NEAR(distances.back(), -8.94f, 1e-3f);
    EXPECT_TRUE(cameras().ForceReposition);

    const glm::vec3 b = ball().position();
    const float heading = std::atan2(-b.x, -b.z) * platform::kRadToDeg;  // of the unit vector to the goal
    const glm::vec3 c = camera().position();
    EXPECT_FLOAT_EQ(c.y, 1.7f);
    EXPECT_NEAR(std::atan2(b.x - c.x, b.z - c.z) * platform::kRadToDeg, heading, 1e-3f);  // ball in line
    const glm::vec3 euler = platform::quatToEuler(camera().rotation());
    EXPECT_NEAR(euler.x, 6.0f, 1e-3f);
    // The remainder folds full turns away, so angles such as 359 and -1 degrees count as equal.
    EXPECT_NEAR(std::remainder(euler.y - heading, 360.0f), 0.0f, 1e-3f);
}

TEST_F(CameraManagerTest, TheKickAreaReturnsAFifteenthOfASecondOfRealTimeAfterTheCameraSettles) {
    platform::GameObject& area = *scene.kick.camera.kickArea;
    // Hidden by hand first. If the area were still active, the loop below would take the first
    // step as the moment it was shown.
    area.setActive(false);
    log.clear();
    cameras().reset();
    float settledAt = -1.0f;
    float shownAt = -1.0f;
    for (int i = 0; i < 60 && shownAt < 0.0f; ++i) {
        engine.step(kDt);
        // The log message marks the moment the camera settled, and just its first appearance is
        // kept.
        if (settledAt < 0.0f && log.contains(kAreaTrue)) settledAt = platform::Time::unscaledTime();
        if (area.activeSelf()) shownAt = platform::Time::unscaledTime();
    }
    ASSERT_GE(settledAt, 0.0f);
    ASSERT_GE(shownAt, 0.0f);
    // The delay is 0.15 s of unscaled time. Time is sampled once per step, so the area may be seen
    // up to one step late but not early.
    EXPECT_GE(shownAt - settledAt, 0.15f - 1e-4f);
    EXPECT_LT(shownAt - settledAt, 0.15f + kDt);
}

TEST_F(CameraManagerTest, TheKickAreaStaysHiddenDuringTheFireTutorialAndFutsalCutCameras) {
    // The scene's own tutorial when it has one.
    TutorialManager* existing = TutorialManager::instance();
    // An existing tutorial is reused, so that the flag is set on the instance the game already
    // refers to and no second one competes with it.
    TutorialManager& tutorial =
        existing ? *existing : engine.world().create("TutorialManager").addComponent<TutorialManager>();
    struct Case {
        bool fireTutorial;
        int level;
        bool futsalCams;
        bool shown;
    };
    // The fire tutorial hides the area on level 2 but not on level 3, so the flag alone is not
    // enough. The futsal cameras hide it without the tutorial.
    for (const Case c :
         {Case{true, 2, false, false}, Case{true, 3, false, true}, Case{false, 5, true, false}}) {
        SCOPED_TRACE(c.level);
        tutorial.FireTutorialBool = c.fireTutorial;
        GameConstants::SetLevelNumber(c.level);
        GenericVariables::IsFutsalModeCutCamsPlayring() = c.futsalCams;
        // Shown before each reset, so a hidden area at the end is the work of that reset and not
        // left over from the previous case.
        scene.kick.camera.kickArea->setActive(true);
        log.clear();
        cameras().reset();
        run(0.5f);
        EXPECT_EQ(scene.kick.camera.kickArea->activeSelf(), c.shown);
        EXPECT_EQ(log.contains(kAreaFalse), !c.shown);
    }
}

// Each parameter pairs a game mode, handed to the base fixture through the override, with the
// share of the kick point's x and z at which the flight ends.
class CameraFlight : public CamKickScene,
                     public ::testing::WithParamInterface<std::pair<const char*, float>> {
    const char* gameMode() const override { return GetParam().first; }
};

TEST_P(CameraFlight, FliesTowardsTheBallsKickPointAndLooksAtIt) {
    scene.kick.ball.shoot->reset(4.0f, -24.0f);
    // Lets the framing of the turn finish, so the flight starts from a settled camera.
    run(0.3f);
    scene.kick.goal.determine->setEnabled(false);  // no result, so no next turn cuts the flight short
    const glm::vec3 kickPoint = ball().position();
    kickTowards(0.0f, 1.2f);
    EXPECT_TRUE(cameras()._isCameraMoving);
    EXPECT_EQ(scene.cameras.lookAt->target.get(), &ball());
    run(3.2f);
    const float share = GetParam().second;
    const glm::vec3 end = camera().position();
    // With the kick point at x 4 and z -24, Classic ends at 3.2 and -19.2, while PracticeMode ends
    // right over the kick point. The height is 5 in both.
    EXPECT_NEAR(end.x, kickPoint.x * share, 1e-3f);
    EXPECT_NEAR(end.y, 5.0f, 1e-3f);
    EXPECT_NEAR(end.z, kickPoint.z * share, 1e-3f);
    // Turned to the ball, which flew on into the net.
    const glm::vec3 toBall = platform::normalizeOrZero(ball().position() - end);
    // A dot product above 0.99 allows about 8 degrees between the view direction and the ball.
    EXPECT_GT(glm::dot(camera().forward(), toBall), 0.99f);

    cameras().reset();
    EXPECT_FALSE(cameras()._isCameraMoving);
    EXPECT_FALSE(scene.cameras.lookAt->target);
}

INSTANTIATE_TEST_SUITE_P(Modes, CameraFlight,
                         ::testing::Values(std::pair{"Classic", 0.8f}, std::pair{"PracticeMode", 1.0f}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(CameraManagerTest, FieldOfViewFollowsTheOrientation) {
    platform::Camera& main = *scene.kick.camera.component;
    platform::GameObject& mapObject = engine.world().create("MapCamera");
    auto& map = mapObject.addComponent<platform::Camera>();
    map.setOrthographic(true);
    map.setFieldOfView(50.0f);
    // The orthographic camera joins the managed list on purpose: the update then reaches it and
    // must leave its 50 degrees alone, while the main camera changes with the screen.
    cameras()._camerasMain.push_back(&map);
    for (const auto& [w, h, fov, portrait] :
         {std::tuple{1080, 1920, 35.0f, true}, std::tuple{1920, 1080, 30.0f, false}}) {
        screen.width = w;
        screen.height = h;
        cameras().updateCameraFOV();
        EXPECT_FLOAT_EQ(main.fieldOfView(), fov);
        EXPECT_EQ(cameras().isPortrait, portrait);
        EXPECT_FLOAT_EQ(map.fieldOfView(), 50.0f);
    }
}

// Four shots at the goal centre: only the fourth slows play, for 6 s of real time, then all is normal.
TEST_F(CameraManagerTest, OnlyTheFourthShotOfALevelSlowsDown) {
    int results = 0;
    GoalDetermine::EventFinishShoot().add(this, [&](bool, Area) { ++results; });
    for (int shot = 1; shot <= 4; ++shot) {
        SCOPED_TRACE(shot);
        // Emptied before each kick, so the list holds just the time scale changes of this shot and
        // its next turn.
        scales.clear();
        kickTowards(0.0f, 1.0f);
        const float start = platform::Time::unscaledTime();
        float slowFor = 0.0f;
        // Waits for this shot's result, with a step limit so that a shot that never reports one
        // ends in a failed count and not in an endless loop.
        for (int i = 0; i < 60 * 10 && results < shot; ++i) {
            engine.step(kDt);
        }
        // Entered just when play is slowed as the result arrives. The time is measured from the
        // kick on the unscaled clock, so the slowdown does not stretch the figure.
        for (int i = 0; i < 60 * 10 && platform::Time::timeScale() < 1.0f; ++i) {
            engine.step(kDt);
            slowFor = platform::Time::unscaledTime() - start;
        }
        run(1.0f);  // the next turn
        if (shot < 4) {
            EXPECT_TRUE(scales.empty());
        } else {
            // Exactly two changes are allowed, down to 0.1 and back to 1, so repeated writes of
            // the same scale would fail as well.
            ASSERT_EQ(scales.size(), 2u);
            EXPECT_FLOAT_EQ(scales[0], 0.1f);
            EXPECT_FLOAT_EQ(scales[1], 1.0f);
            EXPECT_GT(slowFor, 5.0f);
        }
    }
    EXPECT_EQ(results, 4);
    // The handler captures local variables by reference, so it must be removed before the test
    // returns.
    GoalDetermine::EventFinishShoot().remove(this);
}

}  // namespace
