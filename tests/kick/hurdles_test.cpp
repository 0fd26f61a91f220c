/*
 * Checks, in the scene built by the shared fixture, where the defensive wall and the numbered
 * obstacle layouts stand for a given ball spot, and how they respond to a shot. The layout helper
 * writes the type into the global game mode and then calls the setter, which is handed only the
 * ball position. Expected places are worked out again here: the line from the ball to a goal post
 * or other aim point is cut at a fixed depth, and each layout's own offsets are added. Tests that
 * lay out repeatedly count the live objects under the obstacle parent, so leftovers of an earlier
 * layout show up as a wrong count.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "data/HurdlesSetter.h"
#include "kick/Pole.h"
#include "kick/RunningDefenderMovement.h"
#include "kick/Wall.h"
#include "platform/animator.h"
#include "platform/objects.h"
#include "platform/tween.h"
#include "scene_fixture.h"

namespace {

using platform::GameObject;

// Where the line from the ball towards the aim point crosses the plane h in front of the ball.
glm::vec3 crossing(const glm::vec3& ball, const glm::vec3& aim, float h) {
    // The length of d cancels out below, so only its direction matters. The aim must differ from
    // the ball in z, or the division has no meaning.
    const glm::vec3 d = glm::normalize(aim - ball);
    // Scaling by h / d.z makes the z step exactly h, while x and y move in proportion. From (0, 0,
    // -20) towards (5, 0, 0) with h = 4 this gives (1, 0, -16).
    return ball + d * (h / d.z);
}

// Compares each axis to within a thousandth of a unit. The null check leaves only this helper, not
// the calling test, so a caller that goes on to use the object needs its own ASSERT.
void expectAt(const GameObject* o, float x, float y, float z, const char* what) {
    ASSERT_NE(o, nullptr) << what;
    const glm::vec3 p = o->transform().position();
    EXPECT_NEAR(p.x, x, 1e-3f) << what;
    EXPECT_NEAR(p.y, y, 1e-3f) << what;
    EXPECT_NEAR(p.z, z, 1e-3f) << what;
}

// Shared base of the wall and layout tests, including the parameterised ones. It reaches the
// setter and wall through the scene on each call, so no pointer is held from one test to the next.
class Hurdles : public GameplaySceneTest {
  protected:
    HurdlesSetter& setter() { return *scene.hurdles.setter; }
    Wall& wall() { return *scene.wall.wall; }
    glm::vec3 leftPost() { return scene.goal.leftPost->transform().position(); }
    glm::vec3 rightPost() { return scene.goal.rightPost->transform().position(); }

    // The mode has to be written first: SetHurdles receives no type, and the mode is the only
    // thing here that selects the layout.
    void layout(int type, const glm::vec3& ball) {
        GameConstants::Mode() = type;
        setter().SetHurdles(ball);
    }
    // Lays out from within a frame, as the turn reset does, so what the layout replaces is gone before
    // the next physics step.
    void layoutInFrame(int type, const glm::vec3& ball) {
        engine.scheduler().after(*scene.hurdles.root, 0.0, [this, type, ball] { layout(type, ball); });
        engine.step(kDt);
    }
    // Aims the layouts through a point of our choosing: the crossing 4 in front of the ball lands on it.
    void aimThrough(float x, const glm::vec3& ball) {
        // The object sits at ball.z + 4, so the line from the ball meets it after exactly 4 units
        // of z and the crossing's x equals the x passed in. A layout using another depth would
        // cross elsewhere.
        GameObject& aim = platform::createObject("Aim");
        aim.transform().setPosition({x, 0.0f, ball.z + 4.0f});
        // Both posts are replaced by the same point, so the side the ball stands on still picks
        // the mirroring of a layout but no longer changes the crossing. Must be called before the
        // layout it is meant to steer.
        setter()._poleLeft = &aim.transform();
        setter()._poleRight = &aim.transform();
    }
    // Live objects under the obstacle parent whose name starts with the text.
    int countPlaced(const std::string& name) {
        // Matching by prefix lets one call cover several templates: "Circles" counts both Circles1
        // and Circles2. Objects already marked for destruction are skipped, since they can still
        // be children of the parent.
        int n = 0;
        for (auto* child : scene.ball.levelHurdles->transform().children()) {
            const GameObject& o = child->gameObject();
            if (!o.markedForDestroy() && o.name().starts_with(name)) ++n;
        }
        return n;
    }
};

}  // namespace

// ---- Defensive wall ---------------------------------------------------------------------------------

TEST(WallMembers, CountFallsWithTheKickAngle) {
    // The pairs sit on both sides of each step: a boundary belongs to the smaller wall, so 9.99
    // gives 6 and 10 gives 5. The sign is ignored, and from 40 degrees on the count stays at 2.
    const std::pair<float, int> cases[] = {{0.0f, 6},  {9.99f, 6},  {10.0f, 5},  {-15.0f, 5},
                                           {20.0f, 4}, {29.9f, 4},  {-30.0f, 3}, {39.9f, 3},
                                           {40.0f, 2}, {-40.0f, 2}, {75.0f, 2}};
    for (const auto& [angle, count] : cases)
        EXPECT_EQ(Wall::MemberCount(angle), count) << angle;
}

namespace {

struct WallCase {
    // Also used as the suffix of the generated test name, so it must be unique in its suite and
    // hold only letters, digits and underscores.
    const char* name;
    float x, z;  // ball spot
    int members;
    bool aimsLeft;  // at the left post, lining up towards +x
};
// googletest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as the struct. Without it the failure output shows raw bytes.
[[maybe_unused]] void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class WallLines : public Hurdles, public ::testing::WithParamInterface<WallCase> {};

}  // namespace

TEST_P(WallLines, StandsTheMembersAcrossTheLineToTheNearPost) {
    const WallCase c = GetParam();
    scene.ball.shoot->reset(c.x, c.z);
    // Read back after the reset rather than built from c.x and c.z, because the reset also decides
    // the height, which enters the facing check at the end.
    const glm::vec3 p = ball().position();
    wall().IsWall(true);
    wall().setWall(p);

    ASSERT_EQ(wall()._bodies.size(), static_cast<std::size_t>(c.members));
    // The pool is split in two: members standing in this wall and spares. None may be lost or
    // listed twice, whatever the size of the wall.
    EXPECT_EQ(wall()._bodies.size() + wall()._bodiesEditor.size(), 6u);
    // A ball on the centre line is the special case: it aims at the right post but still lines up
    // towards +x.
    const bool towardsPlusX = c.aimsLeft || c.x == 0.0f;
    const glm::vec3 w = crossing(p, c.aimsLeft ? leftPost() : rightPost(), Wall::kDistanceFromBall);
    const float s = towardsPlusX ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < wall()._bodies.size(); ++i) {
        GameObject* m = wall()._bodies[i].get();
        // The first member stands 0.5 before the crossing and each further one 0.6 along, all at
        // the crossing's z. Six members towards +x run from w.x - 0.5 to w.x + 2.5; four towards
        // -x run from w.x + 0.5 to w.x - 1.3.
        expectAt(m, w.x - 0.5f * s + 0.6f * s * static_cast<float>(i), 0.0f, w.z, m->name().c_str());
        EXPECT_TRUE(m->activeInHierarchy());
    }
    for (const auto& m : wall()._bodiesEditor)
        EXPECT_FALSE(m->activeSelf());
    // The wall turns with the kick: its forward axis points at the mirror of the ball.
    const glm::vec3 f = scene.wall.root->transform().forward();
    // Both vectors have unit length, so a dot product of 1 means the same direction. The height of
    // the ball is part of it, which gives the expected axis a slight downward tilt.
    const glm::vec3 expected = glm::normalize(-p);
    EXPECT_NEAR(glm::dot(f, expected), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Kick, WallLines,
                         ::testing::Values(WallCase{"Centre", 0.0f, -27.5f, 6, false},
                                           WallCase{"SlightlyRight", 3.0f, -25.0f, 6, false},
                                           WallCase{"LeftFifteen", -6.0f, -22.0f, 5, true},
                                           WallCase{"RightTwentyFive", 12.0f, -26.0f, 4, false},
                                           WallCase{"LeftThirtyFive", -15.0f, -21.0f, 3, true},
                                           WallCase{"WideRight", 20.0f, -12.0f, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A centre kick needs the whole pool, so after every repeat the standing list must hold exactly 6
// and the spare list nothing. Members added twice or not taken back would break one of the two
// counts.
TEST_F(Hurdles, WallReusesItsPoolAndHidesWhenNotWanted) {
    for (int kick = 0; kick < 5; ++kick) {
        wall().IsWall(true);
        wall().setWall({0.0f, 0.16f, -25.0f});
        ASSERT_EQ(wall()._bodies.size(), 6u);
        EXPECT_TRUE(wall()._bodiesEditor.empty());
    }
    wall().IsWall(false);
    wall().setWall({0.0f, 0.16f, -25.0f});
    // Goes over the scene's own member list, so a member is checked whichever of the wall's two
    // lists holds it.
    for (auto* m : scene.wall.members)
        EXPECT_FALSE(m->activeSelf());
}

// Each member carries three materials: slots 0 and 1 show a shirt number and slot 2 the country's
// kit.
TEST_F(Hurdles, WallKitFollowsTheCountry) {
    wall().setWallUniform(Country::Japan);
    for (const auto& r : wall()._renderers) {
        const auto materials = r->sharedMaterials();
        ASSERT_EQ(materials.size(), 3u);
        ASSERT_TRUE(materials[2]->mainTexture());
        EXPECT_EQ(materials[2]->mainTexture()->name(), "Uniform/UniformFootball_Japan");
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(materials[i]->mainTexture());
            const std::string number = materials[i]->mainTexture()->name();
            ASSERT_TRUE(number.starts_with("Numbers/number"));
            // The prefix "Numbers/number" is 14 characters long, so "Numbers/number17" yields 17.
            // The range check holds for both number slots of every member.
            const int n = std::stoi(number.substr(14));
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 21);
        }
    }
    // The members share no material: each renderer was given its own.
    EXPECT_NE(wall()._renderers[0]->sharedMaterials()[2], wall()._renderers[1]->sharedMaterials()[2]);
}

// Passing false fades all three materials to an alpha of 0.4 and gives the kit slot a transparent
// shader; passing true has to undo both, or the wall would stay see-through for later kicks.
TEST_F(Hurdles, WallFadesAndTurnsToDummies) {
    wall().setWallAlpha(false);
    for (const auto& r : wall()._renderers) {
        const auto materials = r->sharedMaterials();
        EXPECT_EQ(materials[2]->shader(), "Transparent/Diffuse");
        for (const auto& m : materials)
            EXPECT_FLOAT_EQ(m->color().a, 0.4f);
    }
    wall().setWallAlpha(true);
    for (const auto& r : wall()._renderers) {
        EXPECT_EQ(r->sharedMaterials()[2]->shader(), "Diffuse");
        EXPECT_FLOAT_EQ(r->sharedMaterials()[0]->color().a, 1.0f);
    }

    // The mode is read when the wall starts, so it is set before start() is called by hand. In
    // this mode all six human members give way to the dummies at the same index.
    GameConstants::Mode() = 12;
    wall().start();
    ASSERT_EQ(wall().humanDefenders.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(wall().humanDefenders[i]->activeSelf());
        EXPECT_TRUE(wall().dummyDefenders[i]->activeSelf());
    }
}

TEST_F(Hurdles, AShotIntoTheWallBouncesOffAndIsAMiss) {
    GameConstants::Mode() = 4;
    scene.ball.shoot->BallPositionResetterAccordingToMode();
    ASSERT_EQ(wall()._bodies.size(), 6u);
    const glm::vec3 p = ball().position();
    const glm::vec3 member = wall()._bodies[2]->transform().position();
    // Low and straight at the third member, which it reaches after about half a second.
    const float forward = 20.0f;
    // Flight time to the member's plane at constant forward speed; the sideways and upward speeds
    // are both derived from it.
    const float t = (member.z - p.z) / forward;
    // The upward speed solves v * t - g * t * t / 2 = 0.9, so the ball is 0.9 above its start on
    // arrival. For t = 0.5 that is 1.8 + 2.45, about 4.25.
    scene.ball.body->setVelocity({(member.x - p.x) / t, 0.9f / t + 0.5f * 9.81f * t, forward});
    Shoot::EventShoot().raise();

    // Tracks the largest z over the whole flight, since the final position alone could not tell a
    // bounce from a ball that went through and came back.
    float furthest = p.z;
    // Stops at the first result; the step limit keeps a shot without a result from hanging the
    // test, and the size check below then fails.
    for (int i = 0; i < 240 && results.empty(); ++i) {
        engine.step(kDt);
        furthest = std::max(furthest, ball().position().z);
    }
    EXPECT_LT(furthest, member.z);
    EXPECT_LT(scene.ball.body->velocity().z, 0.0f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isGoal);
    EXPECT_EQ(results[0].area, Area::None);
}

// ---- Layouts ----------------------------------------------------------------------------------------

TEST_F(Hurdles, CoinLineRunsInThreeLanesAndIsReplacedWhole) {
    // A negative x selects the left post as the aim and decides which way the lanes are offset.
    const glm::vec3 b{-5.0f, 0.16f, -20.0f};  // left of the centre line
    layout(43, b);
    // A reference to the setter's own array, so after another layout it shows the new coins, not
    // these.
    const auto& coins = setter().HurdleInstanceArray;
    ASSERT_EQ(coins.size(), 30u);
    const float x0 = crossing(b, leftPost(), 7.0f).x;
    const float z0 = b.z + 7.0f;
    for (int i = 0; i < 30; ++i) {
        float x, z;
        if (i < 10) {
            x = x0 - 0.5f;
            z = z0 + 0.5f * static_cast<float>(i + 1);
        } else if (i < 20) {
            x = x0 - 2.0f;
            // The lane's first coin stands at its far end: coin 10 is at 5.5, while coins 11 to 19
            // run from 0.5 to 4.5. That leaves nothing at 5.0 in this lane.
            z = i == 10 ? z0 + 5.5f : z0 + 0.5f * static_cast<float>(i - 10);
        } else {
            x = x0 + 1.0f;
            // As in the second lane, the first coin closes the row, but here at 5.0, so coins 21
            // to 29 and then 20 are evenly spaced.
            z = i == 20 ? z0 + 5.0f : z0 + 0.5f * static_cast<float>(i - 20);
        }
        GameObject* coin = coins[static_cast<std::size_t>(i)].get();
        expectAt(coin, x, 1.0f, z, ("coin " + std::to_string(i)).c_str());
        EXPECT_TRUE(coin->activeInHierarchy());
        EXPECT_EQ(coin->tag(), "Coin");
    }
    // Copies the references, because the array itself is refilled by the next layout. Each copy
    // turns false once its coin is destroyed, which is what the loop after the run checks.
    const std::vector<HurdlesSetter::ObjectRef> first = coins;
    layout(43, b);
    run(0.05f);
    for (const auto& c : first)
        EXPECT_FALSE(c);
    EXPECT_EQ(countPlaced("CoinBonus"), 30);

    // Mirrored on the right.
    const glm::vec3 r{5.0f, 0.16f, -20.0f};
    layout(43, r);
    const float xr = crossing(r, rightPost(), 7.0f).x;
    // Only the x offsets change sign on the right. The z steps stay: index 0 is 0.5 past the
    // crossing depth of 7, and indices 15 and 25 are both 2.5 past it.
    expectAt(setter().HurdleInstanceArray[0].get(), xr + 0.5f, 1.0f, r.z + 7.5f, "right lane 1");
    expectAt(setter().HurdleInstanceArray[15].get(), xr + 2.0f, 1.0f, r.z + 9.5f, "right lane 2");
    expectAt(setter().HurdleInstanceArray[25].get(), xr - 1.0f, 1.0f, r.z + 9.5f, "right lane 3");
}

namespace {

// Expected result of one layout with running defenders. The x values are world positions, while
// the z values are added to the crossing's z: with the ball at -20 the crossing is at -16, so an
// aZ of 14 means z = -2.
struct RunCase {
    const char* name;
    int type;
    float ballX;  // the side the ball stands on
    float X;      // crossing 4 in front of the ball
    // Where each defender stands after the swap (at its run target) and where its target is left (at
    // the defender's start), as offsets in z from the crossing.
    float aX, aZ, aTargetX, aTargetZ;
    // Second defender; left at zero and not read for type 50, which places only one.
    float bX, bZ, bTargetX, bTargetZ;
};
[[maybe_unused]] void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class RunningDefenders : public Hurdles, public ::testing::WithParamInterface<RunCase> {};

}  // namespace

TEST_P(RunningDefenders, StartFromCorrectedTargetsAndRunBack) {
    const RunCase c = GetParam();
    const glm::vec3 b{c.ballX, 0.16f, -20.0f};
    aimThrough(c.X, b);
    layout(c.type, b);
    const float Z = b.z + 4.0f;
    expectAt(setter().HurdleInstance.get(), c.aX, 0.0f, Z + c.aZ, "defender A");
    // The numbering is crossed: the first defender runs to target 2 and the second to target 1.
    expectAt(setter().MoveTowardsObjForDummy2.get(), c.aTargetX, 0.0f, Z + c.aTargetZ, "target of A");
    EXPECT_TRUE(setter().HurdleInstance->name().starts_with("Defender Running"));
    // Near the kicker again once back at its start.
    auto* runA = setter().HurdleInstance->getComponent<RunningDefenderMovement>();
    ASSERT_NE(runA, nullptr);
    // The offset is the z of the run target plus 0.2. With the crossing at -16 and a target offset
    // of 0 this is -15.8.
    EXPECT_NEAR(runA->keeperSideOffset, Z + c.aTargetZ + 0.2f, 1e-3f);
    if (c.type == 50) {
        EXPECT_FALSE(setter().HurdleInstance2);
        return;
    }
    expectAt(setter().HurdleInstance2.get(), c.bX, 0.0f, Z + c.bZ, "defender B");
    expectAt(setter().MoveTowardsObjForDummy1.get(), c.bTargetX, 0.0f, Z + c.bTargetZ, "target of B");
    auto* runB = setter().HurdleInstance2->getComponent<RunningDefenderMovement>();
    ASSERT_NE(runB, nullptr);
    EXPECT_NEAR(runB->keeperSideOffset, Z + c.bTargetZ + 0.2f, 1e-3f);
}

// On the left, A starts at X - 1.5 and B at X + 1.5 in the type 51 and 52 cases; on the right the
// signs swap. Type51RightClear with X = 0.5 therefore has A's target at -2 and its start at 2.
INSTANTIATE_TEST_SUITE_P(
    Kick, RunningDefenders,
    ::testing::Values(
        // Targets in no correction band stay: B's at X - 2.5, A's at X + 2.5.
        RunCase{"Type51LeftClear", 51, -1.0f, 0.5f, 3.0f, 14, -1.0f, 0, -2.0f, 16, 2.0f, 4},
        // B's target is wide (-4.5) and A's central (0.5): both go to -3, then A's crosses over.
        RunCase{"Type51LeftBothCorrected", 51, -3.0f, -2.0f, 3.0f, 14, -3.5f, 0, -3.0f, 16, -0.5f, 4},
        RunCase{"Type51RightClear", 51, 1.0f, 0.5f, -2.0f, 14, 2.0f, 0, 3.0f, 16, -1.0f, 4},
        // A's target at exactly 0: type 51 moves it to -3 (and over to 3), type 52 leaves it.
        RunCase{"Type51CentreTarget", 51, -3.0f, -2.5f, 3.0f, 14, -4.0f, 0, -3.0f, 16, -1.0f, 4},
        RunCase{"Type52CentreTarget", 52, -3.0f, -2.5f, 0.0f, 14, -4.0f, 0, -3.0f, 16, -1.0f, 4},
        // Each runs straight along z: the target keeps the defender's x.
        RunCase{"Type53Left", 53, -1.0f, 1.0f, -2.2f, 14, -2.2f, 8, -1.5f, 16, -1.5f, 10},
        // One defender, its target raised to -3.
        RunCase{"Type50Left", 50, -1.0f, -1.0f, -3.0f, 16, 0.3f, 4, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hurdles, ThirdDefenderFollowsTheSecond) {
    const glm::vec3 b{-1.0f, 0.16f, -20.0f};
    // With the crossing at -2, B's target would be at -4.5 and is corrected to -3, while A starts
    // at -3.5. C's expected places below follow from these two.
    aimThrough(-2.0f, b);
    layout(52, b);
    // B ends at its target (-3, Z + 16), wide on the left, so C stands 1.5 across and on from it, and its
    // target sits beside A's start.
    const float Z = b.z + 4.0f;
    expectAt(setter().HurdleInstance3.get(), -1.5f, 0.0f, Z + 17.5f, "defender C");
    expectAt(setter().MoveTowardsObjForDummy3.get(), -2.5f, 0.0f, Z - 0.35f, "target of C");

    auto* runC = setter().HurdleInstance3->getComponent<RunningDefenderMovement>();
    ASSERT_NE(runC, nullptr);
    EXPECT_NEAR(runC->keeperSideOffset, Z - 0.35f + 0.2f, 1e-3f);

    // At the launch the three react: A jumps, B slides, C jumps on the spot.
    Shoot::EventShoot().raise();
    // Points at the setter's references instead of copying them, pairing each defender with the
    // one animator flag it must raise. The flags are read without a frame in between, so the event
    // itself has to set them.
    const std::pair<const HurdlesSetter::ObjectRef*, const char*> reactions[] = {
        {&setter().HurdleInstance, "jump"},
        {&setter().HurdleInstance2, "slide"},
        {&setter().HurdleInstance3, "simplejump"}};
    for (const auto& [defender, flag] : reactions) {
        auto* animator = (*defender)->getComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->getBool(flag)) << flag;
    }

    // Further placements replace C's target rather than stacking it.
    for (int i = 0; i < 3; ++i)
        layout(52, b);
    run(0.05f);
    // Four layouts have run by now, so stacking would show 12 targets instead of one for each
    // defender.
    EXPECT_EQ(countPlaced("MoveTowards"), 3);
    EXPECT_EQ(countPlaced("Defender Running"), 3);
}

namespace {

// Where the first obstacle of a layout stands: the depth h at which the line is cut, then an
// offset in x and z. Later obstacles of the same layout are not covered.
struct PlaceCase {
    const char* name;
    int type;
    float ballX;
    float h;       // crossing used
    float dx, dz;  // offset of the first obstacle from the crossing
    const char* templateName;
};
[[maybe_unused]] void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class Layouts : public Hurdles, public ::testing::WithParamInterface<PlaceCase> {};

}  // namespace

TEST_P(Layouts, StandTheFirstObstacleOffTheCrossing) {
    const PlaceCase c = GetParam();
    const glm::vec3 b{c.ballX, 0.16f, -22.0f};
    layout(c.type, b);
    // These types aim at the origin instead of a post. For the hoop, a ball at (6, -22) cut at 11
    // is halfway there, so the crossing is (3, -11) and the hoop stands at x = 3.5.
    const bool centreLine = c.type == 16 || c.type == 17 || (c.type >= 35 && c.type <= 38);
    const glm::vec3 aim = centreLine ? glm::vec3(0.0f) : (c.ballX < 0.0f ? leftPost() : rightPost());
    const glm::vec3 i = crossing(b, aim, c.h);
    GameObject* o = setter().HurdleInstance.get();
    expectAt(o, i.x + c.dx, 0.0f, i.z + c.dz, c.name);
    EXPECT_EQ(o->name(), std::string(c.templateName) + "(Clone)");
    // Everything counted by countPlaced hangs under this parent, so an obstacle placed elsewhere
    // would escape the replacement checks.
    EXPECT_EQ(o->parent(), scene.ball.levelHurdles);
    EXPECT_TRUE(o->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Kick, Layouts,
                         ::testing::Values(PlaceCase{"LogsLeft", 14, -2.0f, 11, 0, 2, "WoodLogs"},
                                           PlaceCase{"RoadBlocksRight", 15, 4.0f, 11, 0.5f, 0, "RoadBlockA"},
                                           PlaceCase{"RoadBlocksLeft", 15, -4.0f, 11, -0.5f, 0, "RoadBlockA"},
                                           PlaceCase{"HoopOnTheCentreLine", 17, 6.0f, 11, 0.5f, 0, "Hoop"},
                                           PlaceCase{"RailDummyRight", 23, 3.0f, 6.5f, 2, 0,
                                                     "DummyDefenderRailStatic"},
                                           PlaceCase{"GoalHoopLeft", 29, -8.0f, 10, -3, 0, "GoalHoop"},
                                           PlaceCase{"TwoManWallLeft", 39, -3.0f, 5, -1.5f, 0, "WallTwoDef"},
                                           PlaceCase{"PillarRight", 40, 5.0f, 7.5f, 0.5f, 0, "PillarSimple"},
                                           PlaceCase{"TrampolineLeft", 47, -10.0f, 17, 2, 0, "Trampoline"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hurdles, LogsAreNotTurnedWhileOtherObstaclesFaceAwayFromTheBall) {
    const glm::vec3 b{-2.0f, 0.16f, -20.0f};
    layout(14, b);
    const glm::quat logs = setter().HurdleInstance->transform().rotation();
    // A w of 1 or -1 means no rotation; the absolute value is needed because a quaternion and its
    // negative describe the same turn.
    EXPECT_NEAR(std::fabs(logs.w), 1.0f, 1e-5f);
    layout(39, b);
    const glm::vec3 at = setter().HurdleInstance->transform().position();
    const glm::vec3 f = setter().HurdleInstance->transform().forward();
    // The heading runs from the obstacle to the mirrored position of the scene's ball, not of the
    // spot passed to the layout, which only sets where the obstacle stands.
    EXPECT_NEAR(glm::dot(f, glm::normalize(-ball().position() - at)), 1.0f, 1e-4f);
}

TEST_F(Hurdles, ConesOrBarrelNeverBoth) {
    int cones = 0, barrels = 0;
    // The choice is random, so the layout is repeated until both outcomes are practically certain
    // to occur; with an even draw, twenty equal picks would have a chance of about two in a
    // million.
    for (int i = 0; i < 20; ++i) {
        layout(22, {-3.0f, 0.16f, -20.0f});
        const bool c = static_cast<bool>(setter().HurdleInstance);
        const bool r = static_cast<bool>(setter().HurdleInstance2);
        // Exactly one of the two references may be set, which also proves that the one from the
        // previous layout was cleared.
        EXPECT_NE(c, r);
        cones += c;
        barrels += r;
    }
    EXPECT_GT(cones, 0);
    EXPECT_GT(barrels, 0);
    run(0.05f);
    EXPECT_EQ(countPlaced("ConesVariation1") + countPlaced("WoodenBarrelVariation1"), 1);
}

TEST_F(Hurdles, BoxSetsStandByTheirOffsetAndStayStacked) {
    const std::pair<int, glm::vec3> offsets[] = {{54, {2.0f, 0.0f, 10.0f}},
                                                 {55, {3.5f, 0.0f, 10.0f}},
                                                 {56, {0.0f, 0.0f, 2.0f}},
                                                 {57, {-10.0f, 0.0f, -2.0f}}};
    for (const auto& [type, offset] : offsets) {
        // Laying out inside a frame matters here because the sets are physical: an old stack still
        // present at the next physics step could push the new one.
        layoutInFrame(type, {0.0f, 0.16f, -32.5f});
        const glm::vec3 templ =
            setter().BoxesVariations[static_cast<std::size_t>(type - 54)]->transform().position();
        const glm::vec3 at = templ + offset;
        expectAt(setter().HurdleInstance.get(), at.x, at.y, at.z, std::to_string(type).c_str());
    }
    EXPECT_EQ(countPlaced("BoxesVariations"), 1);

    // Untouched, no box leaves its stack.
    std::vector<std::pair<platform::Transform*, glm::vec3>> boxes;
    // Only the set of the last type, 57, still stands here, so the stability check covers that
    // stack. It looks at direct children carrying the box tag.
    for (auto* child : setter().HurdleInstance->transform().children())
        if (child->gameObject().compareTag("Boxes")) boxes.emplace_back(child, child->position());
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(boxes.empty());
    run(2.0f);
    for (const auto& [box, at] : boxes)
        EXPECT_LT(glm::length(box->position() - at), 0.05f);
}

TEST_F(Hurdles, CornerTypesOnlyClearOnARestart) {
    platform::LogCapture cap;
    // Set by hand to reach the restart branch. The layout uses the flag up, as the check for false
    // below shows, and places no obstacle.
    gpm->LevelRestart = true;
    layout(60, {20.0f, 0.16f, -1.0f});
    EXPECT_TRUE(cap.contains("hurdle setter mode 60"));
    EXPECT_FALSE(gpm->LevelRestart);
    EXPECT_FALSE(setter().HurdleInstance);
}

TEST_F(Hurdles, MovingObstaclesPauseAtTheLaunch) {
    layout(20, {0.0f, 0.16f, -20.0f});
    GameObject* dummy = setter().HurdleInstance.get();
    ASSERT_NE(dummy, nullptr);
    const glm::vec3 start = dummy->transform().position();
    run(1.0f);
    const glm::vec3 moving = dummy->transform().position();
    EXPECT_GT(glm::length(moving - start), 0.1f);

    // The ball never leaves its spot: half a second on, the shot ends as stopped and the next turn lays the
    // obstacles anew, so the pause is watched until then.
    const platform::Ref<GameObject> paused = dummy;
    Shoot::EventShoot().raise();
    // A short run lets the launch take effect before the reference position is taken. With the 0.3
    // that follows, the watch ends at 0.4 seconds, before the next turn can replace the obstacle.
    run(0.1f);
    const glm::vec3 stopped = dummy->transform().position();
    run(0.3f);
    ASSERT_TRUE(paused);
    EXPECT_NEAR(glm::length(dummy->transform().position() - stopped), 0.0f, 1e-5f);
}

TEST_F(Hurdles, PracticeReplacesTheLayoutButKeepsItsBoxes) {
    GameConstants::SetGameMode("PracticeMode");
    for (int i = 0; i < 3; ++i)
        layout(9, {0.0f, 0.16f, -27.5f});
    run(0.05f);
    EXPECT_EQ(countPlaced("Circles1"), 1);
    EXPECT_EQ(countPlaced("Circles2"), 1);

    // The practice boxes stand until they are gone or the level restarts.
    setter().HurdleInstanceDestroyer2();
    layout(54, {0.0f, 0.16f, -32.5f});
    // A copy, so it can be compared with the setter's current reference later and turns false once
    // this set is destroyed.
    const HurdlesSetter::ObjectRef boxes = setter().HurdleInstance;
    run(0.05f);
    EXPECT_EQ(countPlaced("Circles"), 0);
    layout(54, {0.0f, 0.16f, -32.5f});
    EXPECT_EQ(setter().HurdleInstance, boxes);
    // The same call that just kept the boxes now replaces them; the flag is the only difference
    // between the two.
    gpm->LevelRestart = true;
    layout(54, {0.0f, 0.16f, -32.5f});
    run(0.05f);
    EXPECT_FALSE(boxes);
    EXPECT_EQ(countPlaced("BoxesVariations"), 1);
}

TEST_F(Hurdles, PlacedObjectsListWhatStandsThisTurn) {
    GameConstants::Mode() = 4;
    scene.ball.shoot->BallPositionResetterAccordingToMode();
    // Asked for with only the wall standing, the list holds its six members, which are told apart
    // by their tag.
    std::vector<GameObject*> placed = HurdlesSetter::PlacedObjects();
    ASSERT_EQ(placed.size(), 6u);
    for (auto* o : placed)
        EXPECT_EQ(o->tag(), "Wall");

    // With the wall switched off, its members must drop out of the list once the next layout is
    // made, leaving only that layout's obstacles.
    wall().IsWall(false);
    layout(16, {0.0f, 0.16f, -21.0f});
    placed = HurdlesSetter::PlacedObjects();
    ASSERT_EQ(placed.size(), 4u);  // three road blocks and the dummy, not its run target
    // The order counts too: the moving dummy comes after the three road blocks.
    EXPECT_EQ(placed[3]->name(), "DummyDefenderMoving(Clone)");
}
