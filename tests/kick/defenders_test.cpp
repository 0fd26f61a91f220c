// Defenders, dummies and the corner player of the gameplay scene around the player's ball.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/HurdlesSetter.h"
#include "kick/DefenderScript.h"
#include "kick/DummyDefender.h"
#include "kick/MovingRailDummy.h"
#include "kick/RotateTowards.h"
#include "kick/RunningDefenderMovement.h"
#include "kick/WallScript.h"
#include "platform/animator.h"
#include "platform/math.h"
#include "platform/tween.h"
#include "targets_fixture.h"

namespace {

// The copy is moved before it is switched on, so whatever starts with the activation already finds
// it at its final spot. The position is in world space, and the template itself stays untouched.
platform::GameObject& put(const platform::GameObject& templ, const glm::vec3& at) {
    platform::GameObject& copy = platform::instantiate(templ);
    copy.transform().setPosition(at);
    copy.setActive(true);
    return copy;
}

// The named child must exist, because the result of the lookup is dereferenced unchecked.
platform::GameObject& part(platform::GameObject& o, const char* name) {
    return o.transform().find(name)->gameObject();
}

// World yaw in degrees. A figure at z -10 looking back at a ball at z -20 reads 180, and a ball to
// its left in world x gives more than 180.
float yawOf(const platform::Transform& t) {
    return platform::quatToEuler(t.rotation()).y;
}

}  // namespace

class DefendersTest : public TargetsTest {
  protected:
    HurdlesSetter& layouts() { return *HurdlesSetter::instance(); }
};

TEST_F(DefendersTest, DefendersReactToThePlayersShot) {
    placeBall();
    platform::GameObject& group = put(*layouts().WallThreeDef, {0.0f, 0.0f, -10.0f});
    platform::GameObject& runner = put(*layouts().RunningDefender, {3.0f, 0.0f, -12.0f});
    platform::GameObject& end = world().create("RunEnd");
    end.transform().setPosition({-2.0f, 0.0f, -6.0f});
    runner.getComponent<RunningDefenderMovement>()->moveTowards = &end.transform();
    ASSERT_EQ(group.getComponent<DefenderScript>()->anim.size(), 3u);

    // It turns towards the ball, at most a radian a second.
    run(0.3f);
    glm::vec3 before = runner.transform().forward();
    run(0.25f);
    // Rounding can push the dot product of two nearly equal directions just past 1, where acos
    // would give NaN, hence the clamp. The lower bound of 0.2 shows that the runner is still
    // turning at close to full rate and has not reached its target yet.
    const float turned = std::acos(std::clamp(glm::dot(before, runner.transform().forward()), -1.0f, 1.0f));
    EXPECT_GT(turned, 0.2f);
    EXPECT_LT(turned, 0.25f + 1e-3f);
    // Its animation blends a step a frame: towards the run's end since its start spot was taken (0.1 s in),
    // towards the kicker's side from the first frame.
    platform::Animator& legs = *runner.getComponent<platform::Animator>();
    // The two runs make 0.55 s, which is 33 frames at 60 a second; the 0.1 s before the start spot
    // is taken costs 6 of them and leaves 27 for the other blend. The tolerance forgives two
    // frames.
    EXPECT_NEAR(legs.getFloat("backruntodef"), 33 * 0.001f, 0.0025f);
    EXPECT_NEAR(legs.getFloat("runnngtodef"), 27 * 0.001f, 0.0025f);

    throwAt(0.0f, 3.0f);
    run(0.1f);
    // Both checks are needed: the flag shows that the shot reached the member, the state that its
    // animator acted on it.
    for (auto& member : group.getComponent<DefenderScript>()->anim) {
        EXPECT_TRUE(member->getBool("Jump"));
        EXPECT_TRUE(member->isInState("Jump"));
    }
    // The shot freezes its facing.
    EXPECT_FALSE(runner.getComponent<RotateTowards>()->enabled());
    before = runner.transform().forward();
    // Compared exactly: at a radian a second, 0.3 s of further turning would show clearly.
    run(0.3f);
    EXPECT_EQ(runner.transform().forward(), before);
}

