/*
 * Pins down the order in which components are called from waking to destruction, and which objects
 * the lookups can see. Attaching to an active object runs awake and onEnable at once; start waits
 * for the next step and precedes the first updates. destroy marks the target, and the engine
 * carries it out at the end of the step. Recorder writes its name and the callback to the shared
 * trace, while Single and Sibling count calls in static fields that carry over between tests.
 */
#include "core_fixture.h"

using platform::GameObject;
using platform::Ref;

TEST_F(CoreTest, CallbacksRunInLifecycleOrder) {
    GameObject& a = world.create("A");
    a.addComponent<Recorder>(trace, "a");
    EXPECT_EQ(trace, (Trace{"a.awake", "a.onEnable"}));  // at attach on an active object

    engine.step(0.016f);  // 2 fixed steps of 0.008
    EXPECT_EQ(trace, (Trace{"a.awake", "a.onEnable", "a.start", "a.fixedUpdate", "a.fixedUpdate", "a.update",
                            "a.lateUpdate"}));
    trace.clear();
    a.setActive(false);
    a.setActive(true);
    world.destroy(a);
    // destroy has left no entry yet, and hiding and showing again does not repeat awake.
    EXPECT_EQ(trace, (Trace{"a.onDisable", "a.onEnable"}));
    // A step of no time still carries out the destruction, with onDisable before onDestroy.
    engine.step(0.0f);
    EXPECT_EQ(trace, (Trace{"a.onDisable", "a.onEnable", "a.onDisable", "a.onDestroy"}));
}

TEST_F(CoreTest, InactiveObjectWakesWhenFirstShownAndStartsInCreationOrder) {
    GameObject& hidden = world.create("Hidden");
    hidden.setActive(false);
    hidden.addComponent<Recorder>(trace, "first");  // created first, shown later
    GameObject& b = world.create("B");
    b.addComponent<Recorder>(trace, "second");
    EXPECT_EQ(trace, (Trace{"second.awake", "second.onEnable"}));
    // Runs the awake and onEnable of first now, later than those of second. start then goes by
    // creation order, not by waking order.
    hidden.setActive(true);
    trace.clear();
    engine.step(0.0f);
    EXPECT_EQ(trace, (Trace{"first.start", "second.start", "first.update", "second.update",
                            "first.lateUpdate", "second.lateUpdate"}));
}

TEST_F(CoreTest, DisabledComponentGetsNoStepsButStaysAwake) {
    GameObject& a = world.create("A");
    auto& r = a.addComponent<Recorder>(trace, "a");
    // Disabled before its first step, so start is put off until it is enabled again. awake has
    // already run and is not repeated.
    r.setEnabled(false);
    engine.step(0.0f);
    EXPECT_EQ(trace, (Trace{"a.awake", "a.onEnable", "a.onDisable"}));
    EXPECT_FALSE(r.isActiveAndEnabled());
    trace.clear();
    r.setEnabled(true);
    engine.step(0.0f);
    EXPECT_EQ(trace, (Trace{"a.onEnable", "a.start", "a.update", "a.lateUpdate"}));
}

TEST_F(CoreTest, ChildHiddenByParentAndShownAgain) {
    GameObject& parent = world.create("P");
    GameObject& child = world.create("C", &parent.transform());
    child.addComponent<Recorder>(trace, "c");
    parent.setActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    child.setActive(false);
    parent.setActive(true);  // child still hidden by its own flag
    child.setActive(true);
    // Hiding the already hidden child and showing the parent add no entries: the callbacks follow
    // changes of activeInHierarchy, not of the single flags.
    EXPECT_EQ(trace, (Trace{"c.awake", "c.onEnable", "c.onDisable", "c.onEnable"}));
}

TEST_F(CoreTest, DestroyIsDeferredAndHandlesThenTestDestroyed) {
    GameObject& a = world.create("A");
    GameObject& child = world.create("Child", &a.transform());
    auto& r = child.addComponent<Recorder>(trace, "c");
    Ref<GameObject> ra(a), rchild(child);
    Ref<Recorder> rr(r);
    Ref<platform::Transform> rt(child.transform());
    engine.step(0.0f);
    trace.clear();

    world.destroy(a);
    // Marking reaches the child too, but handles test true and find still works until the step is
    // over.
    EXPECT_TRUE(ra && rchild && rr);  // alive until the end of the frame
    EXPECT_TRUE(child.markedForDestroy());
    EXPECT_EQ(world.find("Child"), &child);
    engine.step(0.0f);
    EXPECT_EQ(trace, (Trace{"c.onDisable", "c.onDestroy"}));  // no step once marked
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rchild);
    EXPECT_FALSE(rr);
    EXPECT_FALSE(rt);
    EXPECT_EQ(rr.get(), nullptr);
    EXPECT_TRUE(rr == nullptr);
    EXPECT_EQ(world.find("Child"), nullptr);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(CoreTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& a = world.create("A");
    auto& r = a.addComponent<Recorder>(trace, "r");
    auto& keep = a.addComponent<Recorder>(trace, "keep");
    Ref<Recorder> rr(r);
    engine.step(0.0f);
    trace.clear();
    world.destroy(r);
    engine.step(0.0f);
    // r was marked before the step and gets no update in it; its last two callbacks come after
    // keep's lateUpdate.
    EXPECT_EQ(trace, (Trace{"keep.update", "keep.lateUpdate", "r.onDisable", "r.onDestroy"}));
    EXPECT_FALSE(rr);
    EXPECT_EQ(a.getComponent<Recorder>(), &keep);
}

