/*
 * Checks how engine.step turns real time into game time, fixed steps and ordered phases. Real time
 * is multiplied by the time scale, capped, and fed to an accumulator that pays out fixed steps of
 * 0.008 s. Components and systems write to the shared trace as they are called, which makes a
 * frame's order visible. The last test covers finding services by type.
 */
#include "core_fixture.h"

using platform::Time;

struct FixedCounter : platform::Component {
    int fixed = 0;
    float fixedDt = 0.0f;
    void fixedUpdate() override {
        ++fixed;
        fixedDt = Time::deltaTime();
    }
};

TEST_F(CoreTest, FixedStepsFollowGameTime) {
    auto& c = world.create("C").addComponent<FixedCounter>();
    struct Case {
        float scale, realDt;
        int fixedSteps;
        float gameDt;
    };
    // 0.2 s is the longest frame; at scale 0 nothing moves; the accumulator carries remainders.
    const Case cases[] = {{1.0f, 0.016f, 2, 0.016f}, {1.0f, 1.0f, 25, 0.2f}, {0.0f, 0.1f, 0, 0.0f},
                          {0.1f, 0.1f, 1, 0.01f},    {0.1f, 0.1f, 1, 0.01f}, {3.0f, 0.1f, 25, 0.2f}};
    // Each row starts with the remainder of the row before. Rows 4 and 5 add 0.1 * 0.1 = 0.01
    // apiece: one step leaves 0.002, then 0.012 gives one step and leaves 0.004. Row 6 wants 3 *
    // 0.1 = 0.3, is capped at 0.2, and 0.204 holds 25 steps.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << k.scale << " dt " << k.realDt);
        Time::setTimeScale(k.scale);
        const int before = c.fixed;
        engine.step(k.realDt);
        EXPECT_EQ(c.fixed - before, k.fixedSteps);
        EXPECT_NEAR(Time::deltaTime(), k.gameDt, 1e-6f);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), k.realDt);
    }
    // Inside fixedUpdate deltaTime is the fixed step, not the frame's 0.2.
    EXPECT_FLOAT_EQ(c.fixedDt, 0.008f);
}

TEST_F(CoreTest, TimeFacadeTracksGameAndRealTime) {
    engine.step(0.1f);
    Time::setTimeScale(0.0f);
    engine.step(0.5f);
    Time::setTimeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // The half second at scale 0 adds to real time and the frame count but not to game time.
    EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.6f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 2);
}

// One frame's phases, in their order.
struct Phases : platform::Component {
    Trace* trace;
    explicit Phases(Trace& t) : trace(&t) {}
    void start() override {
        startRoutine(routine());
        invoke("call", 0.005f, [this] { trace->push_back("delayed call"); });
        platform::Tweens::value(&gameObject(), 0, 1, 1, [this](float) { trace->push_back("tween"); });
    }
    platform::Routine routine() {
        co_await platform::NextFrame{};
        trace->push_back("routine");
        co_await platform::WaitForEndOfFrame{};
        trace->push_back("end of frame");
        // Asked for after the end-of-frame wait, yet carried out in the same frame, before the
        // systems' endFrame.
        platform::destroy(gameObject());
    }
    void fixedUpdate() override { trace->push_back("fixedUpdate"); }
    void update() override { trace->push_back("update"); }
    void lateUpdate() override { trace->push_back("lateUpdate"); }
    void onDestroy() override { trace->push_back("destroy"); }
};

struct PhaseSystem : platform::System {
    Trace* trace;
    explicit PhaseSystem(Trace& t) : trace(&t) {}
    void beginFrame() override { trace->push_back("begin"); }
    void fixedStep(float) override { trace->push_back("contacts"); }
    void endFrame() override { trace->push_back("end"); }
};

TEST_F(CoreTest, FrameRunsItsPhasesInOrder) {
    world.create("P").addComponent<Phases>(trace);
    engine.emplaceService<PhaseSystem>(trace);
    // Gets start and the routine's run up to its first co_await out of the way. A step of 0.008
    // holds one fixed step.
    engine.step(0.008f);
    trace.clear();
    engine.step(0.008f);
    EXPECT_EQ(trace, (Trace{"begin", "fixedUpdate", "contacts", "update", "routine", "delayed call", "tween",
                            "lateUpdate", "end of frame", "destroy", "end"}));
}

struct Counter {
    int n = 0;
};
struct CountingSystem : platform::System {
    Counter* beginFrames;
    explicit CountingSystem(Counter& c) : beginFrames(&c) {}
    void beginFrame() override { ++beginFrames->n; }
};

TEST_F(CoreTest, ServicesAreFoundByTypeAndDrivenWhenSystems) {
    Counter c;
    auto& s = engine.emplaceService<CountingSystem>(c);
    // Counter is no System, so it can be found but gets no frame calls.
    engine.emplaceService<Counter>();
    EXPECT_EQ(engine.service<CountingSystem>(), &s);
    EXPECT_NE(engine.service<Counter>(), nullptr);
    EXPECT_EQ(engine.service<FixedCounter>(), nullptr);
    steps(3);
    EXPECT_EQ(c.n, 3);
}
