/*
 * Steps animated objects through game time and checks state times, events, parameters, transitions
 * and clip overrides. An AnimatorController describes the states and may be shared, while the
 * Animator on an object holds the running state, so a test builds a controller, attaches it, then
 * plays and steps. A step is 0.125 s, which floats hold exactly, so times can be compared with
 * EXPECT_EQ. Where a warning is expected, a LogCapture is made before the call that logs it. The
 * last test covers LegacyAnimation, which plays clips by name without a controller.
 */
#include <cctype>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "models_fixture.h"
#include "platform/animator.h"
#include "platform/legacy_animation.h"

using namespace platform;

namespace {

// Each call builds a new controller, which the swap test relies on to get a different object with
// the same states. "idle" is added first and no default is named, so animators start in it.
std::shared_ptr<AnimatorController> keeperController() {
    auto c = std::make_shared<AnimatorController>("GK");
    c->addState("idle", 2.0f, true);
    c->addState("save", 1.0f);
    c->addFloat("direction", 0.5f);
    c->addInt("move");
    return c;
}

class AnimatorTest : public ModelTest {
  protected:
    // Must stay above anim: members are initialised in order of declaration, and anim is added to
    // this object.
    GameObject& keeper = make("Keeper");
    Animator& anim = keeper.addComponent<Animator>(keeperController());
};

TEST_F(AnimatorTest, PlayedStateAdvancesInGameTime) {
    EXPECT_TRUE(anim.isInState("idle"));  // the default state
    anim.play("save", 0, 0.25f);
    EXPECT_TRUE(anim.currentState().isName("save"));  // at once, before any step
    EXPECT_EQ(anim.normalizedTime(), 0.25f);
    steps(2);
    EXPECT_EQ(anim.normalizedTime(), 0.5f);
    // At half speed two steps add 0.125 s, and on the 1 s clip that takes the time from 0.5 to
    // 0.625.
    engine.setTimeScale(0.5);
    steps(2);
    EXPECT_EQ(anim.normalizedTime(), 0.625f);
    EXPECT_FALSE(anim.stateFinished());
    engine.setTimeScale(0.0);
    steps(3);
    EXPECT_EQ(anim.normalizedTime(), 0.625f);
    engine.setTimeScale(1.0);
    // Four full steps add 0.5 to 0.625. The clip does not loop, yet its time is not clamped at 1.
    steps(4);
    EXPECT_TRUE(anim.stateFinished());
    EXPECT_EQ(anim.normalizedTime(), 1.125f);  // goes on past the end, as the game's curves expect
    EXPECT_EQ(anim.currentState().length, 1.0f);
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhenAskedOrSwitching) {
    anim.play("save");
    steps(2);
    anim.play("save");  // already playing: keeps its time
    EXPECT_EQ(anim.normalizedTime(), 0.25f);
    // Giving a start time restarts the state even when it is already playing.
    anim.play("save", 0, 0.0f);
    EXPECT_EQ(anim.normalizedTime(), 0.0f);

    LogCapture log;
    // An unknown name is logged and the current state goes on.
    anim.play("dive");
    EXPECT_TRUE(log.contains("Animator.Play: state \"dive\" not found on \"Keeper\""));
    EXPECT_TRUE(anim.isInState("save"));
}

// "passed once" -> "PassedOnce": a stable test name from a case's words.
static std::string testName(const char* words) {
    std::string name;
    // Starts true so that the first letter is raised as well.
    bool upper = true;
    for (const char* c = words; *c; ++c) {
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char may hold.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            // Separators are dropped, since googletest does not take spaces or commas in a test
            // name. Several in a row, such as ", ", still raise just the next letter.
            upper = true;
        }
    }
    return name;
}

