/*
 * Exercises the platform event: handlers are stored under an owner pointer, run in the order they
 * were added, and go away by owner and method or by owner alone. Two tests subscribe to the static
 * event in Shooter, the other two use a local one. Handlers append text to the fixture's trace, so
 * one comparison checks both which of them ran and in what order.
 */
#include "core_fixture.h"

#include <stdexcept>
#include <string_view>
#include <vector>

enum class Area { Normal, Top };

struct Shooter {
    static inline platform::Event<bool, Area> EventFinishShoot;
};

struct Listener {
    Trace* trace;
    std::string id;
    void onShoot(bool goal, Area a) {
        trace->push_back(id + (goal ? " goal " : " miss ") + std::to_string(int(a)));
    }
    void other(bool, Area) { trace->push_back(id + " other"); }
};

class EventTest : public ::testing::Test {
  protected:
    Trace trace;
    Listener a{&trace, "a"}, b{&trace, "b"};
    // The event is static and outlives the fixture. Without this, handlers of a and b would stay
    // behind with pointers to dead members.
    void TearDown() override { Shooter::EventFinishShoot.clear(); }
};

TEST_F(EventTest, HandlersRunInOrderAndOwnersRemoveExactlyTheirOwn) {
    auto& ev = Shooter::EventFinishShoot;
    EXPECT_FALSE(ev.hasSubscribers());
    ev.add(&a, &Listener::onShoot);
    ev.add(&b, &Listener::onShoot);
    ev.add(&a, &Listener::other);
    ev.raise(true, Area::Top);
    EXPECT_EQ(trace, (Trace{"a goal 1", "b goal 1", "a other"}));

    trace.clear();
    ev.remove(&a, &Listener::onShoot);
    ev.remove(&a, &Listener::onShoot);  // absent now: harmless
    ev.remove(&b, &Listener::other);    // never added
    ev.raise(false, Area::Normal);
    EXPECT_EQ(trace, (Trace{"b miss 0", "a other"}));
    // Three were added and one of the three removals matched, leaving b's onShoot and a's other.
    EXPECT_EQ(ev.subscriberCount(), 2u);
}

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNextRaise) {
    platform::Event<> ev;
    int owner = 0;
    ev.add(&owner, [&] {
        trace.push_back("first");
        ev.remove(&b);  // later in this raise: still called this time
        ev.add(&a, [&] { trace.push_back("added"); });
    });
    ev.add(&b, [&] { trace.push_back("second"); });
    ev.raise();
    EXPECT_EQ(trace, (Trace{"first", "second"}));
    trace.clear();
    // Without this the first handler would run again and add another handler for a.
    ev.remove(&owner);
    ev.raise();
    EXPECT_EQ(trace, (Trace{"added"}));
}

TEST_F(EventTest, HandlerOfADestroyedComponentIsDropped) {
    platform::Engine engine;
    platform::ScopedEngine use(engine);
    struct Sub : platform::Component {
        Trace* trace = nullptr;
        void onShoot(bool, Area) { trace->push_back("sub"); }
    };
    auto& go = engine.world().create("S");
    auto& s = go.addComponent<Sub>();
    s.trace = &trace;
    Shooter::EventFinishShoot.add(&s, &Sub::onShoot);
    platform::destroy(go);  // forgot to unsubscribe
    // destroy is deferred, so a frame has to pass before the component is really gone and s
    // dangles.
    engine.step(0.0f);
    Shooter::EventFinishShoot.raise(true, Area::Normal);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(Shooter::EventFinishShoot.hasSubscribers());
}

TEST_F(EventTest, AGuardedRaiseReportsAFailingHandlerAndRunsTheRest) {
    platform::Event<int> ev;
    int owner = 0;
    ev.add(&owner, [&](int) { throw std::runtime_error("broken"); });
    ev.add(&a, [&](int v) { trace.push_back("after " + std::to_string(v)); });
    ev.add(&b, [&](int) { throw 7; });
    std::vector<std::string> failures;
    ev.raiseGuarded([&](std::string_view what) { failures.emplace_back(what); }, 3);
    EXPECT_EQ(trace, (Trace{"after 3"}));
    // A standard exception is reported by its what() text; the thrown int has none and gets a
    // fixed text.
    EXPECT_EQ(failures, (std::vector<std::string>{"broken", "an unknown failure"}));
    // The event is left as usable as before.
    ev.remove(&owner);
    ev.remove(&b);
    ev.raise(4);
    EXPECT_EQ(trace, (Trace{"after 3", "after 4"}));
}
