/*
 * Sends balls over, beside and against the goal and checks what the goal watch reports: one result
 * per shot, with its zone and time, and the icon, centre texture and highlights that go with it. A
 * launch starts the watch, and the test then steps the scene and reads the collected results.
 * Misses come only after a delay, so those tests look on both sides of the moment they are due.
 * Delays, level type and game mode are set before the launch.
 */
#include <ostream>
#include <string>

#include "kick/Pole.h"
#include "scene_fixture.h"

namespace {

struct ZoneCase {
    const char* name;
    float x, y;  // where the ball's centre crosses the goal line
    Area zone;
};
[[maybe_unused]] void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.name;
}

class GoalZones : public GameplaySceneTest, public ::testing::WithParamInterface<ZoneCase> {};

}  // namespace

TEST_P(GoalZones, ReportsTheZoneOnceAndFlashesIt) {
    const ZoneCase c = GetParam();
    kickTowards(c.x, c.y);
    ASSERT_GE(runUntilPastLine(), 0.0f);
    // One frame past the line is all the report may take.
    engine.step(kDt);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isGoal);
    EXPECT_EQ(results[0].area, c.zone) << areaName(results[0].area);

    GoalDetermine& det = *scene.goal.determine;
    ASSERT_TRUE(scene.goal.successIcon->activeSelf());
    const glm::vec3 icon = scene.goal.successIcon->transform().position();
    EXPECT_NEAR(icon.x, c.x, 0.3f);
    EXPECT_NEAR(icon.y, c.y, 0.3f);
    // The centre texture only tells the plain zone from the rest: the other five zones share the
    // critical one.
    EXPECT_EQ(det._matCenter->mainTexture()->name(),
              c.zone == Area::Normal ? "GoalCenterNormal" : "GoalCenterCritical");
    const std::pair<platform::GameObject*, Area> highlights[] = {
        {det.effectTop.get(), Area::Top},
        {det.effectLeft.get(), Area::Left},
        {det.effectRight.get(), Area::Right},
        {det.effectCornerLeft.get(), Area::CornerLeft},
        {det.effectCornerRight.get(), Area::CornerRight}};
    // In the Normal case no entry matches, so all five highlights must be off.
    for (auto [effect, zone] : highlights)
        EXPECT_EQ(effect->activeSelf(), zone == c.zone) << areaName(zone);

    // The ball settles in the net; nothing more is reported and the highlights go out.
    run(3.0f);
    EXPECT_EQ(results.size(), 1u);
    for (auto [effect, zone] : highlights)
        EXPECT_FALSE(effect->activeSelf()) << areaName(zone);
    EXPECT_FALSE(scene.goal.successIcon->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Kick, GoalZones,
                         ::testing::Values(ZoneCase{"Middle", 0.0f, 1.0f, Area::Normal},
                                           ZoneCase{"High", 0.5f, 2.1f, Area::Top},
                                           ZoneCase{"Left", -3.0f, 0.8f, Area::Left},
                                           ZoneCase{"Right", 3.0f, 0.8f, Area::Right},
                                           ZoneCase{"TopLeftCorner", -3.0f, 2.1f, Area::CornerLeft},
                                           ZoneCase{"TopRightCorner", 3.0f, 2.1f, Area::CornerRight}),
                         [](const auto& info) { return std::string(info.param.name); });

// Past the line outside the goal the miss waits for the tolerance: a ball may still roll back in.
TEST_F(GameplaySceneTest, WideShotMissesOnlyAfterTheGoalMissDelay) {
    resets().resetAfterGoalMiss = 1.2f;
    kickTowards(8.0f, 1.0f);
    const float crossed = runUntilPastLine();
    ASSERT_GE(crossed, 0.0f);

    // Checked at 1.1 s and again at 1.3 s after the crossing, on either side of the 1.2 s delay.
    run(1.1f);
    EXPECT_TRUE(results.empty());
    run(0.2f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isGoal);
    EXPECT_EQ(results[0].area, Area::None);
    // Never early, and at most three frames late.
    EXPECT_GT(results[0].time - crossed, 1.2f);
    EXPECT_LT(results[0].time - crossed, 1.2f + 3.0f * kDt);
    EXPECT_FALSE(scene.goal.successIcon->activeSelf());

    run(3.0f);
    EXPECT_EQ(results.size(), 1u);
}

// Both delays are set in each case and differ, so taking the wrong one shifts the miss by a full
// second.
struct SaveCase {
    int levelType;
    float save, save2;
    float expected;
};
[[maybe_unused]] void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << "type " << c.levelType;
}