// One row of the event table. eventTime and startTime are fractions of the clip, not seconds: in a
// 0.5 s clip an event at 0.5 falls at 0.25 s.
struct EventCase {
    const char* what;
    float clipLength;
    bool loop;
    float eventTime;
    float startTime;
    int frames;  // of 0.125 s
    int expected;
};
// googletest finds this overload by argument lookup and prints the case's words in its messages
// instead of the raw bytes of the struct.
[[maybe_unused]] void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.what;
}

class AnimationEventTest : public ModelTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimationEventTest, FiresOncePerPass) {
    const EventCase& c = GetParam();
    auto ctrl = std::make_shared<AnimatorController>("C");
    ctrl->addState("idle", 100.0f, true);
    ctrl->addState("kick", c.clipLength, c.loop);
    ctrl->addEvent("kick", c.eventTime, "ShootBall");
    GameObject& go = make("Kicker");
    auto& a = go.addComponent<Animator>(ctrl);
    int fired = 0;
    // The handler is registered under an owner, here the object itself. That pointer is also the
    // key by which removeEventHandlers drops handlers.
    a.onEvent("ShootBall", &go, [&] { ++fired; });
    a.play("kick", 0, c.startTime);
    steps(c.frames);
    EXPECT_EQ(fired, c.expected) << c.what;
}

// The rows pin the edges of the span a frame covers. An event exactly on the frame's end counts:
// ten frames are 1.25 s, where the third pass of the 0.5 s clip just reaches its middle. In the
// last row one frame covers 2.5 loops of 0.05 s, and the third loop stops at 0.5, short of the
// event at 0.6, so it fires twice. A clip that does not loop fires its end event once, however
// long it is stepped.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationEventTest,
    ::testing::Values(EventCase{"passed once", 1.0f, false, 0.5f, 0.0f, 6, 1},
                      EventCase{"not yet reached", 1.0f, false, 0.5f, 0.0f, 3, 0},
                      EventCase{"at the end of a clip that stops there", 1.0f, false, 1.0f, 0.0f, 20, 1},
                      EventCase{"at the start, when played from it", 1.0f, false, 0.0f, 0.0f, 1, 1},
                      EventCase{"before a later start point", 1.0f, false, 0.1f, 0.25f, 10, 0},
                      EventCase{"each loop", 0.5f, true, 0.5f, 0.0f, 10, 3},  // 0.25 s, 0.75 s, 1.25 s
                      EventCase{"several loops in one frame", 0.05f, true, 0.6f, 0.0f, 1, 2}),
    [](const auto& info) { return testName(info.param.what); });  // 2.5 loops

// The keeper's pattern: the idle clip's end event resets the keeper, which plays idle again.
struct IdleKeeper : Component {
    int resets = 0;
    // The Animator must already be on the object when this component wakes, because the lookup's
    // result is used directly.
    void awake() override { getComponent<Animator>()->onEvent("onAnimEnd_Idle", this, &IdleKeeper::reset); }
    // Runs while the animator is still delivering the event, and restarts the very state that sent
    // it. The explicit 0.0f is needed, since play without a time would leave the running state
    // alone.
    void reset() {
        ++resets;
        getComponent<Animator>()->play("idle", 0, 0.0f);
    }
};

TEST_F(AnimatorTest, EventHandlerMayRestartTheStateItEnds) {
    auto ctrl = std::make_shared<AnimatorController>("GK");
    ctrl->addState("idle", 0.5f);
    ctrl->addEvent("idle", 1.0f, "onAnimEnd_Idle");
    // The fixture's own idle state loops and has no end event, so this test swaps in a controller
    // that has one.
    anim.setController(ctrl);
    auto& gk = keeper.addComponent<IdleKeeper>();
    steps(8);  // 1 s: two passes of the half-second idle
    // The first pass ends on step 4 and the handler starts the second, which ends on step 8.
    // Without the restart this clip, which does not loop, would send its end event once.
    EXPECT_EQ(gk.resets, 2);

    LogCapture log;
    // The second reset has started a third pass. Four more steps bring it to its end, where the
    // event finds no handler and is logged.
    anim.removeEventHandlers(&gk);
    steps(4);
    EXPECT_TRUE(log.contains("AnimationEvent \"onAnimEnd_Idle\" on \"Keeper\" has no receiver"));
}

