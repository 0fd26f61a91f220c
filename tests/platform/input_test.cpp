/*
 * Drives InputState frame by frame. Finger events take effect at update, which sets the phase of
 * each touch and the state of the primary pointer, finger 0. A provider, when set, is polled
 * during update and feeds in events for that frame. The static Input facade reads whichever
 * InputState is current, and an Engine has one as a service that it advances before components
 * update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/input.h"
#include "platform/log.h"

using namespace platform;

namespace {

TouchPhase phaseOf(const InputState& in, int finger) {
    for (const Touch& t : in.touches()) {
        if (t.fingerId == finger) return t.phase;
    }
    ADD_FAILURE() << "finger " << finger << " not listed";
    return TouchPhase::Canceled;
}

// Replays one event list per frame.
class FrameScript : public InputProvider {
  public:
    std::vector<std::function<void(InputState&)>> frames;
    void poll(InputState& in) override {
        // Frames past the end of the list get no events.
        if (next < frames.size()) frames[next](in);
        ++next;
    }
    size_t next = 0;
};

}  // namespace

TEST(Input, TouchPhasesAndPrimaryPointerOverFrames) {
    InputState in;
    in.fingerDown(0, {100, 200});
    in.update();
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Began);
    EXPECT_TRUE(in.primaryDown());
    EXPECT_TRUE(in.primaryHeld());
    EXPECT_FALSE(in.primaryUp());

    in.update();
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Stationary);
    EXPECT_FALSE(in.primaryDown());
    EXPECT_TRUE(in.primaryHeld());

    in.fingerMove(0, {110, 230});
    in.fingerMove(0, {120, 260});  // moves within a frame add up
    in.update();
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Moved);
    // From (100, 200) to (120, 260), measured since the last update rather than the last move.
    EXPECT_EQ(in.touch(0).deltaPosition, glm::vec2(20, 60));
    EXPECT_EQ(in.primaryPosition(), glm::vec2(120, 260));

    in.fingerMove(0, {120, 260});  // no change of place
    in.update();
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Stationary);

    in.fingerUp(0, {125, 300});
    in.update();
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Ended);
    // The lift's own point counts as movement: (125, 300) - (120, 260).
    EXPECT_EQ(in.touch(0).deltaPosition, glm::vec2(5, 40));
    EXPECT_TRUE(in.primaryUp());
    EXPECT_FALSE(in.primaryHeld());

    in.update();
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.primaryUp());
    EXPECT_EQ(in.primaryPosition(), glm::vec2(125, 300));  // kept after release
}

TEST(Input, QuickTapSpansTwoFramesAndFingersAreIndependent) {
    InputState in;
    FrameScript script;
    // The first frame brings both a down and an up for finger 0. The up is held back one update,
    // so the game sees Began and then Ended instead of missing the tap.
    script.frames = {
        [](InputState& s) {
            s.fingerDown(0, {10, 10});
            s.fingerUp(0, {10, 12});  // tap within one frame
            s.fingerDown(1, {500, 500});
        },
        [](InputState& s) { s.fingerCancel(1); },
        [](InputState& s) {
            s.fingerUp(0, {0, 0});  // already up: ignored
            s.fingerDown(1, {1, 1});
            s.backKey();
        },
        [](InputState&) {},
    };
    in.setProvider(&script);

    in.update();
    EXPECT_EQ(in.touchCount(), 2);
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Began);
    EXPECT_EQ(phaseOf(in, 1), TouchPhase::Began);

    in.update();
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Ended);
    EXPECT_EQ(in.touch(0).position, glm::vec2(10, 12));
    EXPECT_EQ(phaseOf(in, 1), TouchPhase::Canceled);
    EXPECT_TRUE(in.primaryUp());

    in.update();
    // Finger 0 ended a frame ago and is gone, so finger 1 now sits at index 0: touch takes an
    // index, not a finger id.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).fingerId, 1);
    EXPECT_EQ(phaseOf(in, 1), TouchPhase::Began);
    EXPECT_FALSE(in.primaryHeld());  // only finger 0 is the primary pointer
    EXPECT_TRUE(in.backPressed());

    in.update();
    EXPECT_FALSE(in.backPressed());  // one frame only
}

TEST(Input, PointsThatAreNotNumbersNeverReachTheGame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    InputState in;
    LogCapture cap;
    // One bad coordinate is enough to drop the whole event.
    in.fingerDown(0, {nan, 10});
    in.update();
    EXPECT_EQ(in.touchCount(), 0);

    in.fingerDown(0, {100, 200});
    in.update();
    in.fingerMove(0, {inf, 200});
    in.fingerMove(0, {100, -inf});
    // Both moves have one finite coordinate, but neither is used in part, so the finger stays put.
    in.update();
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Stationary);
    EXPECT_EQ(in.primaryPosition(), glm::vec2(100, 200));

    // A lift at such a point still lifts the finger, where it was.
    in.fingerUp(0, {nan, nan});
    in.update();
    EXPECT_EQ(phaseOf(in, 0), TouchPhase::Ended);
    EXPECT_EQ(in.touch(0).position, glm::vec2(100, 200));
    EXPECT_EQ(in.touch(0).deltaPosition, glm::vec2(0, 0));
    // One bad down and two bad moves were logged as dropped; the bad lift is not among them, as it
    // still takes effect.
    EXPECT_EQ(cap.count("Input: dropped a touch down at a point that is not a number"), 1);
    EXPECT_EQ(cap.count("Input: dropped a touch move at a point that is not a number"), 2);
}

TEST(Input, FacadeFollowsTheCurrentInputAndGuardsIndexes) {
    InputState in;
    {
        ScopedInput use(in);
        in.fingerDown(0, {3, 4});
        in.update();
        EXPECT_TRUE(Input::primaryDown());
        EXPECT_EQ(Input::touchCount(), 1);
        LogCapture cap;
        // With one touch listed, index 5 logs a message and gives a touch with finger id 0 rather
        // than failing.
        EXPECT_EQ(Input::getTouch(5).fingerId, 0);
        EXPECT_TRUE(cap.contains("Input.GetTouch: index out of range"));
    }
    EXPECT_NE(&Input::current(), &in);
}

namespace {

struct PointerWatch : platform::Component {
    std::vector<std::string>* seen;
    explicit PointerWatch(std::vector<std::string>& s) : seen(&s) {}
    void update() override {
        if (Input::primaryDown()) seen->push_back("down");
        if (Input::primaryHeld()) seen->push_back("held");
        if (Input::primaryUp()) seen->push_back("up");
    }
};

}  // namespace

TEST(Input, TheEnginesInputAdvancesAtTheStartOfEachFrame) {
    Engine engine;
    ScopedEngine use(engine);
    std::vector<std::string> seen;
    engine.world().create("watch").addComponent<PointerWatch>(seen);
    InputState& in = Input::current();
    EXPECT_EQ(engine.service<InputState>(), &in);

    // Given between frames, the down is seen in the next step, where down and held are both true.
    // The second step sees up, and the third adds nothing.
    in.fingerDown(0, {540, 300});
    engine.step(0.016f);
    in.fingerUp(0, {540, 900});
    engine.step(0.016f);
    engine.step(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "held", "up"}));
    EXPECT_EQ(Input::primaryPosition(), glm::vec2(540, 900));
}
