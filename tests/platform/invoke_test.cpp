/*
 * Checks calls delayed in game time: one-shot, repeating, cancelled by name, and delayed
 * destruction. A component keeps its pending calls under a name, and a step runs those that have
 * come due. The counts fit steps of 0.1 s.
 */
#include "core_fixture.h"

struct Caller : platform::Component {
    Trace* trace = nullptr;
    void DelayShow() { trace->push_back("DelayShow"); }
    void Tick() { trace->push_back("Tick"); }
};

class InvokeTest : public CoreTest {
  protected:
    platform::GameObject& go = world.create("C");
    Caller& c = go.addComponent<Caller>();
    void SetUp() override { c.trace = &trace; }
};

TEST_F(InvokeTest, RunsOnceAfterGameTimeAndCancelsByName) {
    c.invoke("DelayShow", 0.3f, &Caller::DelayShow);
    c.invoke("Other", 0.3f, [this] { trace.push_back("Other"); });
    EXPECT_TRUE(c.isInvoking("DelayShow"));
    c.cancelInvoke("DelayShow");
    EXPECT_FALSE(c.isInvoking("DelayShow"));
    EXPECT_TRUE(c.isInvoking());
    steps(2);
    EXPECT_TRUE(trace.empty());
    // 0.2 of the 0.3 s has passed; at scale 0 the remaining 0.1 does not shrink however many
    // frames run.
    platform::Time::setTimeScale(0.0f);
    steps(5);  // held while game time stands still
    EXPECT_TRUE(trace.empty());
    platform::Time::setTimeScale(1.0f);
    engine.step(0.1f);
    EXPECT_EQ(trace, (Trace{"Other"}));
    EXPECT_FALSE(c.isInvoking());
}

TEST_F(InvokeTest, RepeatingGoesOnWhileHiddenAndStopsWithDestroy) {
    c.invokeRepeating("Tick", 0.1f, 0.2f, &Caller::Tick);
    go.setActive(false);
    steps(5);  // due at 0.1, 0.3, 0.5
    EXPECT_EQ(trace.size(), 3u);
    engine.step(0.2f);  // next due at 0.7
    EXPECT_EQ(trace.size(), 4u);
    c.invoke("DelayShow", 0.05f, &Caller::DelayShow);
    // Both the repeating Tick and the new DelayShow are pending here and die with the object.
    platform::destroy(go);
    steps(3);
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(InvokeTest, CallScheduledDuringAPassWaitsForTheNextOne) {
    c.invoke("First", 0.0f, [this] {
        trace.push_back("First");
        // Due at once, yet it waits for the next step; otherwise a call that reschedules itself
        // with no delay could keep one pass going for good.
        c.invoke("Second", 0.0f, [this] { trace.push_back("Second"); });
    });
    engine.step(0.1f);
    EXPECT_EQ(trace, (Trace{"First"}));
    engine.step(0.1f);
    EXPECT_EQ(trace, (Trace{"First", "Second"}));
}

TEST_F(InvokeTest, DelayedDestroyOfAnObject) {
    platform::GameObject& temp = world.create("Temp");
    platform::Ref<platform::GameObject> r(temp);
    platform::destroy(temp, 0.25f);
    // 0.2 s is short of 0.25; the next step reaches 0.3.
    steps(2);
    EXPECT_TRUE(r);
    engine.step(0.1f);
    EXPECT_FALSE(r);
}
