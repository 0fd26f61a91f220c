// One fixed physics step of a free kick: the ball in flight among the pitch's static colliders.
#include <benchmark/benchmark.h>

#include "platform/core.h"
#include "platform/physics.h"
#include "platform/physics_world.h"

using namespace platform;

namespace {

ShapeDesc box(glm::vec3 size) {
    ShapeDesc s;
    s.size = size;
    return s;
}

Pose at(glm::vec3 p) {
    return Pose{p, glm::quat(1, 0, 0, 0)};
}

struct Pitch {
    PhysicsWorld world;
    PhysicsBody* ball = nullptr;

    Pitch() {
        world.createCollider(box({80, 1, 120}), nullptr, at({0, -0.5f, 0}));
        // Goal: posts, bar, net back, roof and sides, each split in a few pieces as a net is.
        for (float x : {-3.66f, 3.66f})
            world.createCollider(box({0.12f, 2.44f, 0.12f}), nullptr, at({x, 1.22f, 0}));
        world.createCollider(box({7.44f, 0.12f, 0.12f}), nullptr, at({0, 2.44f, 0}));
        for (int i = 0; i < 4; ++i) {
            const float x = -2.8f + 1.86f * static_cast<float>(i);
            world.createCollider(box({1.86f, 2.5f, 0.05f}), nullptr, at({x, 1.25f, 2.0f}));
            world.createCollider(box({1.86f, 0.05f, 2.0f}), nullptr, at({x, 2.5f, 1.0f}));
        }
        for (float x : {-3.72f, 3.72f}) {
            for (int i = 0; i < 2; ++i) {
                world.createCollider(box({0.05f, 2.5f, 1.0f}), nullptr,
                                     at({x, 1.25f, 0.5f + static_cast<float>(i)}));
            }
        }
        // Advertising boards behind the goal line.
        for (int i = 0; i < 10; ++i) {
            world.createCollider(box({4, 1, 0.2f}), nullptr,
                                 at({-20 + 4.0f * static_cast<float>(i), 0.5f, 6}));
        }
        // A five-man wall and a keeper.
        ShapeDesc capsule;
        capsule.kind = ShapeKind::Capsule;
        capsule.radius = 0.25f;
        capsule.height = 1.8f;
        for (int i = 0; i < 5; ++i) {
            world.createCollider(capsule, nullptr, at({-1 + 0.5f * static_cast<float>(i), 0.9f, -11}));
        }
        world.createCollider(box({0.8f, 1.9f, 0.4f}), nullptr, at({0, 0.95f, 0.5f}));
        // Scoring zones and the goal volume are triggers.
        for (int i = 0; i < 5; ++i) {
            world.createCollider(box({1.4f, 1.0f, 0.5f}), nullptr,
                                 at({-2.8f + 1.4f * static_cast<float>(i), 1.8f, 0.4f}), true);
        }
        world.createCollider(box({7.3f, 2.4f, 1.9f}), nullptr, at({0, 1.2f, 1.0f}), true);

        BodyDesc d;
        d.mass = 0.45f;
        d.continuous = true;
        ball = world.createBody(d);
        ShapeDesc s;
        s.kind = ShapeKind::Sphere;
        s.radius = 0.11f;
        world.createCollider(s, ball);
        kick();
    }

    void kick() {
        ball->setPose(at({1.5f, 0.16f, -22}));
        ball->setVelocity({-0.6f, 5.5f, 24});
        ball->setAngularVelocity({0, -0.6f, 0});
    }
};

void BM_PhysicsStepBallInFlight(benchmark::State& state) {
    Pitch pitch;
    int steps = 0;
    for (auto _ : state) {
        pitch.world.step();
        benchmark::DoNotOptimize(pitch.world.events().size());
        // The flight takes about 110 steps to the goal; start over before the ball settles in the net.
        if (++steps == 100) {
            steps = 0;
            pitch.kick();
        }
    }
    state.counters["colliders"] = static_cast<double>(pitch.world.colliderCount());
}
BENCHMARK(BM_PhysicsStepBallInFlight);

void BM_RaycastThroughScreenPoint(benchmark::State& state) {
    Pitch pitch;
    pitch.world.step();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pitch.world.raycast({0.5f, 1.7f, -31}, {0.02f, -0.1f, 1}, 100));
    }
}
BENCHMARK(BM_RaycastThroughScreenPoint);

// The same pitch as scene objects: a frame of 0.008 s runs one fixed step with the transform sync and the
// contact delivery around the simulation.
void BM_EngineFrameWithPitchObjects(benchmark::State& state) {
    Engine engine;
    ScopedEngine use(engine);
    World& world = engine.world();
    auto boxAt = [&](glm::vec3 size, glm::vec3 pos, bool trigger = false) {
        GameObject& o = world.create("Box");
        o.transform().setPosition(pos);
        BoxCollider& b = o.addComponent<BoxCollider>();
        b.setSize(size);
        b.setIsTrigger(trigger);
    };
    boxAt({80, 1, 120}, {0, -0.5f, 0});
    for (int i = 0; i < 30; ++i)
        boxAt({1, 1, 0.2f}, {-15 + static_cast<float>(i), 0.5f, 6});
    for (int i = 0; i < 6; ++i)
        boxAt({1.4f, 1, 0.5f}, {-3.5f + 1.4f * static_cast<float>(i), 1.8f, 0.4f}, true);
    GameObject& ballObject = world.create("Ball");
    ballObject.addComponent<SphereCollider>().setRadius(0.11f);
    Rigidbody& ball = ballObject.addComponent<Rigidbody>();
    ball.setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    auto kick = [&] {
        ballObject.transform().setPosition({1.5f, 0.16f, -22});
        ball.setVelocity({-0.6f, 5.5f, 24});
    };
    kick();
    int steps = 0;
    for (auto _ : state) {
        engine.step(0.008f);
        if (++steps == 100) {
            steps = 0;
            kick();
        }
    }
}
BENCHMARK(BM_EngineFrameWithPitchObjects);

}  // namespace

BENCHMARK_MAIN();