TEST_F(AnimatorTest, ParametersHaveTypesAndControllerDefaults) {
    EXPECT_EQ(anim.getFloat("direction"), 0.5f);
    anim.setFloat("direction", 0.1f);
    anim.setInteger("move", -1);
    anim.setBool("Shoot", true);  // not declared: added as a bool
    anim.setTrigger("Clapping");
    EXPECT_EQ(anim.getFloat("direction"), 0.1f);
    EXPECT_EQ(anim.getInteger("move"), -1);
    EXPECT_TRUE(anim.getBool("Shoot"));
    // A set trigger reads as true until it is reset or a transition uses it up.
    EXPECT_TRUE(anim.getBool("Clapping"));
    anim.resetTrigger("Clapping");
    EXPECT_FALSE(anim.getBool("Clapping"));
    EXPECT_FALSE(anim.getBool("unknown"));

    LogCapture log;
    // A write of the wrong type is refused with a log line, and the integer keeps its value of -1.
    anim.setFloat("move", 2.0f);
    EXPECT_TRUE(log.contains("Animator: parameter \"move\" is a int, not a float"));
    EXPECT_EQ(anim.getInteger("move"), -1);
}

TEST_F(AnimatorTest, ControllerSwapResetsStateAndParameters) {
    anim.play("save");
    anim.setInteger("move", 1);
    auto same = anim.controller();
    anim.setController(same);  // the same one: nothing changes
    EXPECT_TRUE(anim.isInState("save"));
    EXPECT_EQ(anim.getInteger("move"), 1);

    auto harder = keeperController();
    // Changed before the controller is attached, so the animator starts in "save" instead of
    // "idle".
    harder->layer(0).defaultState = "save";
    anim.setController(harder);
    EXPECT_TRUE(anim.isInState("save"));
    EXPECT_EQ(anim.normalizedTime(), 0.0f);
    EXPECT_EQ(anim.getInteger("move"), 0);

    // Hiding the model resets it on show, as the engine's animators do, unless kept.
    anim.play("idle");
    anim.setInteger("move", 1);
    keeper.setActive(false);
    keeper.setActive(true);
    EXPECT_TRUE(anim.isInState("save"));
    EXPECT_EQ(anim.getInteger("move"), 0);
    // With this set, hiding and showing leaves the state alone. Otherwise the animator would
    // return to the default "save".
    anim.setKeepStateOnDisable(true);
    anim.play("idle");
    keeper.setActive(false);
    keeper.setActive(true);
    EXPECT_TRUE(anim.isInState("idle"));
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndConsumeTriggers) {
    auto crowd = std::make_shared<AnimatorController>("Crowd");
    crowd->addState("Idle", 1.0f, true);
    crowd->addState("Clap", 0.5f);
    crowd->addState("Kick", 1.0f);
    crowd->addTrigger("Clapping");
    crowd->addBool("Shoot");
    crowd->addTransition("Idle", "Clap").when("Clapping");
    crowd->addTransition("Clap", "Idle").exitAt(1.0f);
    // An empty source name means the transition can be taken from any state.
    crowd->addTransition("", "Kick").when("Shoot");
    anim.setController(crowd);

    anim.setTrigger("Clapping");
    steps(1);
    EXPECT_TRUE(anim.isInState("Clap"));
    // Taking the transition cleared the trigger, so Idle does not go straight back to Clap once
    // the clap ends.
    EXPECT_FALSE(anim.getBool("Clapping"));
    steps(4);  // half a second: the clap ends
    EXPECT_TRUE(anim.isInState("Idle"));
    anim.setBool("Shoot", true);
    steps(1);
    EXPECT_TRUE(anim.isInState("Kick"));
    steps(1);  // any-state transitions do not restart their own target
    // Shoot is still true here, so a transition that re-entered its own target would have left the
    // time at 0.
    EXPECT_EQ(anim.normalizedTime(), 0.125f);
}

