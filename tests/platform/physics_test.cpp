/*
 * Exercises the physics at two levels. The first tests build colliders and bodies straight in a
 * PhysicsWorld, step it and read the contact events after each step, often through Stepper, which
 * keeps them with their step number. The PhysicsComponents tests do the same through an Engine,
 * where transforms and bodies drive each other and contacts arrive as callbacks that write into
 * one shared list of lines. Between them a whole scene is played twice to compare the runs bit for
 * bit. Lengths are in metres and a physics step is 0.008 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "physics_shapes.h"
#include "platform/camera.h"
#include "platform/core.h"
#include "platform/physics.h"
#include "platform/physics_world.h"

using namespace platform;
using Phase = ContactEvent::Phase;

namespace {

// A ball resting on a surface has its centre this far above it, and its diameter of 0.22 is the
// distance that step lengths are weighed against below.
constexpr float kBallRadius = 0.11f;

// Both handles are kept because pose and velocity belong to the body, while contact events name
// colliders.
struct Ball {
    PhysicsBody* body;
    PhysicsCollider* collider;
};

// The body comes first, as the collider is attached to it on creation. Where the ball is created
// relative to other colliders matters too: it decides which of the two an event calls a.
Ball makeBall(PhysicsWorld& w, glm::vec3 pos, bool continuous = true, bool gravity = true) {
    BodyDesc d;
    d.pose = at(pos);
    d.mass = 0.45f;
    d.continuous = continuous;
    d.useGravity = gravity;
    PhysicsBody* b = w.createBody(d);
    return {b, w.createCollider(sphere(kBallRadius), b)};
}

// The event is stored by value, so it stays readable after later steps have produced their own
// events.
struct Logged {
    int step;
    ContactEvent e;
};

// Runs steps and keeps every event with the step it came from.
struct Stepper {
    PhysicsWorld& world;
    std::vector<Logged> log;
    int steps = 0;

    // The callback runs before each step, so it sees the state left by the previous one and not
    // the result of the last step. Step numbers start at 0 and continue over several calls, as
    // does the log.
    void step(int n, const std::function<void()>& each = {}) {
        for (int i = 0; i < n; ++i) {
            if (each) each();
            world.step();
            for (const ContactEvent& e : world.events())
                log.push_back({steps, e});
            ++steps;
        }
    }
    // Picks the events of one phase, from either triggers or solid contacts, in the order they
    // happened.
    std::vector<Logged> of(Phase phase, bool trigger) const {
        std::vector<Logged> out;
        for (const Logged& l : log) {
            if (l.e.phase == phase && l.e.trigger == trigger) out.push_back(l);
        }
        return out;
    }
};

}  // namespace

TEST(Physics, BallDroppedOnABoxComesToRestOnItsTop) {
    PhysicsWorld w;
    PhysicsCollider* ground = w.createCollider(box({2, 1, 2}), nullptr, at({0, 0.5f, 0}));
    Ball ball = makeBall(w, {0.2f, 3, -0.1f});
    Stepper run{w, {}};
    run.step(375);  // 3 s
    const glm::vec3 p = ball.body->pose().position;
    // The box is 1 m tall around y = 0.5, so its top is at 1.0 and the ball's centre rests at
    // 1.11.
    EXPECT_NEAR(p.y, 1.0f + kBallRadius, 0.01f);
    EXPECT_NEAR(p.x, 0.2f, 1e-3f);
    EXPECT_LT(glm::length(ball.body->velocity()), 0.01f);
    const auto enters = run.of(Phase::Enter, false);
    // A single Enter without an Exit means that the ball never lost touch with the box after
    // landing.
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].e.a, ground);
    EXPECT_EQ(enters[0].e.b, ball.collider);
    EXPECT_TRUE(run.of(Phase::Exit, false).empty());
}

TEST(Physics, CollisionEnterReportsOtherPointNormalAndRelativeVelocity) {
    // Either creation order: the event's a is whichever came first, and the values turn with it.
    for (bool groundFirst : {true, false}) {
        SCOPED_TRACE(groundFirst ? "ground first" : "ball first");
        PhysicsWorld w;
        PhysicsCollider* ground = nullptr;
        if (groundFirst) ground = w.createCollider(box({10, 1, 10}), nullptr, at({0, -0.5f, 0}));
        Ball ball = makeBall(w, {1, 0.5f, 2});
        if (!groundFirst) ground = w.createCollider(box({10, 1, 10}), nullptr, at({0, -0.5f, 0}));
        ball.body->setVelocity({0, -5, 0});
        Stepper run{w, {}};
        run.step(40);
        const auto enters = run.of(Phase::Enter, false);
        ASSERT_EQ(enters.size(), 1u);
        const ContactEvent& e = enters[0].e;
        EXPECT_EQ(e.a, groundFirst ? ground : ball.collider);
        EXPECT_EQ(e.b, groundFirst ? ball.collider : ground);
        EXPECT_NEAR(e.point.x, 1.0f, 0.01f);
        EXPECT_NEAR(e.point.y, 0.0f, 0.02f);
        EXPECT_NEAR(e.point.z, 2.0f, 0.01f);
        // With the ground first, b is the ball: the normal from it to the ground points down and
        // its velocity relative to the ground is down as well. Swapping the pair negates both
        // values.
        const float sign = groundFirst ? 1.0f : -1.0f;  // b relative to a; normal from b towards a
        EXPECT_NEAR(e.normal.y, -sign, 1e-3f);
        // Falling 0.39 m from a start at 5 m/s gives about √(25 + 7.65) = 5.7 m/s at the ground,
        // within the tolerance. A value taken after the contact was solved would be near zero.
        EXPECT_NEAR(e.relativeVelocity.y, -5.5f * sign, 0.3f);  // the speed it arrived with
        EXPECT_NEAR(e.relativeVelocity.x, 0.0f, 1e-4f);
    }
}

TEST(Physics, FastBallIsStoppedByAThinWallAndBouncesOffIt) {
    struct Case {
        float speed;
        bool continuous;
    };
    // At 60 m/s a step is 0.48, and from this start no step ends within reach of the 1 cm wall: a discrete
    // test never sees it. At 30 m/s a step is 0.24, still more than the ball's diameter.
    const Case cases[] = {{30, true}, {60, true}, {60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << (c.continuous ? " continuous" : " discrete"));
        PhysicsWorld w;
        PhysicsCollider* wall = w.createCollider(box({4, 4, 0.01f}), nullptr, at({0, 2, 0}));
        // The second value is the bounciness. At 1 on both sides the bounce should return almost
        // the full speed.
        wall->setMaterial({0.6f, 1.0f});
        // Steps of 0.48 from -3.09 end at -0.21 and then at 0.27. The ball touches the wall when
        // its centre is within 0.005 + 0.11 = 0.115 of z = 0, so both positions miss it.
        Ball ball = makeBall(w, {0, 2, -3.09f}, c.continuous, false);
        ball.collider->setMaterial({0.6f, 1.0f});
        ball.body->setVelocity({0, 0, c.speed});
        Stepper run{w, {}};
        float furthest = -10;
        // Sampled at each step, since the ball is well on its way back by the end and its last
        // position would not show how deep it got.
        run.step(40, [&] { furthest = std::max(furthest, ball.body->pose().position.z); });
        if (!c.continuous) {
            // Without the continuous test the ball flies 40 × 0.48 = 19.2 m undisturbed. This
            // confirms that the start position really provokes tunnelling, without which the other
            // two cases would prove little.
            EXPECT_GT(ball.body->pose().position.z, 1.0f);  // the scene does tunnel without it
            continue;
        }
        // The centre may come no nearer than the wall's face less the radius, with 1 cm allowed
        // for penetration.
        EXPECT_LT(furthest, -0.005f - kBallRadius + 0.01f);
        EXPECT_LT(ball.body->velocity().z, -0.9f * c.speed);  // bounced straight back
        const auto enters = run.of(Phase::Enter, false);
        ASSERT_EQ(enters.size(), 1u);
        EXPECT_EQ(enters[0].e.a, wall);
        // The wall was created first and is a, so the relative velocity is the ball's own and
        // positive along z.
        EXPECT_NEAR(enters[0].e.relativeVelocity.z, c.speed, 0.5f);
    }
}

TEST(Physics, BouncinessHoldsWhateverThePhaseOfTheLandingStep) {
    // The heights end the fall at different fractions of a step, so the last step before contact
    // leaves a different gap each time.
    for (float height : {0.8f, 1.0f, 1.37f, 2.0f, 2.9f, 4.1f}) {
        SCOPED_TRACE(height);
        PhysicsWorld w;
        w.createCollider(box({10, 1, 10}), nullptr, at({0, -0.5f, 0}))->setMaterial({0.6f, 0.5f});
        Ball ball = makeBall(w, {0, height + kBallRadius, 0});
        ball.collider->setMaterial({0.6f, 0.5f});
        float arrival = 0;
        float departure = 0;
        // Stops at the first step that leaves the ball moving up. The longest fall here, 4.1 m,
        // takes about 0.91 s or 115 steps, so 300 are plenty. If the ball never bounces, departure
        // stays at or below zero and the ratio fails.
        for (int i = 0; i < 300 && departure <= 0; ++i) {
            // Read before the step, so it holds the speed the ball brings into the landing and not
            // one already changed by it.
            arrival = std::min(arrival, ball.body->velocity().y);
            w.step();
            departure = ball.body->velocity().y;
        }
        EXPECT_NEAR(departure / -arrival, 0.5f, 0.04f) << "in " << arrival << " out " << departure;
    }
}

TEST(Physics, BallThroughATriggerReportsEnterOnceAndExitOnce) {
    // someStay tells whether at least one step is expected between entering and leaving.
    struct Case {
        float thickness, speed;
        bool someStay;
    };
    // A 2 cm trigger passed at 40 m/s within one step (no step ends within reach of it), and a thick one the
    // ball stays in for a while.
    const Case cases[] = {{0.02f, 40.0f, false}, {1.0f, 30.0f, true}, {1.0f, 3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thickness << " m at " << c.speed << " m/s");
        PhysicsWorld w;
        PhysicsCollider* trigger = w.createCollider(box({4, 4, c.thickness}), nullptr, at({0, 2, 0}), true);
        // At 40 m/s a step is 0.32, so from -3.36 the ball stands at -0.16 and then at 0.16. The
        // thin trigger reaches 0.01 + 0.11 = 0.12 to either side, so the sweep between the two
        // positions has to find it.
        Ball ball = makeBall(w, {0, 2, -3.36f}, true, false);
        ball.body->setVelocity({0, 0, c.speed});
        Stepper run{w, {}};
        // The slow ball needs about 4 m to leave the thick trigger, which is some 165 steps at 3
        // m/s; the fast ones are through well within 40.
        run.step(c.speed > 10 ? 40 : 400);
        const auto enters = run.of(Phase::Enter, true);
        const auto exits = run.of(Phase::Exit, true);
        ASSERT_EQ(enters.size(), 1u);
        ASSERT_EQ(exits.size(), 1u);
        // Even a passage within one step reports Enter and Exit in different steps, so a listener
        // never gets both at once.
        EXPECT_LT(enters[0].step, exits[0].step);
        EXPECT_EQ(enters[0].e.a, trigger);
        EXPECT_EQ(enters[0].e.b, ball.collider);
        // At 30 m/s a step is 0.24 and the thick trigger is within reach over 1.22 m, so several
        // steps end inside it.
        EXPECT_EQ(!run.of(Phase::Stay, true).empty(), c.someStay);
        EXPECT_NEAR(ball.body->velocity().z, c.speed, 1e-4f);  // a trigger never pushes
        EXPECT_TRUE(run.of(Phase::Enter, false).empty());
    }
}

TEST(Physics, RaycastSkipsTriggersUnlessAskedAndNamesTheChildHit) {
    PhysicsWorld w;
    PhysicsCollider* trigger = w.createCollider(box({2, 2, 1}), nullptr, at({0, 0, 5}), true);
    PhysicsCollider* wall = w.createCollider(box({2, 2, 1}), nullptr, at({0, 0, 10}));

    // The direction has length 2, yet the distance comes back as 9.5 m, the wall's centre at 10
    // less half its depth: the ray's direction need not be normalised.
    auto hit = w.raycast({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);

    hit = w.raycast({0, 0, 0}, {0, 0, 1}, 100, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trigger);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);

    EXPECT_FALSE(w.raycast({0, 0, 0}, {0, 0, 1}, 9.0f));  // out of reach
    // No step runs between these calls, so switching a collider takes effect on ray casts at once.
    wall->setEnabled(false);
    EXPECT_FALSE(w.raycast({0, 0, 0}, {0, 0, 1}, 100));
    wall->setEnabled(true);
    EXPECT_TRUE(w.raycast({0, 0, 0}, {0, 0, 1}, 100));

    // A body made of two boxes: the ray names the one it hits.
    BodyDesc d;
    d.pose = at({5, 0, 0});
    d.useGravity = false;
    PhysicsBody* body = w.createBody(d);
    PhysicsCollider* first = w.createCollider(box({1, 1, 1}), body);
    // The pose is relative to the body, which puts this box at (5, 3, 0), with a gap of 2 m above
    // the first.
    PhysicsCollider* second = w.createCollider(box({1, 1, 1}), body, at({0, 3, 0}));
    hit = w.raycast({0, 3, 0}, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, second);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
    hit = w.raycast({0, 0, 0.2f}, {1, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, first);
}

TEST(Physics, DisabledColliderNeitherCollidesNorReports) {
    for (bool disableGround : {true, false}) {
        SCOPED_TRACE(disableGround ? "ground off" : "ball collider off");
        PhysicsWorld w;
        PhysicsCollider* ground = w.createCollider(box({10, 1, 10}), nullptr, at({0, -0.5f, 0}));
        Ball ball = makeBall(w, {0, 1, 0});
        (disableGround ? ground : ball.collider)->setEnabled(false);
        Stepper run{w, {}};
        run.step(125);
        // One second of free fall from y = 1 ends near -3.9, far below the ground's surface.
        EXPECT_LT(ball.body->pose().position.y, -1.0f);
        EXPECT_TRUE(run.log.empty());

        // Switched back on while resting inside it: contacts resume.
        ball.body->setPose(at({0, 0.5f, 0}));
        // The body has been falling for a second and would otherwise bring almost 10 m/s into the
        // second half.
        ball.body->setVelocity({0, 0, 0});
        (disableGround ? ground : ball.collider)->setEnabled(true);
        run.step(125);
        EXPECT_NEAR(ball.body->pose().position.y, kBallRadius, 0.01f);
        // The log was empty up to here, so the one Enter belongs to the collider switched back on.
        EXPECT_EQ(run.of(Phase::Enter, false).size(), 1u);
    }
}

TEST(Physics, BodyControls) {
    PhysicsWorld w;
    BodyDesc d;
    d.useGravity = false;
    d.mass = 2.0f;
    d.drag = 5.0f;
    PhysicsBody* b = w.createBody(d);
    w.createCollider(sphere(0.5f), b);
    b->addForce({4, 0, 0}, ForceMode::Impulse);  // 2 m/s on 2 kg
    // An impulse changes the velocity at once, divided by the mass, before any step runs.
    EXPECT_FLOAT_EQ(b->velocity().x, 2.0f);
    for (int i = 0; i < 10; ++i)
        w.step();
    // Drag multiplies the velocity by 1 - 0.008 × 5 = 0.96 in each step, so ten steps leave about
    // 1.33 of the 2 m/s.
    EXPECT_NEAR(b->velocity().x, 2.0f * std::pow(1.0f - 0.008f * 5.0f, 10.0f), 1e-3f);

    b->setDrag(0);
    b->setVelocity({0, 0, 0});
    b->addForce({0, 2, 0}, ForceMode::Force);  // one step of 1 m/s² on 2 kg
    w.step();
    // 2 N on 2 kg over one step of 0.008 s adds 0.008 m/s, and unlike the impulse it shows only
    // after the step.
    EXPECT_NEAR(b->velocity().y, 0.008f, 1e-6f);
    w.step();
    EXPECT_NEAR(b->velocity().y, 0.008f, 1e-6f);  // forces last one step

    b->setUseGravity(true);
    w.step();
    EXPECT_NEAR(b->velocity().y, 0.008f - 9.81f * 0.008f, 1e-5f);

    // A kinematic body placed every step moves with that speed and is not pulled by gravity.
    BodyDesc k;
    k.kinematic = true;
    PhysicsBody* mover = w.createBody(k);
    w.createCollider(box({1, 1, 1}), mover);
    for (int i = 1; i <= 5; ++i) {
        // The velocity is derived from the change of pose over the step: 0.01 m in 0.008 s is 1.25
        // m/s. Contacts need it to push other bodies with the right speed.
        mover->setPose(at({0.01f * i, 0, 0}));
        w.step();
    }
    EXPECT_NEAR(mover->velocity().x, 1.25f, 1e-3f);
    EXPECT_NEAR(mover->pose().position.y, 0.0f, 0.0f);
}

namespace {

// Numbers take 13 floats per step for the ball's pose, velocity and spin; events take 7 integers
// per contact.
struct Trace {
    std::vector<float> numbers;
    std::vector<uint64_t> events;
};

// A free kick through a small pitch: ground, posts, bar, net boxes, a moving keeper box and a trigger.
Trace playScene() {
    // Both runs start from a new world, so equal traces also mean that nothing carries over from
    // an earlier world.
    PhysicsWorld w;
    w.createCollider(box({60, 1, 60}), nullptr, at({0, -0.5f, 0}))->setMaterial({0.6f, 0.5f});
    for (float x : {-3.66f, 3.66f})
        w.createCollider(box({0.12f, 2.44f, 0.12f}), nullptr, at({x, 1.22f, 0}));
    w.createCollider(box({7.44f, 0.12f, 0.12f}), nullptr, at({0, 2.44f, 0}));
    w.createCollider(box({8, 2.6f, 0.1f}), nullptr, at({0, 1.3f, 2}));
    w.createCollider(box({7.3f, 2.3f, 1.5f}), nullptr, at({0, 1.2f, 1}), true);
    BodyDesc k;
    k.kinematic = true;
    PhysicsBody* keeper = w.createBody(k);
    w.createCollider(box({0.8f, 1.9f, 0.4f}), keeper);
    Ball ball = makeBall(w, {1, 0.16f, -20});
    ball.collider->setMaterial({0.5f, 0.6f});
    ball.body->setVelocity({2.5f, 6.0f, 24.0f});
    ball.body->setAngularVelocity({0, 2.5f, 0});

    Trace t;
    for (int i = 0; i < 500; ++i) {
        // Placed from the step index alone, swinging 2 m to either side, so its path is the same
        // in each run.
        keeper->setPose(at({std::sin(i * 0.02f) * 2.0f, 0.95f, 0.5f}));
        // Forces last one step, so the sideways push is renewed before each of the first 60,
        // almost half a second.
        if (i < 60) ball.body->addForce({-0.8f, 0, 0});
        w.step();
        const Pose p = ball.body->pose();
        const glm::vec3 v = ball.body->velocity();
        const glm::vec3 av = ball.body->angularVelocity();
        t.numbers.insert(t.numbers.end(),
                         {p.position.x, p.position.y, p.position.z, p.rotation.w, p.rotation.x, p.rotation.y,
                          p.rotation.z, v.x, v.y, v.z, av.x, av.y, av.z});
        for (const ContactEvent& e : w.events()) {
            uint32_t bits[3];
            // The contact point is kept as raw bits, so it can sit among the integers and be
            // compared exactly.
            std::memcpy(bits, &e.point, sizeof bits);
            // Colliders are recorded by serial, because their addresses may differ between two
            // runs that are otherwise the same.
            t.events.insert(t.events.end(), {static_cast<uint64_t>(i), static_cast<uint64_t>(e.phase),
                                             e.a->serial(), e.b->serial(), bits[0], bits[1], bits[2]});
        }
    }
    return t;
}

}  // namespace

TEST(Physics, IdenticalRunsAreBitIdentical) {
    const Trace first = playScene();
    const Trace second = playScene();
    // The comparison below reads the first run's length from both buffers, so the lengths have to
    // agree first.
    ASSERT_EQ(first.numbers.size(), second.numbers.size());
    // Compares bytes and not values, which also tells 0 from -0.
    EXPECT_EQ(std::memcmp(first.numbers.data(), second.numbers.data(), first.numbers.size() * sizeof(float)),
              0);
    EXPECT_EQ(first.events, second.events);
    // A contact takes 7 entries, so more than 10 means at least two were recorded.
    EXPECT_GT(first.events.size(), 10u);  // the scene does touch things
}

// ---------------------------------------------------------------------------------------------------------------
// Components on an engine

namespace {

// Writes "<object> <event> <other object>" for every contact it receives.
struct ContactLog : Component {
    // Points to the fixture's list, which several logs share, so that it also shows the order in
    // which different objects were told.
    std::vector<std::string>* lines;
    // Optional hook for a test that wants to change the scene from inside the callback.
    std::function<void(Collider&)> onTrigger;
    Collision lastCollision;

    explicit ContactLog(std::vector<std::string>& l) : lines(&l) {}
    void note(const char* what, const GameObject& other) {
        lines->push_back(name() + " " + what + " " + other.name());
    }
    void onCollisionEnter(const Collision& c) override {
        note("collision-enter", c.gameObject());
        // Copied, so a test can look at the details after the steps are over.
        lastCollision = c;
    }
    void onCollisionExit(const Collision& c) override { note("collision-exit", c.gameObject()); }
    void onTriggerEnter(Collider& other) override {
        note("trigger-enter", other.gameObject());
        // Runs after the line has been written, so the object's own entry exists even when the
        // hook hides the object.
        if (onTrigger) onTrigger(other);
    }
    void onTriggerExit(Collider& other) override { note("trigger-exit", other.gameObject()); }
};

class PhysicsComponents : public ::testing::Test {
  protected:
    Engine engine;
    // Declared after the engine it takes and therefore destroyed before it.
    ScopedEngine use{engine};
    World& world = engine.world();
    std::vector<std::string> lines;

    // The slab's top lies at y = 0, so heights in the tests read directly as heights above ground.
    GameObject& ground() {
        GameObject& g = world.create("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<BoxCollider>().setSize({20, 1, 20});
        g.addComponent<ContactLog>(lines);
        return g;
    }
    // The collider is added before the body and still has to end up attached to it, since the
    // tests expect the ball to move and collide.
    Rigidbody& ball(glm::vec3 at) {
        GameObject& b = world.create("Ball");
        b.setTag("Ball");
        b.transform().setPosition(at);
        b.addComponent<SphereCollider>().setRadius(kBallRadius);
        Rigidbody& rb = b.addComponent<Rigidbody>();
        rb.setMass(0.45f);
        rb.setCollisionDetectionMode(CollisionDetectionMode::Continuous);
        b.addComponent<ContactLog>(lines);
        return rb;
    }
    void fixedSteps(int n) {
        // Matches the physics step, so each engine step is meant to advance the physics by exactly
        // one.
        for (int i = 0; i < n; ++i)
            engine.step(0.008f);
    }
    // Counts whole lines, so a text differing in either name or in the event is not counted.
    int count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

}  // namespace

TEST_F(PhysicsComponents, BodiesMoveTheirTransformsAndBothSidesHearTheCollision) {
    GameObject& g = ground();
    Rigidbody& rb = ball({0.5f, 1.0f, 0});
    rb.setVelocity({0, -4, 0});
    fixedSteps(200);
    EXPECT_NEAR(rb.transform().position().y, kBallRadius, 0.01f);
    EXPECT_NEAR(rb.transform().position().x, 0.5f, 1e-3f);
    EXPECT_EQ(count("Ball collision-enter Ground"), 1);
    EXPECT_EQ(count("Ground collision-enter Ball"), 1);

    const Collision& toGround = g.getComponent<ContactLog>()->lastCollision;
    // Each side is given the other's parts. The ground hears of the ball's body and collider,
    // whereas the ball gets a null rigidbody below, because the ground has none.
    EXPECT_EQ(toGround.rigidbody, &rb);
    EXPECT_EQ(toGround.collider, rb.getComponent<SphereCollider>());
    EXPECT_NEAR(toGround.point.y, 0.0f, 0.02f);
    EXPECT_NEAR(toGround.normal.y, -1.0f, 1e-3f);   // from the ball towards the ground
    // The velocity is that of the other object relative to the receiver. The ball gained speed on
    // the way down from its start at 4 m/s, so the ground sees less than -4 and the ball sees the
    // mirrored value.
    EXPECT_LT(toGround.relativeVelocity.y, -4.0f);  // the ball coming down on it
    const Collision& toBall = rb.getComponent<ContactLog>()->lastCollision;
    EXPECT_EQ(toBall.rigidbody, nullptr);
    EXPECT_NEAR(toBall.normal.y, 1.0f, 1e-3f);
    EXPECT_GT(toBall.relativeVelocity.y, 4.0f);

    // Moving the transform teleports the body; velocity carries on.
    rb.transform().setPosition({3, 2, 0});
    // A single step: x must be the new one, and y must have dropped a little, which shows that the
    // body still falls after being moved.
    fixedSteps(1);
    EXPECT_NEAR(rb.transform().position().x, 3.0f, 1e-5f);
    EXPECT_LT(rb.transform().position().y, 2.0f);
}

TEST_F(PhysicsComponents, FastBallThroughATriggerTellsBothSidesOnceAndAHiddenTriggerGoesQuiet) {
    GameObject& circle = world.create("Circle");
    BoxCollider& zone = circle.addComponent<BoxCollider>();
    zone.setSize({4, 4, 0.02f});
    zone.setIsTrigger(true);
    ContactLog& circleLog = circle.addComponent<ContactLog>(lines);
    circle.transform().setPosition({0, 2, 0});
    // The same start and speed as in the world test, so no step ends within reach of the 2 cm
    // zone.
    Rigidbody& rb = ball({0, 2, -3.36f});
    rb.setUseGravity(false);
    rb.setVelocity({0, 0, 40});
    fixedSteps(40);
    EXPECT_EQ(count("Ball trigger-enter Circle"), 1);
    EXPECT_EQ(count("Circle trigger-enter Ball"), 1);
    EXPECT_EQ(count("Ball trigger-exit Circle"), 1);
    EXPECT_EQ(count("Circle trigger-exit Ball"), 1);

    // Back through, but the circle hides itself when hit: the ball's side hears nothing after that.
    lines.clear();
    circleLog.onTrigger = [&](Collider&) { circle.setActive(false); };
    // Moves the ball back in front of the zone. With gravity off and a trigger that does not push,
    // it still flies at 40 m/s.
    rb.transform().setPosition({0, 2, -3.36f});
    fixedSteps(40);
    EXPECT_EQ(count("Circle trigger-enter Ball"), 1);
    EXPECT_EQ(count("Ball trigger-enter Circle"), 0);
    // The circle hears first and hides itself, which drops the ball's Enter and also both Exits
    // that hiding might have caused.
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(PhysicsComponents, ChildCollidersRideTheirParentsBodyAndStaticOnesFollowTheirTransform) {
    ground();
    GameObject& keeper = world.create("Keeper");
    keeper.transform().setPosition({0, 1.5f, 0});
    Rigidbody& rb = keeper.addComponent<Rigidbody>();
    GameObject& hand = world.create("Hand", &keeper.transform());
    hand.transform().setLocalPosition({1, 0, 0});
    BoxCollider& handBox = hand.addComponent<BoxCollider>();
    hand.addComponent<ContactLog>(lines);
    keeper.addComponent<ContactLog>(lines);
    // Known before any step has run: the box finds the body on its parent as soon as it is added.
    EXPECT_EQ(handBox.attachedRigidbody(), &rb);

    fixedSteps(150);
    // The hand's box carries the keeper down onto the ground; the collision goes to the body's object.
    EXPECT_NEAR(hand.transform().position().y, 0.5f, 0.02f);
    // The cosine of half the tilt: above 0.9999 means less than about 1.6°. The box sits 1 m to
    // the side of the keeper's origin, so a centre of mass left at the origin would tip it over on
    // landing.
    EXPECT_GT(std::fabs(keeper.transform().rotation().w), 0.9999f);  // weighed at the box: lands flat
    EXPECT_EQ(count("Keeper collision-enter Ground"), 1);
    EXPECT_EQ(count("Hand collision-enter Ground"), 0);

    // Without the body the box is static and follows its transform; ray casts see where it is now.
    rb.setEnabled(false);
    EXPECT_EQ(handBox.attachedRigidbody(), nullptr);
    hand.transform().setPosition({5, 5, 5});
    // Cast with no step after the move, so the query has to pick up the new transform itself. The
    // box is 1 m tall and its top is at 5.5.
    auto hit = Physics::Raycast({5, 10, 5}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->gameObject(), &hand);
    EXPECT_NEAR(hit->point.y, 5.5f, 1e-3f);
}

TEST_F(PhysicsComponents, FingerRayFromTheMainCameraHitsTheKickArea) {
    GameObject& other = world.create("Other camera");
    // This camera has no tag, and the next one has the tag but is inactive. Both are created
    // before the right one, so taking the first camera or the first tagged one would pick wrongly.
    other.addComponent<Camera>();
    GameObject& hidden = world.create("Hidden");
    hidden.setTag("MainCamera");
    hidden.addComponent<Camera>();
    hidden.setActive(false);
    GameObject& cam = world.create("Main Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.addComponent<Camera>();
    camera.setFieldOfView(35);
    cam.transform().setPosition({0, 1.7f, -31});
    cam.transform().setRotation(glm::angleAxis(glm::radians(6.0f), glm::vec3(1, 0, 0)));
    ASSERT_EQ(Camera::main(), &camera);

    GameObject& area = world.create("kickArea");
    // The area is 0.1 m high around y = 0.05, so its top is at 0.1, the height of the point
    // projected below.
    area.transform().setPosition({0, 0.05f, -22});
    area.addComponent<BoxCollider>().setSize({3, 0.1f, 3});
    GameObject& veil = world.create("Veil");
    // Stands between the camera and the area, so it shows whether the ray passes through triggers.
    veil.transform().setPosition({0, 1, -26});
    BoxCollider& veilBox = veil.addComponent<BoxCollider>();
    veilBox.setSize({10, 10, 0.1f});
    veilBox.setIsTrigger(true);

    // Projects a point on the area's top to the screen and sends a ray back through that pixel.
    // Hitting the same x again shows that the two conversions are inverses. A positive z means the
    // point is in front of the camera.
    const glm::vec3 onScreen = Camera::main()->worldToScreenPoint({0.4f, 0.1f, -22.3f});
    EXPECT_GT(onScreen.z, 0.0f);
    const Ray ray = Camera::main()->screenPointToRay(glm::vec2(onScreen));
    auto hit = Physics::Raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "kickArea");
    EXPECT_NEAR(hit->point.x, 0.4f, 0.01f);
    hit = Physics::Raycast(ray, 100, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "Veil");
    // The veil is about 5 m from the camera and the area more than 7, so 3 m reaches neither.
    EXPECT_FALSE(Physics::Raycast(ray, 3));
}

TEST_F(PhysicsComponents, CopiesOfATemplateCollideOnTheirOwn) {
    GameObject& target = world.createTemplate("Target");
    BoxCollider& box = target.addComponent<BoxCollider>();
    box.setSize({1, 1, 1});
    box.setIsTrigger(true);
    // Set on the template before it is copied; the copy's bounciness is read back further down.
    box.setMaterial({0.2f, 0.7f});
    target.transform().setLocalScale({2, 2, 2});
    GameObject& left = world.instantiate(target, {-3, 0, 0}, glm::quat(1, 0, 0, 0));
    world.instantiate(target, {3, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, 100));  // triggers only when asked
    auto hit = Physics::Raycast({-10, 0, 0}, {1, 0, 0}, 100, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->gameObject(), &left);
    EXPECT_EQ(left.name(), "Target(Clone)");
    // The box of size 1 under a scale of 2 reaches 1 m from its centre, so its near face is at -3
    // - 1 = -4.
    EXPECT_NEAR(hit->point.x, -4.0f, 1e-3f);  // scaled with its object
    EXPECT_EQ(hit->collider->material().bounciness, 0.7f);
    // From the other side the second copy is met first, with its face at 3 + 1 = 4, so each copy
    // has a collider at its own place.
    hit = Physics::Raycast({10, 0, 0}, {-1, 0, 0}, 100, true);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 4.0f, 1e-3f);
}

TEST_F(PhysicsComponents, StaticCollidersFollowEveryMoveAboveThemBetweenRayCasts) {
    GameObject& stand = world.create("Stand");
    GameObject& frame = world.create("Frame", &stand.transform());
    GameObject& board = world.create("Board", &frame.transform());
    board.transform().setLocalPosition({0, 1, 0});
    board.addComponent<BoxCollider>().setSize({1, 1, 0.2f});
    // Height of the board's top under the given point, or nothing if the ray misses or meets
    // something else. The ray starts 10 m up and reaches 10 m below the point.
    auto topAt = [&](glm::vec3 above) -> std::optional<float> {
        auto hit = Physics::Raycast(above + glm::vec3(0, 10, 0), {0, -1, 0}, 20);
        if (!hit || &hit->gameObject() != &board) return std::nullopt;
        return hit->point.y;
    };
    ASSERT_TRUE(topAt({0, 0, 0}));
    EXPECT_NEAR(*topAt({0, 0, 0}), 1.5f, 1e-3f);

    struct Case {
        const char* what;
        std::function<void()> move;
        glm::vec3 probe;  // where the board now stands
        float top;
    };
    // The moves add up on the same objects, so their order matters. After the first two the board
    // is 3 m up from the stand; the quarter turn swings that offset to -x, giving x = 4 - 3 and a
    // top at half the board's height. The last case drops the parent but keeps the local values,
    // so position, size and direction return to those of the start.
    const Case cases[] = {
        {"the stand moved",
         [&] {
             stand.transform().setPosition({4, 0, 0});
         },
         {4, 0, 0},
         1.5f},
        {"the frame raised",
         [&] {
             // The board's centre is now 2 + 1 = 3 m up, and half its height puts the top at 3.5.
             frame.transform().setLocalPosition({0, 2, 0});
         },
         {4, 0, 0},
         3.5f},
        {"the stand turned a quarter",
         [&] { stand.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))); },
         {4 - 3.0f, 0, 0},
         0.5f},
        {"the stand scaled",
         [&] {
             // Scaling the stand doubles the offset to 6 and the board to 2 m, so it stands at x =
             // -2 with its top at 1.0.
             stand.transform().setLocalScale({2, 2, 2});
         },
         {4 - 6.0f, 0, 0},
         1.0f},
        {"the board under another parent",
         [&] { board.transform().setParent(nullptr, false); },
         {0, 0, 0},
         1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move();
        // Cast before any step, so the move alone must be enough for the ray to find the board in
        // its new place.
        const auto top = topAt(c.probe);
        ASSERT_TRUE(top);
        EXPECT_NEAR(*top, c.top, 1e-3f);
        fixedSteps(1);  // and the step's own sync changes nothing
        ASSERT_TRUE(topAt(c.probe));
        EXPECT_NEAR(*topAt(c.probe), c.top, 1e-3f);
    }
}
