// A fast ball against a moving body made of several colliders, as a keeper is.
#include <gtest/gtest.h>

#include <string>

#include "platform/core.h"
#include "platform/physics.h"

namespace {

using namespace platform;

struct Hits : Component {
    int enters = 0;
    std::string last;
    void onCollisionEnter(const Collision& c) override {
        ++enters;
        last = c.gameObject().name();
    }
};

}  // namespace

TEST(PhysicsCompound, AFastBallIsStoppedByEveryKindOfPartAndReportsTheContact) {
    enum class Part { Sphere, Box, Capsule };
    // The ball meets the part at every phase of a physics step.
    for (const Part part : {Part::Sphere, Part::Box, Part::Capsule})
        for (int phase = 0; phase < 8; ++phase) {
            SCOPED_TRACE(testing::Message() << "part " << static_cast<int>(part) << " phase " << phase);
            Engine engine;
            ScopedEngine use{engine};
            GameObject& ball = engine.world().create("Ball");
            ball.transform().setPosition({0.0f, 1.0f, -10.0f - 0.022f * static_cast<float>(phase)});
            auto& body = ball.addComponent<Rigidbody>();
            body.setUseGravity(false);
            body.setCollisionDetectionMode(CollisionDetectionMode::Continuous);
            ball.addComponent<SphereCollider>().setRadius(0.11f);

            // A kinematic body whose trunk stands to one side and whose front part is in the ball's path.
            GameObject& keeper = engine.world().create("Keeper");
            keeper.transform().setPosition({0.0f, 0.0f, -0.5f});
            auto& kinematic = keeper.addComponent<Rigidbody>();
            kinematic.setIsKinematic(true);
            kinematic.setUseGravity(false);
            auto& hits = keeper.addComponent<Hits>();
            GameObject& trunk = engine.world().create("Trunk", &keeper.transform());
            trunk.transform().setLocalPosition({0.6f, 0.925f, 0.0f});
            auto& capsule = trunk.addComponent<CapsuleCollider>();
            capsule.setRadius(0.2f);
            capsule.setHeight(1.85f);
            GameObject& front = engine.world().create("Front", &keeper.transform());
            front.transform().setLocalPosition({0.0f, 1.04f, -0.3f});
            if (part == Part::Sphere) front.addComponent<SphereCollider>().setRadius(0.11f);
            if (part == Part::Box) front.addComponent<BoxCollider>().setSize(glm::vec3(0.22f));
            if (part == Part::Capsule) front.addComponent<CapsuleCollider>().setRadius(0.11f);
            engine.step(1.0f / 60.0f);

            body.setVelocity({0.0f, 0.0f, 22.0f});
            for (int i = 0; i < 60; ++i)
                engine.step(1.0f / 60.0f);
            EXPECT_GE(hits.enters, 1);
            EXPECT_EQ(hits.last, "Ball");
            // Stopped, thrown back or slipping off: never hanging in front of it with its speed.
            EXPECT_LT(body.velocity().z, 11.0f);
        }
}