TEST_F(AnimatorTest, OverrideControllerReplacesClipsByName) {
    auto base = std::make_shared<AnimatorController>("Player1");
    base->addState("Idle_WithFootball", 1.0f, true);
    base->addState("Celebration", std::make_shared<AnimationClip>("Celebrate", 2.0f));
    auto celebration = std::make_shared<OverrideController>("CelebrationAnimator", base);
    auto dance = std::make_shared<AnimationClip>("Dance", 4.0f);
    dance->addEvent(0.5f, "Cheer");
    // The key is the name of the clip, "Celebrate", and not that of the state, "Celebration".
    celebration->setOverride("Celebrate", dance);
    anim.setController(celebration);
    int cheers = 0;
    anim.onEvent("Cheer", &keeper, [&] { ++cheers; });

    anim.play("Celebration", 0, 0.0f);
    EXPECT_EQ(anim.currentState().length, 4.0f);
    EXPECT_EQ(anim.currentClip()->name(), "Dance");
    // Sixteen steps are 2 s, half of the 4 s dance, which is where its event sits. The replacement
    // clip brings its own length and events.
    steps(16);
    EXPECT_EQ(anim.normalizedTime(), 0.5f);
    EXPECT_EQ(cheers, 1);

    // An override over an override keeps the inner replacements it does not replace itself.
    auto outer = std::make_shared<OverrideController>("OrginalAnimator", celebration);
    // The outer controller has no replacement of its own yet, so the lookup falls through to the
    // inner one and finds Dance.
    EXPECT_EQ(outer->clipFor(*base->layers()[0].state("Celebration"))->name(), "Dance");
    outer->setOverride("Celebrate", std::make_shared<AnimationClip>("Bow", 1.0f));
    EXPECT_EQ(outer->clipFor(*base->layers()[0].state("Celebration"))->name(), "Bow");
}

TEST_F(AnimatorTest, CopiesKeepStateButNotHandlers) {
    static_assert(std::is_copy_constructible_v<Animator> && std::is_copy_constructible_v<LegacyAnimation>);
    int calls = 0;
    anim.onEvent("x", &keeper, [&] { ++calls; });
    anim.play("save", 0, 0.5f);
    GameObject& copy = world.instantiate(keeper);
    auto* a = copy.getComponent<Animator>();
    // Ends the test before a null pointer could be used below.
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isInState("save"));
    // The handler was registered on the original only, so an event on the copy would not call back
    // into it.
    EXPECT_FALSE(a->hasEventHandler("x"));
    EXPECT_TRUE(anim.hasEventHandler("x"));
}

TEST_F(ModelTest, LegacyClipsPlayByNameAndStopAtTheirEnd) {
    GameObject& panel = make("KickPanel");
    auto& a = panel.addComponent<LegacyAnimation>();
    a.addClip(std::make_shared<AnimationClip>("KickRemainingUIpanel", 0.5f));
    a.addClip(std::make_shared<AnimationClip>("KickRemainingUIpanelDeduction", 0.25f));
    EXPECT_EQ(a.clipLength("KickRemainingUIpanelDeduction"), 0.25f);
    EXPECT_TRUE(a.play("KickRemainingUIpanelDeduction"));
    EXPECT_TRUE(a.isPlaying("KickRemainingUIpanelDeduction"));
    EXPECT_FALSE(a.isPlaying("KickRemainingUIpanel"));
    // One step is half of the 0.25 s clip, and the second reaches its end.
    steps(1);
    EXPECT_TRUE(a.isPlaying());
    steps(1);
    EXPECT_FALSE(a.isPlaying());

    LogCapture log;
    EXPECT_FALSE(a.play("Missing"));
    EXPECT_TRUE(log.contains("Animation: clip \"Missing\" not found on \"KickPanel\""));
}

}  // namespace