TEST_F(DefendersTest, HeadsFollowTheBallWithinTheirWindows) {
    struct Case {
        const char* member;  // a wall member's name; empty for a running defender's head
        float ballX;
        // Expected world yaw once the window has cut it. Member "3" stops at 160 and 200, and the
        // running defender at 200: a ball at x -8 lies at 180 + atan(8/10), about 218.7.
        float yaw;
    };
    // From a head 10 units ahead of the ball, a ball 5 to the right lies at yaw 153.4, 5 to the left at
    // 206.6.
    const Case cases[] = {
        {"5", 5.0f, 180.0f},   {"5", -5.0f, 180.0f}, {"3", 5.0f, 160.0f},
        {"3", -5.0f, 200.0f},  {"1", 5.0f, 153.43f}, {"7", 5.0f, 153.43f},
        {"7", -5.0f, 206.57f}, {"", 5.0f, 153.43f},  {"", -8.0f, 200.0f},
    };
    // A member by another name than the wall's six follows the ball without a window.
    platform::GameObject& seventh = world().create("7");
    platform::GameObject& seventhHead = world().create("Head", &seventh.transform());
    seventhHead.transform().setLocalPosition({0.0f, 1.65f, 0.0f});
    seventh.addComponent<WallScript>().DefenderHeads = &seventhHead;
    seventh.setActive(false);

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " at " + std::to_string(c.ballX));
        placeBall(c.ballX);
        const std::string name = c.member;
        platform::GameObject* figure = nullptr;
        platform::GameObject* head = nullptr;
        if (name == "7") {
            figure = &seventh;
            head = &seventhHead;
        } else if (!name.empty()) {
            // Wall members are named from 1 but stored from 0, so "3" is members[2].
            figure = scene.wall.members[static_cast<std::size_t>(std::stoi(name) - 1)];
            head = &part(*figure, "Head");
        } else {
            figure = &put(*layouts().RunningDefender, glm::vec3(0.0f));
            // With the body's own turning off, the figure keeps the facing set below and the
            // measured yaw comes from the head alone.
            figure->getComponent<RotateTowards>()->setEnabled(false);
            head = &part(*figure, "Head");
        }
        figure->transform().setPosition({0.0f, 0.0f, -10.0f});
        figure->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        figure->setActive(true);
        run(0.05f);
        // The expected yaws rest on this distance: atan(5/10) is 26.57 degrees, giving 180 - 26.57
        // = 153.43 on one side and 206.57 on the other.
        ASSERT_NEAR((ball().position() - head->transform().position()).z, -10.0f, 0.05f);
        const glm::vec3 e = platform::quatToEuler(head->transform().rotation());
        EXPECT_NEAR(e.y, c.yaw, 0.05f);
        // Positive pitch is downward. For the head built here at 1.65 and a ball at ground height
        // 11.18 away, atan(1.65/11.18) is about 8.4 degrees.
        EXPECT_GT(e.x, 5.0f);  // it looks down at the ball
        EXPECT_LT(e.x, 12.0f);
        // Wraps the roll around zero, so that 359.9995 counts as -0.0005 and not as a full turn.
        EXPECT_NEAR(std::fmod(e.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
        // The running defender was copied for this case alone; the wall members and "7" serve
        // again and are only switched off.
        if (name.empty())
            platform::destroy(*figure);
        else
            figure->setActive(false);
        run(0.05f);
    }
}

// Moves one thing at a time, so a head that reacts to only some of the three causes fails at the
// step it misses. The yaws stay inside the member's window, so no limit hides a wrong angle.
TEST_F(DefendersTest, AHeadTurnsAgainWhenItsMemberTheBallOrTheHeadItselfMoves) {
    placeBall(0.0f);
    platform::GameObject& member = *scene.wall.members[0];  // "1": yaw 140 to 220
    platform::Transform& head = part(member, "Head").transform();
    member.transform().setPosition({0.0f, 0.0f, -10.0f});
    member.transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    member.setActive(true);
    run(0.05f);
    EXPECT_NEAR(yawOf(head), 180.0f, 0.05f);

    // Ten units ahead of a resting ball: three to the side is 16.7 degrees.
    member.transform().setPosition({3.0f, 0.0f, -10.0f});
    run(0.05f);
    EXPECT_NEAR(yawOf(head), 196.7f, 0.05f);
    // The ball is now 2 to the other side of the member at x 3: 180 - atan(2/10) is 168.7. The
    // head must have turned by the time placeBall returns.
    placeBall(5.0f);
    EXPECT_NEAR(yawOf(head), 168.7f, 0.05f);
    // Neither ball nor member moves here, so a head that only watched those two would stay at yaw
    // 0.
    head.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    run(0.05f);
    EXPECT_NEAR(yawOf(head), 168.7f, 0.05f);
    member.setActive(false);
}

