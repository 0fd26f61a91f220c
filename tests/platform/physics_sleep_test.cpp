// Resting bodies fall asleep, keep their contacts while asleep, and wake for whatever could move them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "physics_shapes.h"
#include "platform/core.h"
#include "platform/physics.h"
#include "platform/physics_world.h"

using namespace platform;

namespace {

// One world step lasts 0.008 s, so 125 of them make a second.
constexpr int kStepsPerSecond = 125;

// A half-metre crate standing on a ground slab.
struct Crate {
    // Declared before the ground, because members are initialised in declaration order and the
    // ground's initialiser calls into the world.
    PhysicsWorld world;
    // The slab is 1 m thick around y = -0.5, which puts its top at y = 0.
    PhysicsCollider* ground = world.createCollider(box({10, 1, 10}), nullptr, at({0, -0.5f, 0}));
    PhysicsBody* body = nullptr;

    Crate() {
        BodyDesc d;
        // The crate's half height is 0.25, so it starts 1 cm above the ground and has to land and
        // settle before it can sleep.
        d.pose = at({0, 0.26f, 0});
        d.mass = 0.3f;
        body = world.createBody(d);
        world.createCollider(box(glm::vec3(0.5f)), body);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }
    // Steps until asleep; the number of steps it took, or -1.
    int untilAsleep(int limit = 10 * kStepsPerSecond) {
        // Counting from 1 makes the result the number of steps taken, so callers can tell success
        // from -1 by asking for more than 0.
        for (int i = 1; i <= limit; ++i) {
            world.step();
            if (body->asleep()) return i;
        }
        return -1;
    }
};

}  // namespace

TEST(PhysicsSleep, ARestingBodySleepsAfterHalfAStillSecondAndKeepsItsContact) {
    Crate c;
    const int steps = c.untilAsleep();
    // It settles within a fraction of a second, then must stay still for half a second.
    EXPECT_GT(steps, kStepsPerSecond / 2);
    // With the bound above, the count must lie between 63 and 124 steps: at least the half second
    // of stillness, and less than another half second for settling.
    EXPECT_LT(steps, kStepsPerSecond);
    const Pose rest = c.body->pose();
    EXPECT_NEAR(rest.position.y, 0.25f, 0.01f);
    EXPECT_EQ(c.body->velocity(), glm::vec3(0.0f));

    int stays = 0;
    int exits = 0;
    for (int i = 0; i < kStepsPerSecond; ++i) {
        c.world.step();
        for (const ContactEvent& e : c.world.events()) {
            // One pair of colliders touches here, so a full second must add exactly one Stay per
            // step, 125 in all.
            stays += e.phase == ContactEvent::Phase::Stay ? 1 : 0;
            exits += e.phase == ContactEvent::Phase::Exit ? 1 : 0;
        }
    }
    EXPECT_TRUE(c.body->asleep());
    EXPECT_EQ(stays, kStepsPerSecond);  // still standing on the ground, every step
    EXPECT_EQ(exits, 0);
    // Compared without tolerance: a sleeping body must not creep at all.
    EXPECT_EQ(c.body->pose().position, rest.position);
}

