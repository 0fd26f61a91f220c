// Defenders, dummies and the corner player around the player's ball.
#include <string>

#include "kick/DefenderScript.h"
#include "kick/HeaderPlayerHurdleController.h"
#include "kick/RotateTowards.h"
#include "kick/RunningDefenderMovement.h"
#include "platform/animator.h"
#include "platform/math.h"
#include "platform/tween.h"
#include "targets_fixture.h"

namespace {

platform::GameObject& put(const platform::GameObject& templ, const glm::vec3& at) {
    platform::GameObject& copy = platform::instantiate(templ);
    copy.transform().setPosition(at);
    copy.setActive(true);
    return copy;
}

float yawOf(const platform::Transform& t) {
    return platform::quatToEuler(t.rotation()).y;
}

}  // namespace

TEST_F(TargetsTest, DefendersReactToThePlayersShot) {
    placeBall();
    platform::GameObject& group =
        put(targetscene::buildDefenderGroupTemplate(world(), "WallThreeDef", 3), {0.0f, 0.0f, -10.0f});
    platform::GameObject& runner =
        put(targetscene::buildRunningDefenderTemplate(world()), {3.0f, 0.0f, -12.0f});
    platform::GameObject& end = world().create("RunEnd");
    end.transform().setPosition({-2.0f, 0.0f, -6.0f});
    runner.getComponent<RunningDefenderMovement>()->moveTowards = &end.transform();
    ASSERT_EQ(group.getComponent<DefenderScript>()->anim.size(), 3u);

    // It turns towards the ball, at most a radian a second.
    run(0.3f);
    glm::vec3 before = runner.transform().forward();
    run(0.25f);
    glm::vec3 after = runner.transform().forward();
    const float turned = std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f));
    EXPECT_GT(turned, 0.2f);
    EXPECT_LT(turned, 0.25f + 1e-3f);
    // Its animation blends a step a frame: towards the run's end since its start spot was taken (0.1 s in),
    // towards the kicker's side from the first frame.
    platform::Animator& legs = *runner.getComponent<platform::Animator>();
    EXPECT_NEAR(legs.getFloat("backruntodef"), 33 * 0.001f, 0.0025f);
    EXPECT_NEAR(legs.getFloat("runnngtodef"), 27 * 0.001f, 0.0025f);

    throwAt(0.0f, 3.0f);
    run(0.1f);
    for (auto& member : group.getComponent<DefenderScript>()->anim) {
        EXPECT_TRUE(member->getBool("Jump"));
        EXPECT_TRUE(member->isInState("Jump"));
    }
    // The shot freezes its facing.
    EXPECT_FALSE(runner.getComponent<RotateTowards>()->enabled());
    before = runner.transform().forward();
    run(0.3f);
    EXPECT_EQ(runner.transform().forward(), before);
}

TEST_F(TargetsTest, HeadsFollowTheBallWithinTheirWindows) {
    struct Case {
        const char* member;  // a wall member's name; empty for a moving defender's head
        float ballX;
        float yaw;
    };
    // From a head 10 units ahead of the ball, a ball 5 to the right lies at yaw 153.4, 5 to the left at
    // 206.6.
    const Case cases[] = {
        {"5", 5.0f, 180.0f},   {"5", -5.0f, 180.0f}, {"3", 5.0f, 160.0f},
        {"3", -5.0f, 200.0f},  {"1", 5.0f, 153.43f}, {"7", 5.0f, 153.43f},
        {"7", -5.0f, 206.57f}, {"", 5.0f, 153.43f},  {"", -8.0f, 200.0f},
    };
    const platform::GameObject& runnerTemplate = targetscene::buildRunningDefenderTemplate(world());
    platform::GameObject& wall = world().create("Wall");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " at " + std::to_string(c.ballX));
        placeBall(c.ballX);
        const bool wallMember = *c.member != '\0';
        // Wall members keep their own names: they stand in the scene's wall, not as copies.
        platform::GameObject& figure =
            wallMember ? targetscene::buildWallMember(world(), c.member, &wall.transform())
                       : put(runnerTemplate, glm::vec3(0.0f));
        figure.transform().setPosition({0.0f, 0.0f, -10.0f});
        if (!wallMember) figure.getComponent<RotateTowards>()->setEnabled(false);
        run(0.05f);
        const platform::Transform& head = *figure.transform().find("Head");
        // The head sits 1.68 above the ground, 10 ahead of the ball and x to its side.
        const glm::vec3 to = ball().position() - head.position();
        ASSERT_NEAR(to.z, -10.0f, 0.05f);
        EXPECT_NEAR(yawOf(head), c.yaw, 0.05f);
        const glm::vec3 e = platform::quatToEuler(head.rotation());
        EXPECT_GT(e.x, 5.0f);  // it looks down at the ball
        EXPECT_LT(e.x, 12.0f);
        EXPECT_NEAR(std::fmod(e.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
        platform::destroy(figure);
        run(0.05f);
    }
}

