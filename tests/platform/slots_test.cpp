/*
 * Checks a store that holds one value per type, made by the first get and destroyed in reverse
 * order of making. The helper types report their destruction into trace through the shared pointer
 * traced, so teardown order can be compared as a list. The last test applies this to a whole
 * engine with objects, local values and a service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/engine_service.h"
#include "platform/slots.h"

namespace {

Trace* traced = nullptr;  // where the values below report their destruction

// Each N is a type of its own and so has its own slot. Starting count at N lets a test tell a new
// value from a changed one.
template <int N>
struct Value {
    int count = N;
    ~Value() {
        if (traced) traced->push_back("~Value" + std::to_string(N));
    }
};

// Reaches another slot while it is being made.
struct Dependent {
    int seen;
    // This get runs while Dependent itself is still being made. Value<1> is therefore finished
    // first and destroyed after Dependent.
    Dependent() : seen(platform::Engine::current().locals().get<Value<1>>().count) {}
    ~Dependent() {
        if (traced) traced->push_back("~Dependent");
    }
};

struct Watcher : platform::Component {
    void onDestroy() override { platform::Engine::current().locals().get<Value<3>>().count = 30; }
};

struct Service {
    ~Service() {
        if (traced) traced->push_back("~Service");
    }
};

class Slots : public ::testing::Test {
  protected:
    Trace trace;
    void SetUp() override { traced = &trace; }
    // trace dies with the fixture, so a destructor running later must find null here and not a
    // dangling pointer.
    void TearDown() override { traced = nullptr; }
};

}  // namespace

TEST_F(Slots, OneValuePerTypeMadeOnFirstUseAndKeptPerStore) {
    platform::SlotStore a, b;
    // find looks without making anything, while get makes the value when it is absent.
    EXPECT_EQ(a.find<Value<1>>(), nullptr);
    Value<1>& first = a.get<Value<1>>();
    first.count = 5;
    EXPECT_EQ(&a.get<Value<1>>(), &first);
    EXPECT_EQ(a.find<Value<1>>(), &first);
    EXPECT_EQ(b.get<Value<1>>().count, 1);  // another store has its own
    EXPECT_EQ(a.find<Value<2>>(), nullptr);
}

TEST_F(Slots, ClearDestroysTheLatestMadeFirstAndStartsOver) {
    platform::SlotStore store;
    store.get<Value<2>>();
    store.get<Value<1>>().count = 9;
    store.clear();
    EXPECT_EQ(trace, (Trace{"~Value1", "~Value2"}));
    EXPECT_EQ(store.find<Value<1>>(), nullptr);
    EXPECT_EQ(store.get<Value<1>>().count, 1);
}

TEST_F(Slots, EngineValuesOutliveTheObjectsAndGoBeforeTheServices) {
    {
        platform::Engine engine;
        platform::ScopedEngine use{engine};
        platform::engineService<Service>();
        EXPECT_EQ(engine.locals().get<Dependent>().seen, 1);  // made Value<1> on the way
        engine.world().create("Watcher").addComponent<Watcher>();
    }
    // The watcher's destroy callback made Value<3> during the teardown; it is destroyed too.
    EXPECT_EQ(trace, (Trace{"~Value3", "~Dependent", "~Value1", "~Service"}));
}
