/*
 * Checks a transform's axes, parenting, sibling order and cached world values. The small tests
 * compare against numbers worked out by hand, within a tolerance. The two larger ones run a list
 * of changes on a chain of Root, Mid and Leaf: one compares the world values bit for bit with a
 * fresh copy of the tree, the other checks whose placementVersion changes. Their entries share the
 * same objects, so an entry starts from what the ones before it left, and reordering them changes
 * what is tested.
 */
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "core_fixture.h"

namespace {
// Measures the distance between the points, so the tolerance holds for the whole vector and not
// per component. A failure prints a, the actual value in these tests.
void expectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
}
// Takes degrees for readability; glm's angleAxis expects radians.
glm::quat yaw(float deg) {
    return glm::angleAxis(glm::radians(deg), glm::vec3(0, 1, 0));
}
}  // namespace

TEST_F(CoreTest, PositiveYawTurnsForwardTowardsPlusX) {
    platform::Transform& t = world.create("T").transform();
    t.setRotation(yaw(90));
    // A quarter turn about +Y carries +Z to +X and +X to -Z, and leaves the axis itself alone.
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
    // The world offset from the parent is (0, 0, 4). The parent's right axis points to -Z, so this
    // is -4 along it, and the parent's scale of 2 halves that to -2.
    expectNear(a.localPosition(), {-2, 0, 0});
    // The parent's scale is 2, so keeping the world size means that the local scale became 0.5.
    expectNear(a.lossyScale(), {1, 1, 1});
    expectNear(a.forward(), {0, 0, 1});

    platform::Transform& b = world.create("B").transform();
    b.setLocalPosition({0, 0, 1});
    b.setParent(&parent, false);  // local kept
    // One unit along the parent's forward axis, now +X, is doubled by its scale: 10 + 2 = 12.
    // Detaching afterwards keeps that world position.
    expectNear(b.position(), {12, 0, 0});
    b.setParent(nullptr);
    expectNear(b.position(), {12, 0, 0});

    platform::LogCapture cap;
    // Accepting this would close a loop, and a walk up the parents would not end. The call must
    // leave the tree as it was and log the refusal.
    parent.setParent(&a);  // a lies below parent
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_TRUE(cap.contains("Transform.setParent: 'P' cannot become a child of its own subtree"));
    // A is the one child left, since B was detached above.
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
    // The direction is parallel to the world's up axis, so a cross product of the two is zero and
    // cannot give a right axis. The length check below would catch a broken rotation.
    cam.lookAt(glm::vec3(0, 11.5f, -10));  // straight up: still a valid rotation
    expectNear(cam.forward(), {0, 1, 0});
    EXPECT_NEAR(glm::length(cam.rotation()), 1.0f, 1e-5f);
    const glm::quat before = cam.rotation();
    // The direction has zero length and cannot be normalised, so the old rotation has to stay
    // exactly as it was.
    cam.lookAt(cam.position());  // nowhere to look: unchanged
    EXPECT_EQ(cam.rotation(), before);
}

TEST_F(CoreTest, SiblingOrderCanBeChanged) {
    platform::Transform& p = world.create("P").transform();
    platform::Transform& a = world.create("A", &p).transform();
    platform::Transform& b = world.create("B", &p).transform();
    // Children are appended in order of creation, so A starts at 0 and B at 1; moving B to the
    // front swaps them.
    EXPECT_EQ(b.siblingIndex(), 1);
    b.setAsFirstSibling();
    EXPECT_EQ(p.child(0), &b);
    EXPECT_EQ(a.siblingIndex(), 1);
}

