/*
 * Checks where the ball is put for a level type and what is built in front of it. Each test writes
 * the level type to the shared game mode, runs the placement step and then reads the ball's
 * position, the kick speeds or the objects in the hurdle slots. Parameterised suites cover the
 * fixed spots and the templates, while single tests cover state that lasts from one placement to
 * the next: kept ranges, growing distance and speed, a kept set of boxes and an optional wall.
 * Objects are destroyed with a delay, so tests that replace or remove some run the engine briefly
 * before checking that they are gone.
 */
#include <ostream>
#include <string>

#include "data/BallPositionResetterAccordingToMode.h"
#include "kick/Pole.h"
#include "kick/Wall.h"
#include "scene_fixture.h"

namespace {

class BallPlacement : public GameplaySceneTest {
  protected:
    Shoot& shoot() { return *scene.ball.shoot; }
    // The mode must be written before the call, since the placement takes no argument and depends
    // on the type set here.
    void place(int levelType) {
        GameConstants::Mode() = levelType;
        shoot().BallPositionResetterAccordingToMode();
    }
    // Compares the stored coordinates and the ball's real position separately, so a spot that was
    // computed but not applied to the ball fails too. The height is 0.16 for all types tested.
    void expectBallAt(float x, float z) {
        EXPECT_FLOAT_EQ(shoot().BallPositionX(), x);
        EXPECT_FLOAT_EQ(shoot().BallPositionZ(), z);
        const glm::vec3 p = ball().position();
        EXPECT_NEAR(p.x, x, 1e-4f);
        EXPECT_NEAR(p.y, 0.16f, 1e-4f);
        EXPECT_NEAR(p.z, z, 1e-4f);
    }
    platform::GameObject& makeTemplate(const std::string& name) { return platform::createTemplate(name); }
};

struct SpotCase {
    int levelType;
    float x, z;
    float speedMin, speedMax;  // 0 when the type writes none
};
// The test framework finds this overload by argument type when it prints a parameter, so a failure
// names the level type instead of dumping raw bytes.
[[maybe_unused]] void PrintTo(const SpotCase& c, std::ostream* os) {
    *os << "type " << c.levelType;
}

class PlacementSpots : public BallPlacement, public ::testing::WithParamInterface<SpotCase> {};

}  // namespace

// With fixed spots every ball stands on the midpoint of its type's ranges.
TEST_P(PlacementSpots, PutsTheBallOnTheMidpointOfTheTypesRanges) {
    const SpotCase c = GetParam();
    // Read before the placement, because a row with zero speeds expects them unchanged. Type 1 is
    // compared with these old values, while type 45 must write 28 and 33.
    const float oldMin = shoot()._speedMin;
    const float oldMax = shoot()._speedMax;
    place(c.levelType);
    expectBallAt(c.x, c.z);
    EXPECT_FLOAT_EQ(shoot()._speedMin, c.speedMin > 0.0f ? c.speedMin : oldMin);
    EXPECT_FLOAT_EQ(shoot()._speedMax, c.speedMax > 0.0f ? c.speedMax : oldMax);
}

// The generated suffix, such as Type45, must be unique within the suite, so a level type can have
// just one row here.
INSTANTIATE_TEST_SUITE_P(
    Kick, PlacementSpots,
    ::testing::Values(SpotCase{1, 0.0f, -17.0f, 0, 0}, SpotCase{45, 19.5f, -20.0f, 28, 33},
                      SpotCase{65, -17.0f, -19.0f, 28, 33}, SpotCase{59, 20.0f, -1.0f, 0, 0},
                      SpotCase{7, 0.0f, -22.5f, 0, 0}, SpotCase{62, 20.5f, -23.5f, 28, 33},
                      SpotCase{68, -14.0f, -17.0f, 24, 26}, SpotCase{10, 0.0f, -27.5f, 28, 33}),
    [](const auto& info) { return "Type" + std::to_string(info.param.levelType); });

TEST_F(BallPlacement, TypesWithoutARowKeepThePreviousRanges) {
    for (int type : {43, 47, 0, 69}) {
        // Type 45 is placed first in every pass to leave the known spot 19.5, -20. A type without
        // ranges of its own must then land on that same spot.
        place(45);
        place(type);
        expectBallAt(19.5f, -20.0f);
    }
}

// The increment grows after the draw, so a goal moves the next-but-one spot back; the raised speeds apply at
// once.
TEST_F(BallPlacement, ProgressiveTypeMovesBackOnlyAfterGoals) {
    const float min0 = shoot()._speedMin;
    const float max0 = shoot()._speedMax;
    // The distance accumulates across placements, so it starts from zero to make the expected
    // spots absolute.
    shoot()._IncrementDistance = 0.0f;
    struct Step {
        bool lastWasGoal;
        float z, speedUp;
    };
    // Traced: the first goal still draws -20 and then raises the increment to 2. The second goal
    // draws -22 and raises it to 4, so the miss after it stands at -24. The speeds rise by 1 with
    // each goal and stay where they are on a miss.
    const Step steps[] = {
        {false, -20.0f, 0.0f}, {true, -20.0f, 1.0f}, {true, -22.0f, 2.0f}, {false, -24.0f, 2.0f}};
    for (const Step& s : steps) {
        shoot().GoalScoredBool = s.lastWasGoal;
        place(2);
        expectBallAt(0.0f, s.z);
        EXPECT_FLOAT_EQ(shoot()._speedMin, min0 + s.speedUp);
        EXPECT_FLOAT_EQ(shoot()._speedMax, max0 + s.speedUp);
    }
}

