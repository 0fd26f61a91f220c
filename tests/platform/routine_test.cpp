/*
 * Exercises coroutine routines that belong to a component: how each kind of wait resumes, and what
 * ends a routine early. The helper component offers one small routine per wait, and each appends
 * words to a shared trace, so the order of the words shows when it ran. Tests start routines, step
 * the engine and compare the trace. Some also check that the scheduler's count returns to zero,
 * which means no stopped routine is left behind.
 */
#include "core_fixture.h"

using platform::Routine;
using platform::RoutineHandle;
using platform::Time;

struct Waiter : platform::Component {
    // Must be set before a routine is started, since the routines write through it without a
    // check.
    Trace* trace = nullptr;
    Routine gameSeconds(float s) {
        co_await platform::WaitForSeconds{s};
        trace->push_back("game");
    }
    Routine realSeconds(float s) {
        co_await platform::WaitForSecondsRealtime{s};
        trace->push_back("real");
    }
    // Writes before each wait, so n waits give n frame lines and then the closing one.
    Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            trace->push_back("frame " + std::to_string(i));
            co_await platform::NextFrame{};
        }
        trace->push_back("frames done");
    }
    Routine until(bool* flag) {
        // The condition holds a copy of the pointer, so the flag itself must live as long as the
        // routine waits.
        co_await platform::WaitUntil{[flag] { return *flag; }};
        trace->push_back("until");
    }
    Routine inner() {
        trace->push_back("inner begins");
        co_await platform::NextFrame{};
        trace->push_back("inner ends");
    }
    Routine outer() {
        // Awaiting another routine runs it in place; the outer one goes on after the inner one has
        // ended.
        co_await inner();
        trace->push_back("outer continues");
    }
    Routine waitOther(RoutineHandle h) {
        co_await platform::WaitForRoutine{h};
        trace->push_back("other ended");
    }
    Routine stopsItself() {
        trace->push_back("before");
        // Stops the routine that is running: it continues up to its next wait and is not resumed
        // from there.
        stopAllRoutines();
        co_await platform::NextFrame{};
        trace->push_back("never");
    }
};

class RoutineTest : public CoreTest {
  protected:
    // Declared before the component reference, which is initialised from it.
    platform::GameObject& go = world.create("W");
    Waiter& w = go.addComponent<Waiter>();
    void SetUp() override { w.trace = &trace; }
};

TEST_F(RoutineTest, GameSecondsHeldAtTimeScaleZeroRealSecondsNot) {
    Time::setTimeScale(0.0f);
    w.startRoutine(w.gameSeconds(0.5f));
    w.startRoutine(w.realSeconds(0.5f));
    steps(10);  // 1 s of real time, no game time
    EXPECT_EQ(trace, (Trace{"real"}));
    Time::setTimeScale(1.0f);
    // Four steps bring 0.4 s of game time, still short of 0.5. The time at scale zero must not
    // have counted.
    steps(4);
    EXPECT_EQ(trace, (Trace{"real"}));
    engine.step(0.1f);  // 0.5 s of game time
    EXPECT_EQ(trace, (Trace{"real", "game"}));
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    w.startRoutine(w.frames(2));
    EXPECT_EQ(trace, (Trace{"frame 0"}));
    engine.step(0.1f);
    engine.step(0.1f);
    EXPECT_EQ(trace, (Trace{"frame 0", "frame 1", "frames done"}));
}

TEST_F(RoutineTest, WaitsForConditionsAndOtherRoutines) {
    bool flag = false;
    w.startRoutine(w.until(&flag));
    w.startRoutine(w.outer());
    RoutineHandle g = w.startRoutine(w.gameSeconds(0.25f));
    w.startRoutine(w.waitOther(g));
    engine.step(0.1f);
    // One step ends the inner wait and lets the outer routine go on in the same frame; it does not
    // cost another one.
    EXPECT_EQ(trace, (Trace{"inner begins", "inner ends", "outer continues"}));
    flag = true;
    // Steps two and three bring game time to 0.3 s, past the 0.25 s wait, and the routine waiting
    // for that one ends by then too.
    steps(2);
    EXPECT_EQ(trace,
              (Trace{"inner begins", "inner ends", "outer continues", "until", "game", "other ended"}));
}

TEST_F(RoutineTest, StopByHandleOrAll) {
    RoutineHandle a = w.startRoutine(w.gameSeconds(0.1f));
    RoutineHandle b = w.startRoutine(w.realSeconds(0.1f));
    EXPECT_TRUE(w.isRunning(a));
    w.stopRoutine(a);
    EXPECT_FALSE(w.isRunning(a));
    w.stopRoutine(a);  // already stopped: nothing
    Waiter& other = world.create("Other").addComponent<Waiter>();
    // A component can stop only its own routines, so another component's handle has no effect.
    other.stopRoutine(b);  // not its routine
    EXPECT_TRUE(w.isRunning(b));
    engine.step(0.2f);
    EXPECT_EQ(trace, (Trace{"real"}));
    w.stopRoutine(b);  // finished: nothing
    w.startRoutine(w.stopsItself());
    // Started after the self-stopping routine, so that stop does not touch it.
    w.startRoutine(w.frames(3));
    engine.step(0.1f);
    EXPECT_EQ(trace, (Trace{"real", "before", "frame 0", "frame 1"}));
    w.stopAllRoutines();
    steps(3);
    EXPECT_EQ(trace, (Trace{"real", "before", "frame 0", "frame 1"}));
    // Stopped and finished routines have all left the scheduler.
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, EndWhenObjectHiddenOrDestroyedAndCannotStartHidden) {
    platform::GameObject& child = world.create("Child", &go.transform());
    Waiter& c = child.addComponent<Waiter>();
    c.trace = &trace;
    c.startRoutine(c.gameSeconds(0.1f));
    w.startRoutine(w.outer());
    // Hiding ends the routines of the object and its child for good; showing it again does not
    // resume them, so only the line written at the start remains.
    go.setActive(false);  // hides the child too
    go.setActive(true);
    steps(3);
    EXPECT_EQ(trace, (Trace{"inner begins"}));

    platform::LogCapture cap;
    go.setActive(false);
    // The refused start gives a handle that tests false. No "frame 0" appears below, so the body
    // did not run even to its first wait.
    EXPECT_FALSE(w.startRoutine(w.frames(1)));
    EXPECT_TRUE(cap.contains("Routine not started: object 'W' is inactive"));
    EXPECT_EQ(trace, (Trace{"inner begins"}));

    go.setActive(true);
    c.startRoutine(c.gameSeconds(0.1f));
    // Destroyed while its routine is still waiting; the routine must end with it and not resume on
    // a dead component.
    world.destroy(child);
    steps(3);
    EXPECT_EQ(trace, (Trace{"inner begins"}));
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrameAfterLateUpdate) {
    struct Late : platform::Component {
        Trace* trace;
        explicit Late(Trace& t) : trace(&t) {}
        void lateUpdate() override { trace->push_back("late"); }
        Routine eof() {
            // The second wait, begun at the end of a frame, lasts until the end of the next one;
            // otherwise two "eof" would follow the first "late".
            for (int i = 0; i < 2; ++i) {
                co_await platform::WaitForEndOfFrame{};
                trace->push_back("eof");
            }
        }
    };
    auto& l = world.create("L").addComponent<Late>(trace);
    l.startRoutine(l.eof());
    steps(2);
    EXPECT_EQ(trace, (Trace{"late", "eof", "late", "eof"}));
}