namespace {

// Bit for bit: a cached world value must be exactly what a fresh walk up the chain gives.
template <typename T>
bool sameBits(const T& a, const T& b) {
    // Stricter than ==, as 0 and -0 count as different. It compares raw bytes, so use it for types
    // without padding, such as these vectors, quaternions and matrices of floats.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The same place in a new copy of t's whole tree, whose values were never read: a copy takes every local
// value as it is.
platform::Transform& freshCopyOf(platform::World& world, platform::Transform& t) {
    // Records the child indexes from the root down to t. The climb meets the lowest one first, so
    // each is put in front. A transform without a parent gives an empty path, and the copied root
    // itself is returned.
    std::vector<int> path;
    for (const platform::Transform* p = &t; p->parent(); p = p->parent())
        path.insert(path.begin(), p->siblingIndex());
    // The copy starts at the root because world values depend on the ancestors too. It stays in
    // the world afterwards, so repeated calls add more trees.
    platform::Transform* copy = &world.instantiate(t.root().gameObject()).transform();
    for (int i : path)
        copy = copy->child(static_cast<std::size_t>(i));
    return *copy;
}

void expectSameWorldValues(const platform::Transform& a, const platform::Transform& b) {
    EXPECT_TRUE(sameBits(a.position(), b.position()));
    EXPECT_TRUE(sameBits(a.rotation(), b.rotation()));
    EXPECT_TRUE(sameBits(a.lossyScale(), b.lossyScale()));
    EXPECT_TRUE(sameBits(a.localToWorldMatrix(), b.localToWorldMatrix()));
    EXPECT_TRUE(sameBits(a.worldToLocalMatrix(), b.worldToLocalMatrix()));
}

}  // namespace

TEST_F(CoreTest, WorldValuesFollowEveryChangeUpTheChain) {
    platform::Transform& root = world.create("Root").transform();
    platform::Transform& mid = world.create("Mid", &root).transform();
    platform::Transform& leaf = world.create("Leaf", &mid).transform();
    platform::Transform& other = world.create("Other").transform();
    root.setPosition({1, 2, 3});
    root.setRotation(yaw(30));
    root.setLocalScale({2, 2, 2});
    mid.setLocalPosition({0, 1, 0.5f});
    mid.setLocalRotation(glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 0.2f, 0))));
    leaf.setLocalPosition({0.25f, 0, 1});
    other.setPosition({-4, 0, 7});
    other.setRotation(yaw(-70));

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"root moved",
         [&] {
             root.setLocalPosition({5, 0, -1});
         }},
        {"root turned",
         [&] {
             root.rotate({0, 1, 0}, 45.0f);
         }},
        {"root scaled",
         [&] {
             // An uneven scale above a turned child shears it, so the child's world matrix is no
             // longer a plain mix of position, rotation and scale.
             root.setLocalScale({1, 3, 0.5f});
         }},
        {"middle placed in the world",
         [&] {
             mid.setPositionAndRotation({2, 2, 2}, yaw(10));
         }},
        {"middle moved under another parent", [&] { mid.setParent(&other); }},
        {"middle moved under another parent, local values kept", [&] { mid.setParent(&root, false); }},
        {"leaf placed in the world",
         [&] {
             leaf.setPosition({-1, 4, 2});
         }},
        {"leaf looks at a point", [&] { leaf.lookAt(glm::vec3(3, 0, 9)); }},
        {"leaf moved to the top", [&] { leaf.setParent(nullptr); }},
        {"leaf back under the middle", [&] { leaf.setParent(&mid); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Read first, so that every value is cached before the change.
        expectSameWorldValues(leaf, freshCopyOf(world, leaf));
        change();
        expectSameWorldValues(leaf, freshCopyOf(world, leaf));
        // mid is compared as well, because changes to the leaf must not disturb its parent's
        // cached values.
        expectSameWorldValues(mid, freshCopyOf(world, mid));
    }

    // Changes meeting parts of the chain read at different times.
    leaf.setParent(&mid, false);
    (void)leaf.position();
    root.setLocalPosition({0, 0, 1});
    (void)mid.rotation();
    (void)mid.placementVersion();
    // leaf was last read before the first move of root and mid between the two, so their cached
    // values differ in age when root moves again. leaf must still notice.
    root.setLocalPosition({0, 0, 2});
    expectSameWorldValues(leaf, freshCopyOf(world, leaf));
    const std::uint64_t seen = leaf.placementVersion();
    // Two ancestors change with no read of leaf in between. leaf's own local values stay the same,
    // yet its version must differ from the one seen.
    mid.setLocalScale({0.5f, 0.5f, 0.5f});
    root.setLocalRotation(yaw(5));
    EXPECT_NE(leaf.placementVersion(), seen);
    expectSameWorldValues(leaf, freshCopyOf(world, leaf));

    // A copy of a read tree answers for its own placement.
    platform::GameObject& copy = world.instantiate(root.gameObject(), {9, 9, 9}, yaw(90));
    // The first child twice over leads from Root through Mid to Leaf. The source was read before
    // it was copied and the copy got a new place, so cached values carried over from the source
    // would be wrong here.
    platform::Transform& copiedLeaf = *copy.transform().child(0)->child(0);
    expectSameWorldValues(copiedLeaf, freshCopyOf(world, copiedLeaf));
}

TEST_F(CoreTest, PlacementVersionChangesForTheMovedSubtreeOnly) {
    platform::Transform& root = world.create("Root").transform();
    platform::Transform& mid = world.create("Mid", &root).transform();
    platform::Transform& leaf = world.create("Leaf", &mid).transform();
    platform::Transform& sibling = world.create("Sibling", &root).transform();
    platform::Transform& other = world.create("Other").transform();
    root.setLocalPosition({1, 0, 0});
    leaf.setLocalScale({2, 2, 2});

    struct Case {
        const char* what;
        std::function<void()> change;
        // One flag per transform: true if the change must give it a new version, false if its
        // version must stay.
        bool root, mid, leaf, sibling;
    };
    // Moving the middle under another parent keeps its world placement, as setParent does by
    // default, yet mid and leaf are still expected to get new versions.
    const Case cases[] = {
        {"root moved",
         [&] {
             root.setLocalPosition({2, 0, 0});
         },
         true, true, true, true},
        {"middle turned", [&] { mid.setRotation(yaw(20)); }, false, true, true, false},
        {"leaf scaled",
         [&] {
             leaf.setLocalScale({3, 3, 3});
         },
         false, false, true, false},
        {"the same values again",
         [&] {
             // These values are already set by the entries above. Writing them again must not
             // count as a change, or code that compares versions would redo its work for nothing.
             root.setLocalPosition({2, 0, 0});
             leaf.setLocalScale({3, 3, 3});
         },
         false, false, false, false},
        {"sibling order", [&] { sibling.setAsFirstSibling(); }, false, false, false, false},
        {"middle under another parent", [&] { mid.setParent(&other); }, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so a change made by an earlier case does not count here.
        const auto before = std::array{root.placementVersion(), mid.placementVersion(),
                                       leaf.placementVersion(), sibling.placementVersion()};
        c.change();
        // Comparing the outcome with the flag catches both a missed change and a needless one.
        EXPECT_EQ(root.placementVersion() != before[0], c.root);
        EXPECT_EQ(mid.placementVersion() != before[1], c.mid);
        EXPECT_EQ(leaf.placementVersion() != before[2], c.leaf);
        EXPECT_EQ(sibling.placementVersion() != before[3], c.sibling);
    }
    // Never the number of another transform, so a kept number cannot match a newcomer.
    EXPECT_NE(world.create("New").transform().placementVersion(), leaf.placementVersion());
}
