/*
 * Checks copying of object trees, from templates and from live objects. SetUp fills a template
 * with a tag, layer, position, child and a Holder; instantiate then clones the tree, component
 * data included, and redirects the references that remapReferences hands over. The Holder's awake
 * writes to the trace, which shows whether and when a copy wakes.
 */
#include "core_fixture.h"

using platform::GameObject;
using platform::Ref;

struct Holder : platform::Component {
    int power = 1;
    std::vector<int> table;
    Ref<GameObject> child;    // inside the tree: follows the copy
    Ref<GameObject> outside;  // outside it: kept
    Trace* trace = nullptr;
    void awake() override {
        if (trace) trace->push_back("awake " + gameObject().name());
    }
    // The copied child still refers to the source's Shadow; this exchanges it for the copy's own.
    // outside is not handed to the map and keeps its target.
    void remapReferences(const platform::CloneMap& map) override { map.remap(child); }
};

class InstantiateTest : public CoreTest {
  protected:
    // Members are initialised in declaration order, so tmpl has to come before the child and the
    // Holder that are made on it.
    GameObject& tmpl = world.createTemplate("Kicker");
    GameObject& tmplChild = world.create("Shadow", &tmpl.transform());
    GameObject& elsewhere = world.create("Goal");
    Holder& h = tmpl.addComponent<Holder>();
    void SetUp() override {
        tmpl.setTag("Player");
        tmpl.setLayer(8);
        tmpl.transform().setLocalPosition({1, 2, 3});
        tmplChild.transform().setLocalPosition({0, 1, 0});
        h.power = 7;
        h.table = {1, 2, 3};
        h.child = tmplChild;
        h.outside = elsewhere;
        h.trace = &trace;
    }
};

TEST_F(InstantiateTest, TemplateNeverWakesAndCopiesAreNamedAndDeep) {
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(tmplChild.activeInHierarchy());
    GameObject& copy = world.instantiate(tmpl);
    EXPECT_EQ(copy.name(), "Kicker(Clone)");
    EXPECT_EQ(copy.tag(), "Player");
    EXPECT_EQ(copy.layer(), 8);
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_TRUE(copy.activeInHierarchy());
    ASSERT_EQ(copy.transform().childCount(), 1u);
    GameObject& shadow = copy.transform().child(0)->gameObject();
    EXPECT_EQ(shadow.name(), "Shadow");  // only the root is renamed
    // The child keeps its local offset: (1, 2, 3) + (0, 1, 0).
    EXPECT_EQ(shadow.transform().position(), glm::vec3(1, 3, 3));

    Holder* hc = copy.getComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_NE(hc, &h);
    EXPECT_EQ(hc->power, 7);
    EXPECT_EQ(hc->table, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hc->child.get(), &shadow);
    EXPECT_EQ(hc->outside.get(), &elsewhere);
    // The trace pointer was set on the template and copied along, which is how the copy's Holder
    // can record its awake.
    EXPECT_EQ(trace, (Trace{"awake Kicker(Clone)"}));

    hc->table.push_back(4);  // the copy owns its data
    EXPECT_EQ(h.table.size(), 3u);
    EXPECT_EQ(world.find("Kicker(Clone)"), &copy);
    EXPECT_EQ(world.find("Kicker"), nullptr);
}

TEST_F(InstantiateTest, CopiesALiveObjectWithItsCurrentState) {
    GameObject& first = world.instantiate(tmpl);
    // Differs from the template's 7, so finding 9 in the second copy shows that it came from
    // first.
    first.getComponent<Holder>()->power = 9;
    first.transform().child(0)->gameObject().setActive(false);
    GameObject& second = world.instantiate(first);
    EXPECT_EQ(second.name(), "Kicker(Clone)(Clone)");
    EXPECT_EQ(second.getComponent<Holder>()->power, 9);
    EXPECT_FALSE(second.transform().child(0)->gameObject().activeSelf());
    EXPECT_EQ(second.getComponent<Holder>()->child.get(), &second.transform().child(0)->gameObject());
}

TEST_F(InstantiateTest, PlacementUnderAParent) {
    GameObject& parent = world.create("Parent");
    parent.transform().setPosition({10, 0, 0});
    GameObject& local = world.instantiate(tmpl, &parent.transform());
    // Without a given place the local position is kept, so the world position is (10, 0, 0) + (1,
    // 2, 3).
    EXPECT_EQ(local.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(local.transform().position(), glm::vec3(11, 2, 3));
    // A given position is in world space: the parent's 10 on x does not shift it.
    GameObject& placed =
        world.instantiate(tmpl, glm::vec3(0, 0, -20), glm::quat(1, 0, 0, 0), &parent.transform());
    EXPECT_EQ(placed.transform().position(), glm::vec3(0, 0, -20));
    GameObject& hiddenParent = world.create("Hidden");
    hiddenParent.setActive(false);
    trace.clear();
    world.instantiate(tmpl, &hiddenParent.transform());
    EXPECT_TRUE(trace.empty());  // wakes when its parent is shown
    hiddenParent.setActive(true);
    EXPECT_EQ(trace, (Trace{"awake Kicker(Clone)"}));
}

TEST_F(InstantiateTest, ComponentFormReturnsTheCopysComponent) {
    // Copies the whole object that h sits on, not just the component.
    Holder& copy = platform::instantiate(h);
    EXPECT_NE(&copy, &h);
    EXPECT_EQ(copy.gameObject().name(), "Kicker(Clone)");
    EXPECT_EQ(copy.power, 7);
}