TEST_F(BallPlacement, BoxTypesSpeedUpEveryKick) {
    place(54);
    // Taken after one placement, so the four that follow must add 12 in total, which is 3 per
    // kick. No goal is reported in between, so the gain does not depend on scoring.
    const float first = shoot()._zVelocity;
    for (int i = 0; i < 4; ++i)
        place(54);
    expectBallAt(0.0f, -32.5f);
    EXPECT_FLOAT_EQ(shoot()._zVelocity, first + 12.0f);
}

struct BuildCase {
    int levelType;
    const char* templateName;
};
[[maybe_unused]] void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << "type " << c.levelType << " " << c.templateName;
}

class PlacementBuilds : public BallPlacement, public ::testing::WithParamInterface<BuildCase> {
  protected:
    void SetUp() override {
        BallPlacement::SetUp();
        Shoot& s = shoot();
        // Named stand-ins in place of the scene's own templates.
        s.DartboardArray.clear();
        s.PillarsVariations.clear();
        // Ten numbered templates let the clone's name reveal which index was chosen: type 20 must
        // take Pillars0 and type 21 Pillars9.
        for (int i = 0; i < 10; ++i) {
            s.DartboardArray.push_back(&makeTemplate("Dartboard" + std::to_string(i)));
            s.PillarsVariations.push_back(&makeTemplate("Pillars" + std::to_string(i)));
        }
        s.BrickwallArray = {&makeTemplate("Brickwall0")};
        s.BlocksArray = {&makeTemplate("Blocks0"), &makeTemplate("Blocks1")};
        s.PoleGlow = &makeTemplate("PoleGlow");
        s.DartBoardMoving = &makeTemplate("DartBoardMoving");
        s.DartBoardMovingPoint = {&platform::createObject("BoardFrom"), &platform::createObject("BoardTo")};
        s.Player_HeaderCorner_hurdle = &makeTemplate("HeaderCorner");
        s.Player_BicycleKickCorner_hurdle = &makeTemplate("BicycleKickCorner");
        s.Player_VolleyCorner_hurdle = &makeTemplate("VolleyCorner");
    }
};

// The turn's target or obstacle is a shown copy of the type's template under the level's obstacle parent.
TEST_P(PlacementBuilds, BuildsTheTypesTemplateInTheFirstSlot) {
    const BuildCase c = GetParam();
    // Set beforehand so that clearing it can be observed. The prefix test below is case-sensitive,
    // so it covers the Dartboard row and passes over DartBoardMoving.
    Shoot::DartBoardHitBool() = true;
    place(c.levelType);
    platform::GameObject* built = shoot().HurdleInstance[0].get();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), std::string(c.templateName) + "(Clone)");
    EXPECT_TRUE(built->activeInHierarchy());
    EXPECT_EQ(built->parent(), scene.ball.levelHurdles);
    if (std::string(c.templateName).starts_with("Dartboard")) {
        EXPECT_FALSE(Shoot::DartBoardHitBool());
    }
}

INSTANTIATE_TEST_SUITE_P(Kick, PlacementBuilds,
                         ::testing::Values(BuildCase{3, "Dartboard0"}, BuildCase{7, "Brickwall0"},
                                           BuildCase{8, "PoleGlow"}, BuildCase{20, "Pillars0"},
                                           BuildCase{21, "Pillars9"}, BuildCase{49, "Blocks1"},
                                           BuildCase{60, "BicycleKickCorner"},
                                           BuildCase{42, "DartBoardMoving"}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.levelType); });

TEST_F(BallPlacement, KeptSetStaysBetweenKicksAndIsRebuiltOnRestart) {
    shoot().Boxes = {&makeTemplate("BoxesA"), &makeTemplate("BoxesB")};
    place(6);
    expectBallAt(0.0f, -47.5f);
    // These references go empty when their objects are destroyed, so they serve both to compare
    // identity and to see whether the first set still exists.
    const platform::Ref<platform::GameObject> a = shoot().HurdleInstance[0];
    const platform::Ref<platform::GameObject> b = shoot().HurdleInstance[1];
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name(), "BoxesA(Clone)");
    EXPECT_EQ(b->name(), "BoxesB(Clone)");
    // Running the engine between placements gives a delayed destruction time to happen, so a set
    // that was wrongly dropped would show up in the checks below.
    run(0.1f);

    place(6);
    EXPECT_EQ(shoot().HurdleInstance[0], a);
    EXPECT_EQ(shoot().HurdleInstance[1], b);
    run(0.1f);
    EXPECT_TRUE(a && b);

    // The restart request is used up by one placement: the flag must read false afterwards, and
    // the slots must hold new objects while the old pair disappears.
    gpm->LevelRestart = true;
    place(6);
    EXPECT_FALSE(gpm->LevelRestart);
    EXPECT_NE(shoot().HurdleInstance[0], a);
    run(0.1f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(shoot().HurdleInstance[0] && shoot().HurdleInstance[1]);
}

TEST_F(BallPlacement, WallStepsNeedAWall) {
    platform::destroy(*scene.wall.root);
    // The wall leaves its shared pointer only once the destruction has been carried out, so the
    // engine has to run before the pointer is checked.
    run(0.1f);
    ASSERT_EQ(Wall::share(), nullptr);
    place(4);
    expectBallAt(0.0f, -27.5f);

    platform::GameObject& wallObject = platform::createObject("Wall");
    Wall& wall = wallObject.addComponent<Wall>();
    platform::GameObject& member = platform::createObject("WallMember", &wallObject.transform());
    // Starts hidden so that its activation can be credited to the placement. The wall also gets
    // both goal posts before type 12 is placed.
    member.setActive(false);
    wall._bodiesEditor = {&member};
    wall._poleLeft = &scene.goal.leftPost->transform();
    wall._poleRight = &scene.goal.rightPost->transform();
    place(12);
    EXPECT_TRUE(wall.IsWall());
    EXPECT_TRUE(member.activeSelf());
}