// First-wins singleton: a duplicate destroys its own object when it wakes.
struct Single : platform::Component {
    // Static, so it survives a test; the tests that use Single reset it first.
    static inline Single* instance = nullptr;
    static inline int startUps = 0;
    static inline int awakes = 0;
    void awake() override {
        ++awakes;
        platform::dontDestroyOnLoad(gameObject());
        // The first to wake keeps the place. A duplicate returns before touching instance.
        if (instance && instance != this) {
            platform::destroy(gameObject());
            return;
        }
        instance = this;
    }
    void onEnable() override { ++startUps; }
    void start() override { ++startUps; }
    void update() override { ++startUps; }
    void onDestroy() override {
        // A duplicate is destroyed while the first is still in use, so clearing without this check
        // would lose the real instance.
        if (instance == this) instance = nullptr;
    }
};

struct Sibling : platform::Component {
    static inline int calls = 0;
    void awake() override { ++calls; }
    void start() override { ++calls; }
};

TEST_F(CoreTest, SelfDestroyingDuplicateRunsNoStartUpWork) {
    Single::instance = nullptr;
    Single::startUps = Single::awakes = Sibling::calls = 0;
    GameObject& first = world.create("Single");
    Single& one = first.addComponent<Single>();
    engine.step(0.0f);
    const int firstStartUps = Single::startUps;  // onEnable, start, update
    EXPECT_EQ(firstStartUps, 3);

    GameObject& dup = world.create("Single");
    // awake runs inside addComponent and marks dup, so it is already doomed when Sibling is added.
    // No onEnable, start or update follows for the duplicate.
    dup.addComponent<Single>();
    dup.addComponent<Sibling>();  // added to a doomed object: never wakes
    Ref<GameObject> rdup(dup);
    steps(2);
    EXPECT_EQ(Single::awakes, 2);
    EXPECT_EQ(Single::startUps, firstStartUps + 2);  // only the first one's updates
    EXPECT_EQ(Sibling::calls, 0);
    EXPECT_FALSE(rdup);
    EXPECT_EQ(Single::instance, &one);
}

// An object built early finds one built later before that one has woken up.
struct Finder : platform::Component {
    Single* found = nullptr;
    // Starts as true, so the false expected later must have been written by awake.
    bool otherAwake = true;
    void awake() override {
        found = platform::findObjectOfType<Single>();
        otherAwake = Single::awakes > 0;
    }
};

TEST_F(CoreTest, BatchDefersAwakeSoEarlierObjectsFindLaterOnes) {
    Single::instance = nullptr;
    Single::awakes = 0;
    Finder* finder = nullptr;
    {
        // While the batch lives, awake is held back; the closing brace runs it in creation order.
        // Finder then finds a Single whose own awake has not run, as awakes is still 0. Without
        // the batch Finder would wake inside addComponent, before S exists, and find nothing.
        platform::World::Batch batch(world);
        finder = &world.create("F").addComponent<Finder>();
        world.create("S").addComponent<Single>();
        EXPECT_EQ(Single::awakes, 0);
    }
    ASSERT_NE(finder->found, nullptr);
    EXPECT_FALSE(finder->otherAwake);
    EXPECT_EQ(Single::instance, finder->found);
}

TEST_F(CoreTest, FindsActiveObjectsByNameTagAndType) {
    GameObject& a = world.create("Ball");
    a.setTag("Player");
    GameObject& b = world.create("Keeper");
    b.setTag("Player");
    b.addComponent<Recorder>(trace, "k");
    GameObject& hidden = world.create("Hidden");
    hidden.setTag("Player");
    hidden.setActive(false);
    hidden.addComponent<Sibling>();
    // Tagged like the rest, so the searches below have a template to leave out.
    world.createTemplate("Template").setTag("Player");

    EXPECT_EQ(world.find("Keeper"), &b);
    EXPECT_EQ(world.find("Hidden"), nullptr);
    EXPECT_EQ(world.find("Template"), nullptr);
    EXPECT_EQ(world.findWithTag("Player"), &a);
    EXPECT_EQ(world.findAllWithTag("Player"), (std::vector<GameObject*>{&a, &b}));
    EXPECT_EQ(world.findObjectOfType<Recorder>(), b.getComponent<Recorder>());
    EXPECT_EQ(world.findObjectOfType<Sibling>(), nullptr);
    // The argument true lets inactive objects be found too.
    EXPECT_NE(world.findObjectOfType<Sibling>(true), nullptr);
}

TEST_F(CoreTest, ComponentsFoundOnChildrenAndParents) {
    GameObject& root = world.create("Root");
    GameObject& mid = world.create("Mid", &root.transform());
    GameObject& leaf = world.create("Leaf", &mid.transform());
    auto& r = leaf.addComponent<Recorder>(trace, "leaf");
    auto& s = root.addComponent<Sibling>();
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), &r);
    EXPECT_EQ(leaf.getComponentInParent<Sibling>(), &s);
    EXPECT_EQ(r.getComponentInParent<Sibling>(), &s);
    // leaf keeps its own flag but is inactive through mid, so searches from root skip it unless
    // asked to include inactive ones.
    mid.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(true), &r);
    EXPECT_EQ(root.getComponentsInChildren<Recorder>(true).size(), 1u);
}
