/*
 * Checks when posted service answers run and how the application's lifecycle pauses the engine.
 * Tests post lambdas to ServiceCallbacks under a CallbackGuard, step the engine and compare trace
 * after the steps, so both the frame and the order of an answer are fixed. The AppLifecycle tests
 * listen to focus, pause and foreground changes and show which clocks go on while the application
 * is in the background or covered.
 */
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/services/callbacks.h"
#include "platform/services/lifecycle.h"
#include "service_fixture.h"

using platform::AppLifecycle;
using platform::CallbackGuard;
using platform::ServiceCallbacks;

using ServiceCallbacksTest = ServiceTest;

namespace {
// Counts updates in an int that the test owns, so the int has to stay alive for as long as the
// engine may update this component.
struct Updates : platform::Component {
    int* count;
    explicit Updates(int& c) : count(&c) {}
    void update() override { ++*count; }
};
}  // namespace

TEST_F(ServiceCallbacksTest, AnswersComeInLaterFramesInTheOrderPosted) {
    CallbackGuard guard;
    auto& queue = ServiceCallbacks::of(engine);
    // Posted first but due in the second frame; the delay of 0 below means the next frame, not at
    // once. The order of posting therefore decides only between answers due in the same frame.
    queue.afterFrames(guard, 2, [&] { trace.push_back("second frame"); });
    queue.afterFrames(guard, 0, [&] {
        trace.push_back("next frame");
        // Posted while answering: never in the same pass.
        queue.afterFrames(guard, 0, [&] { trace.push_back("posted by an answer"); });
    });
    queue.afterRealSeconds(guard, 0.5, [&] { trace.push_back("half a second"); });
    EXPECT_TRUE(trace.empty());
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"next frame"}));
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"next frame", "second frame", "posted by an answer"}));
    // With the two frames above this makes 29 frames, or about 0.483 s, just short of the half
    // second.
    frames(27);
    EXPECT_EQ(trace.size(), 3u);
    frames(1);  // 30 frames of 1/60 s
    EXPECT_EQ(trace.back(), "half a second");
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(ServiceCallbacksTest, AnswersOfAGuardThatIsGoneAreDropped) {
    auto& queue = ServiceCallbacks::of(engine);
    {
        CallbackGuard gone;
        // The guard dies at the end of this block, before the answer is due, and that alone must
        // cancel it.
        queue.afterFrames(gone, 1, [&] { trace.push_back("stale"); });
    }
    frames(2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(ServiceCallbacksTest, APausedApplicationPassesRealTimeOnly) {
    CallbackGuard guard;
    auto& queue = ServiceCallbacks::of(engine);
    auto& life = AppLifecycle::of(engine);
    life.focusChanged.add(this, [&](bool focus) { trace.push_back(focus ? "focus" : "no focus"); });
    life.pauseChanged.add(this, [&](bool paused) { trace.push_back(paused ? "paused" : "resumed"); });
    life.foregroundChanged.add(this, [&](bool fg) { trace.push_back(fg ? "foreground" : "background"); });

    frames(6);
    life.sendToBackground();
    EXPECT_TRUE(trace.empty());  // from the next frame
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"no focus", "paused", "background"}));
    EXPECT_TRUE(engine.paused());

    // Frames stepped during the pause do not count towards this wait: about 120 of them pass below
    // without an answer. It runs in the second frame after the return.
    queue.afterFrames(guard, 1, [&] { trace.push_back("waits for the pause to end"); });
    int updates = 0;
    engine.world().create("Counter").addComponent<Updates>(updates);
    const double game = gameTime();
    const auto frameCount = engine.time().frameCount;
    const double real = realTime();
    seconds(2.0);
    // Exact equality is meant, since game time must not move at all. Real time is a sum of many
    // small steps and so gets a tolerance.
    EXPECT_EQ(gameTime(), game);
    EXPECT_EQ(engine.time().frameCount, frameCount);
    EXPECT_NEAR(realTime() - real, 2.0, 1e-6);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(trace.size(), 3u);

    trace.clear();
    life.bringToForeground();
    frames(1);
    // Coming back raises the three events in the reverse order of leaving.
    EXPECT_EQ(trace, (std::vector<std::string>{"foreground", "resumed", "focus"}));
    frames(1);
    EXPECT_EQ(trace.back(), "waits for the pause to end");
    EXPECT_GT(gameTime(), game);
    // Two frames have been stepped since the return, yet one update has run.
    EXPECT_EQ(updates, 1);
}

TEST_F(ServiceCallbacksTest, ACoverKeepsTheApplicationInTheForeground) {
    auto& life = AppLifecycle::of(engine);
    life.pauseChanged.add(this, [&](bool paused) { trace.push_back(paused ? "paused" : "resumed"); });
    life.foregroundChanged.add(this, [&](bool fg) { trace.push_back(fg ? "foreground" : "background"); });
    // Two covers need two uncovers, so the engine is still paused after the first uncover. The
    // inner pair raises no event, and a cover works at once, without the frame that
    // sendToBackground needs.
    life.cover();
    life.cover();  // covers nest
    life.uncover();
    EXPECT_TRUE(engine.paused());
    life.uncover();
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(trace, (std::vector<std::string>{"paused", "resumed"}));
}