TEST(PhysicsSleep, ASleepingBodyWakesForWhateverCouldMoveIt) {
    struct Case {
        const char* what;
        std::function<void(Crate&)> act;
        bool moves;  // it must then also leave its resting pose (metres or radians)
    };
    // Places a second box with its right face at x = -0.75, half a metre from the crate's left
    // face at -0.25. At 3 m/s it arrives after about 21 steps, well within the watched time.
    auto movingBox = [](Crate& c, bool kinematic) {
        BodyDesc d;
        d.pose = at({-1.0f, 0.25f, 0});
        d.kinematic = kinematic;
        d.useGravity = false;
        PhysicsBody* pusher = c.world.createBody(d);
        c.world.createCollider(box(glm::vec3(0.5f)), pusher);
        return pusher;
    };
    const Case cases[] = {
        {"a velocity",
         [](Crate& c) {
             c.body->setVelocity({0, 0, 1});
         },
         true},
        {"an impulse",
         [](Crate& c) {
             // 0.3 N·s on a 0.3 kg crate is a change of 1 m/s.
             c.body->addForce({0.3f, 0, 0}, ForceMode::Impulse);
         },
         true},
        {"a torque",
         [](Crate& c) {
             c.body->addTorque({0, 10, 0}, ForceMode::VelocityChange);
         },
         true},
        {"a pose",
         [](Crate& c) {
             c.body->setPose(at({0, 2, 0}));
         },
         true},
        {"gravity switched off and pushed up",
         [](Crate& c) {
             c.body->setUseGravity(false);
             c.body->setVelocity({0, 0.5f, 0});
         },
         true},
        {"the world's gravity turned",
         [](Crate& c) {
             // Gravity now pulls along x and no longer presses the crate onto the ground.
             c.world.setGravity({9.81f, 0, 0});
         },
         true},
        {"the ground switched off", [](Crate& c) { c.ground->setEnabled(false); }, true},
        {"the ground destroyed", [](Crate& c) { c.world.destroyCollider(c.ground); }, true},
        {"the ground moved away",
         [](Crate& c) {
             // The slab then spans x from 15 to 25 and leaves nothing under the crate.
             c.ground->setPose(at({20, -0.5f, 0}));
         },
         true},
        {"the ground grown",
         [](Crate& c) {
             // Growing around its centre raises the top from 0 to 0.1, which is inside the resting
             // crate, so the crate is pushed out.
             c.ground->setShape(box({10, 1.2f, 10}));
         },
         true},
        {"a static wall placed into it",
         [](Crate& c) {
             // The wall spans x from 0.15 to 0.65 and overlaps the crate, whose face is at 0.25,
             // by 10 cm.
             c.world.createCollider(box({0.5f, 2, 2}), nullptr, at({0.4f, 1, 0}));
         },
         true},
        {"a kinematic body pushing it",
         [&](Crate& c) {
             PhysicsBody* pusher = movingBox(c, true);
             for (int i = 1; i <= 40; ++i) {
                 // A kinematic body moves by being placed before each step, so this case does its
                 // own stepping. It ends at x = -0.2 with its right face at 0.05, having met the
                 // crate's resting place halfway, at x = -0.5.
                 pusher->setPose(at({-1.0f + 0.02f * static_cast<float>(i), 0.25f, 0}));
                 c.world.step();
             }
         },
         true},
        {"a moving body hitting it",
         [&](Crate& c) {
             movingBox(c, false)->setVelocity({3, 0, 0});
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case gets a fresh world, since most of the actions change it for good.
        Crate c;
        ASSERT_GT(c.untilAsleep(), 0);
        const Pose rest = c.body->pose();
        k.act(c);
        bool woke = false;
        float moved = 0.0f;
        for (int i = 0; i < kStepsPerSecond / 2; ++i) {
            c.world.step();
            // Remembered over the whole window, because the body may have fallen asleep again by
            // the end.
            woke = woke || !c.body->asleep();
            const Pose p = c.body->pose();
            // Takes the larger of metres moved and radians turned, so a crate that spins in place
            // counts as having moved.
            moved = std::max({moved, glm::length(p.position - rest.position),
                              glm::angle(p.rotation * glm::inverse(rest.rotation))});
        }
        EXPECT_TRUE(woke);
        if (k.moves) {
            EXPECT_GT(moved, 0.02f);
        }
    }
}

TEST(PhysicsSleep, OnlyWhatCouldReachItWakesIt) {
    Crate c;
    ASSERT_GT(c.untilAsleep(), 0);
    // Static geometry changing far away, and a kinematic body that never moves, leave it asleep.
    PhysicsCollider* far = c.world.createCollider(box({1, 1, 1}), nullptr, at({8, 0.5f, 8}));
    far->setPose(at({8, 0.5f, 7}));
    BodyDesc d;
    d.kinematic = true;
    d.pose = at({-4, 0.5f, 0});
    c.world.createCollider(box({1, 1, 1}), c.world.createBody(d));
    c.steps(kStepsPerSecond);
    EXPECT_TRUE(c.body->asleep());
}

TEST(PhysicsSleep, RunsWithSleepingBodiesAreBitIdentical) {
    auto run = [] {
        Crate c;
        BodyDesc d;
        // The small offset in z makes the ball land off the crate's centre, which gives the solver
        // an uneven contact to repeat.
        d.pose = at({0, 3, 0.1f});
        d.mass = 0.45f;
        PhysicsBody* ball = c.world.createBody(d);
        c.world.createCollider(sphere(0.11f), ball);
        std::vector<float> trace;
        for (int i = 0; i < 6 * kStepsPerSecond; ++i) {
            c.world.step();
            // Set after step 500, so it acts from the following step on.
            if (i == 4 * kStepsPerSecond) ball->setVelocity({0, 4, 0.5f});  // wakes what slept
            for (const PhysicsBody* b : {c.body, ball}) {
                const Pose p = b->pose();
                // The sleep flag is part of the trace, so falling asleep one step earlier or later
                // makes the runs differ even when the poses agree.
                trace.insert(trace.end(), {p.position.x, p.position.y, p.position.z, p.rotation.w,
                                           static_cast<float>(b->asleep())});
            }
        }
        return trace;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(first, run());
}

TEST(PhysicsSleep, AMovedTransformWakesItsSleepingBody) {
    Engine engine;
    ScopedEngine use(engine);
    GameObject& ground = engine.world().create("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().setSize({10, 1, 10});
    GameObject& crate = engine.world().create("Crate");
    crate.transform().setPosition({0, 0.26f, 0});
    crate.addComponent<BoxCollider>().setSize(glm::vec3(0.5f));
    Rigidbody& rb = crate.addComponent<Rigidbody>();
    // Ends at sleep or after five seconds; the assertion below tells the two apart.
    for (int i = 0; i < 5 * kStepsPerSecond && !rb.body()->asleep(); ++i)
        engine.step(PhysicsWorld::kFixedStep);
    ASSERT_TRUE(rb.body()->asleep());
    const glm::vec3 rest = crate.transform().position();
    engine.step(PhysicsWorld::kFixedStep);
    // Exact equality: passing the pose between body and transform must not shift a resting object.
    EXPECT_EQ(crate.transform().position(), rest);

    crate.transform().setPosition({0, 2, 0});
    // 31 steps are about a quarter second, in which free fall covers about 0.3 m. The crate should
    // be near y = 1.7, clear of both bounds below.
    for (int i = 0; i < kStepsPerSecond / 4; ++i)
        engine.step(PhysicsWorld::kFixedStep);
    EXPECT_LT(crate.transform().position().y, 1.9f);  // falling again
    EXPECT_GT(crate.transform().position().y, 0.3f);
}