class StoppedBall : public GameplaySceneTest, public ::testing::WithParamInterface<SaveCase> {};

// Caught or stopped in front of the goal: a miss once the ball has made no progress for the save delay
// (its own delay on the corner-kick level types).
TEST_P(StoppedBall, MissesAfterTheKeeperSaveDelay) {
    const SaveCase c = GetParam();
    GameConstants::Mode() = c.levelType;
    resets().resetAfterGoalKeeperSave = c.save;
    resets().resetAfterGoalKeeperSave2 = c.save2;
    holdBallAt({0.0f, 1.0f, -5.0f});
    engine.step(kDt);
    const float launched = platform::Time::time();
    // Raised by hand: the ball is held still, so the watch sees a launch without any progress
    // towards the goal.
    Shoot::EventShoot().raise();

    // Empty 0.1 s before the expected moment and reported 0.1 s after it, for example at 1.4 s and
    // 1.6 s for type 1.
    run(c.expected - 0.1f);
    EXPECT_TRUE(results.empty());
    run(0.2f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isGoal);
    EXPECT_EQ(results[0].area, Area::None);
    EXPECT_NEAR(results[0].time - launched, c.expected, 2.0f * kDt);
}

INSTANTIATE_TEST_SUITE_P(Kick, StoppedBall,
                         ::testing::Values(SaveCase{1, 1.5f, 2.5f, 1.5f}, SaveCase{60, 1.5f, 2.5f, 2.5f}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.levelType); });

// The woodwork moves the icon to where the ball struck it; the zone stays the ball's.
TEST_F(GameplaySceneTest, PostHitKeepsTheBallsZoneAndMovesTheIcon) {
    Pole& post = *scene.goal.rightPost;
    post._myPole = Area::Top;  // a zone the ball cannot be in, so a leak would show
    const glm::vec3 axis = post.transform().position();
    kickTowards(3.6f, 1.0f);
    run(2.0f);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isGoal);
    EXPECT_EQ(results[0].area, Area::Right) << areaName(results[0].area);
    GoalDetermine& det = *scene.goal.determine;
    // The post's zone was recorded on contact, yet the result above still carries the ball's own.
    EXPECT_EQ(det._poleArea, Area::Top);
    const glm::vec3 contact = det._contactPointWithPole;
    // Height is left out because the post stands upright: a contact on its surface lies one post
    // radius from the axis in the ground plane.
    EXPECT_NEAR(glm::length(glm::vec2(contact.x - axis.x, contact.z - axis.z)), kickscene::kPostRadius,
                0.02f);
    EXPECT_NEAR(contact.y, 1.0f, 0.3f);
    const glm::vec3 icon = scene.goal.successIcon->transform().position();
    EXPECT_EQ(icon, contact);
}

// The same wide kick that ends in a miss when left alone. The reset comes 0.3 s after the launch,
// and the long run that follows would show a late report.
TEST_F(GameplaySceneTest, ResetEndsTheWatchWithoutResult) {
    kickTowards(8.0f, 1.0f);
    run(0.3f);
    scene.goal.determine->reset();
    run(4.0f);
    EXPECT_TRUE(results.empty());
}

TEST_F(GameplaySceneTest, FirstClassicLevelTurnsAMissIntoANormalGoal) {
    // Set after the scene is built, so the level has to be looked up during play for this to work.
    GameConstants::SetLevelNumber(1);
    kickTowards(8.0f, 1.0f);
    run(3.0f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isGoal);
    EXPECT_EQ(results[0].area, Area::Normal);
    EXPECT_EQ(scene.goal.determine->_matCenter->mainTexture()->name(), "GoalCenterNormal");
    // The ball went wide, so the icon takes the goal's centre instead of a crossing point.
    EXPECT_EQ(scene.goal.successIcon->transform().position(), scene.goal.determine->GetGoalCenterPosition());
}

TEST_F(GameplaySceneTest, PracticeGoalIsReportedWithoutIconOrFlash) {
    GameConstants::SetGameMode("PracticeMode");
    // Aimed like the "High" case, which shows the icon and lights the top highlight outside
    // practice.
    kickTowards(0.5f, 2.1f);
    ASSERT_GE(runUntilPastLine(), 0.0f);
    engine.step(kDt);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isGoal);
    EXPECT_EQ(results[0].area, Area::Top);
    EXPECT_FALSE(scene.goal.successIcon->activeSelf());
    EXPECT_FALSE(scene.goal.determine->effectTop->activeSelf());
}
