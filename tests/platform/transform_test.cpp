#include "core_fixture.h"

namespace {
void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
}
glm::quat yaw(float deg) {
    return glm::angleAxis(glm::radians(deg), glm::vec3(0, 1, 0));
}
}  // namespace

TEST_F(CoreTest, PositiveYawTurnsForwardTowardsPlusX) {
    platform::Transform& t = world.create("T").transform();
    t.setRotation(yaw(90));
    expectNear(t.forward(), {1, 0, 0});
    expectNear(t.right(), {0, 0, -1});
    expectNear(t.up(), {0, 1, 0});
}

TEST_F(CoreTest, SetParentKeepsWorldOrLocalPlacement) {
    platform::Transform& parent = world.create("P").transform();
    parent.setPosition({10, 0, 0});
    parent.setRotation(yaw(90));
    parent.setLocalScale({2, 2, 2});
    platform::Transform& a = world.create("A").transform();
    a.setPosition({10, 0, 4});
    a.setParent(&parent);  // world kept
    expectNear(a.position(), {10, 0, 4});
    expectNear(a.localPosition(), {-2, 0, 0});
    expectNear(a.lossyScale(), {1, 1, 1});
    expectNear(a.forward(), {0, 0, 1});

    platform::Transform& b = world.create("B").transform();
    b.setLocalPosition({0, 0, 1});
    b.setParent(&parent, false);  // local kept
    expectNear(b.position(), {12, 0, 0});
    b.setParent(nullptr);
    expectNear(b.position(), {12, 0, 0});

    platform::LogCapture cap;
    parent.setParent(&a);  // a lies below parent
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_TRUE(cap.contains("Transform.setParent: 'P' cannot become a child of its own subtree"));
    EXPECT_EQ(parent.childCount(), 1u);
    EXPECT_EQ(parent.find("A"), &a);
    expectNear(a.inverseTransformPoint(a.transformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(CoreTest, LookAtTurnsForwardToTheTarget) {
    platform::Transform& cam = world.create("Cam").transform();
    cam.setPosition({0, 1.5f, -10});
    cam.lookAt(glm::vec3(0, 1.5f, 0));
    expectNear(cam.forward(), {0, 0, 1});
    cam.lookAt(glm::vec3(5, 1.5f, -10));
    expectNear(cam.forward(), {1, 0, 0});
    expectNear(cam.up(), {0, 1, 0});
    cam.lookAt(glm::vec3(0, 11.5f, -10));  // straight up: still a valid rotation
    expectNear(cam.forward(), {0, 1, 0});
    EXPECT_NEAR(glm::length(cam.rotation()), 1.0f, 1e-5f);
    const glm::quat before = cam.rotation();
    cam.lookAt(cam.position());  // nowhere to look: unchanged
    EXPECT_EQ(cam.rotation(), before);
}

TEST_F(CoreTest, SiblingOrderCanBeChanged) {
    platform::Transform& p = world.create("P").transform();
    platform::Transform& a = world.create("A", &p).transform();
    platform::Transform& b = world.create("B", &p).transform();
    EXPECT_EQ(b.siblingIndex(), 1);
    b.setAsFirstSibling();
    EXPECT_EQ(p.child(0), &b);
    EXPECT_EQ(a.siblingIndex(), 1);
}