TEST_F(TargetsTest, TheCornerPlayerPlaysItsMoveOnceAndOnlyForTheBall) {
    struct Case {
        const char* name;
        const char* state;
        glm::vec3 player;
        float turn;  // the player's yaw on contact; -1: unchanged
    };
    const Case cases[] = {
        {"Player_HeaderCorner_hurdle", "Header", {-0.1803191f, -0.01000023f, -3.2f}, -1.0f},
        {"Player_BicycleKickCorner_hurdle", "BicycleKick", {0.1f, -0.01000023f, -3.29f}, 235.0f},
        {"Player_VolleyCorner_hurdle", "Volley", {0.1f, -0.01000023f, -3.29f}, 82.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeBall();
        platform::GameObject& corner =
            put(targetscene::buildCornerPlayerTemplate(world(), c.name), glm::vec3(0.0f));
        run(0.05f);
        platform::GameObject& trigger = corner.transform().find("CornerTrigger")->gameObject();
        platform::GameObject& player = corner.transform().find("CornerPlayer")->gameObject();
        platform::Animator& moves = *player.getComponent<platform::Animator>();
        EXPECT_LT(glm::length(player.transform().localPosition() - c.player), 1e-5f);
        const float yaw = yawOf(player.transform());

        // Something else passing through leaves it standing.
        platform::GameObject& other = world().create("Stray");
        other.transform().setPosition(trigger.transform().position());
        other.addComponent<platform::Rigidbody>().setUseGravity(false);
        other.addComponent<platform::SphereCollider>().setRadius(0.11f);
        run(0.05f);
        EXPECT_TRUE(moves.isInState("Idle"));
        EXPECT_TRUE(trigger.activeSelf());
        platform::destroy(other);

        holdBallAt(trigger.transform().position());
        run(0.05f);
        EXPECT_TRUE(moves.isInState(c.state));
        EXPECT_NEAR(yawOf(player.transform()), c.turn < 0.0f ? yaw : c.turn, 1e-3f);
        EXPECT_FALSE(trigger.activeSelf());
        platform::destroy(corner);
        run(0.05f);
    }
}

TEST_F(TargetsTest, DummiesSlideToTheirPointAndBackUntilTheShotPausesThem) {
    struct Case {
        const char* what;
        bool rail;
        float delay;
        float leg;
    };
    const Case cases[] = {{"sliding dummy", false, 0.5f, 2.5f}, {"rail dummy", true, 0.2f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 slide(3.0f, 0.0f, 0.0f);
        platform::GameObject& dummy =
            put(c.rail ? targetscene::buildRailDummyTemplate(world(), "Rail", slide)
                       : targetscene::buildSlidingDummyTemplate(world(), "Slide", slide),
                {-1.5f, 0.0f, -8.0f});
        auto x = [&] { return dummy.transform().position().x; };
        run(c.delay + c.leg * 0.5f);
        EXPECT_NEAR(x(), 0.0f, 0.05f);
        run(c.leg * 0.5f);
        EXPECT_NEAR(x(), 1.5f, 0.05f);
        run(c.leg);
        EXPECT_NEAR(x(), -1.5f, 0.05f);
        run(c.leg * 0.5f);
        // The layouts pause the moving obstacles when the player shoots.
        EXPECT_GT(platform::Tweens::pause(dummy), 0);
        const float held = x();
        run(1.0f);
        EXPECT_EQ(x(), held);
        platform::destroy(dummy);
        run(0.05f);
    }
}