TEST_F(DefendersTest, TheCornerPlayerPlaysItsMoveOnceAndOnlyForTheBall) {
    struct Case {
        const platform::Ref<platform::GameObject>& templ;
        const char* state;
        glm::vec3 player;
        float turn;  // the player's yaw on contact; -1: unchanged
    };
    const Case cases[] = {
        {shoot().Player_HeaderCorner_hurdle, "Header", {-0.1803191f, -0.01000023f, -3.2f}, -1.0f},
        {shoot().Player_BicycleKickCorner_hurdle, "BicycleKick", {0.1f, -0.01000023f, -3.29f}, 235.0f},
        {shoot().Player_VolleyCorner_hurdle, "Volley", {0.1f, -0.01000023f, -3.29f}, 82.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        placeBall();
        ASSERT_TRUE(c.templ);
        platform::GameObject& corner = put(*c.templ, c.templ->transform().position());
        run(0.05f);
        platform::GameObject& trigger = part(corner, "CornerTrigger");
        platform::GameObject& player = part(corner, "CornerPlayer");
        platform::Animator& moves = *player.getComponent<platform::Animator>();
        EXPECT_LT(glm::length(player.transform().localPosition() - c.player), 1e-5f);
        // Taken before the contact, as the header case must end with this same yaw.
        const float yaw = yawOf(player.transform());

        // Something else passing through leaves it standing.
        platform::GameObject& other = world().create("Stray");
        other.transform().setPosition(trigger.transform().position());
        // Without gravity the stray stays inside the trigger. It has a body and a collider, so it
        // can only be turned away for not being the ball.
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
        // The trigger switches itself off on the ball's contact, which is what limits the move to
        // one playing.
        EXPECT_FALSE(trigger.activeSelf());
        platform::destroy(corner);
        run(0.05f);
    }
}

TEST_F(DefendersTest, DummiesSlideToTheirPointAndBackUntilTheShotPausesThem) {
    struct Case {
        const char* what;
        // Seconds before the first slide, and seconds for one way.
        float delay, leg;
    };
    const Case cases[] = {{"sliding dummy", 0.5f, 2.5f}, {"rail dummy", 0.2f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::GameObject* dummy = nullptr;
        float from = 0.0f, to = 0.0f;
        if (c.delay == 0.5f) {
            platform::GameObject& point = world().create("Movepoint1");
            point.transform().setPosition({1.5f, 0.0f, -8.0f});
            dummy = &world().create("Dummy");
            // Kept off until its start spot and its target point are set, so the component does
            // not start without them.
            dummy->setActive(false);
            dummy->transform().setPosition({-1.5f, 0.0f, -8.0f});
            dummy->addComponent<DummyDefender>().Movepoint1 = &point;
            dummy->setActive(true);
            from = -1.5f;
            to = 1.5f;
        } else {
            dummy = &put(*layouts().DummyDefenderRailMoving1, {-1.0f, 0.0f, -12.0f});
            from = -1.0f;
            // Read before any frame runs: the point is a child of the dummy and travels with it.
            to = dummy->transform().find("MoveTowards")->position().x;
            ASSERT_GT(to, from);
        }
        auto x = [&] { return dummy->transform().position().x; };
        // For the sliding dummy the checks fall at 1.75 s (x 0), 3.0 s (x 1.5) and 5.5 s (back at
        // -1.5).
        run(c.delay + c.leg * 0.5f);
        EXPECT_NEAR(x(), (from + to) * 0.5f, 0.05f);
        run(c.leg * 0.5f);
        EXPECT_NEAR(x(), to, 0.05f);
        run(c.leg);
        EXPECT_NEAR(x(), from, 0.05f);
        // Stops it a quarter of the way out. One more second would leave it on the same leg, so a
        // slide that went on could not end at the held x by chance.
        run(c.leg * 0.25f);
        // The layouts hold what they placed when the player shoots.
        layouts().HurdleInstance = dummy;
        layouts().StopTweens();
        const float held = x();
        run(1.0f);
        EXPECT_EQ(x(), held);
        // Cleared before the dummy is destroyed, so the layouts keep no reference to it.
        layouts().HurdleInstance.reset();
        platform::destroy(*dummy);
        run(0.05f);
    }
}
