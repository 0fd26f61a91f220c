// The snapping carousel and the character turntable.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <cmath>

#include "menus/spinLogic.h"
#include "menus/swipe.h"
#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/transform.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/world.h"

namespace {

class Carousel : public GameTest {
  protected:
    swipe* list = nullptr;
    platform::ui::Scrollbar* bar = nullptr;

    // Must run before a test touches list or bar, as both are null until then. Entries become
    // children of Content in order, so child i and buttons[i] are the same entry. The closing step
    // passes the first frame with content, buttons and scrollbar all linked.
    void build(int entries, float swipVal) {
        platform::GameObject& canvas = platform::ui::makeCanvas(engine.world(), "Canvas");
        platform::GameObject& content = platform::ui::makeElement(canvas, "Content", {});
        list = &canvas.addComponent<swipe>();
        list->content = &content;
        list->swipVal = swipVal;
        for (int i = 0; i < entries; ++i) {
            auto b = platform::ui::makeButton(content, "Entry." + std::to_string(i), {}, "");
            // Starts below the 1.0 that the one-entry test expects, so reaching it shows that the
            // carousel did the enlarging.
            b.object.transform().setLocalScale(glm::vec3(0.9f));
            list->buttons.emplace_back(&b.button);
        }
        bar = &canvas.addComponent<platform::ui::Scrollbar>();
        list->scrollbar = bar;
        step();
    }
};

struct WindowCase {
    const char* name;
    float position;
    int centred;  // -1: on a border, no entry
};

class CarouselWindows : public Carousel, public ::testing::WithParamInterface<WindowCase> {};

// Three entries at 0, 0.5 and 1: with swipVal 2 the snapping windows just touch at 0.25 and 0.75.
TEST_P(CarouselWindows, APositionBelongsToTheEntryWhoseWindowHoldsItStrictly) {
    build(3, 2.0f);
    // Both the carousel's stored position and the bar get the value, so neither still holds what
    // build left there.
    list->scroll_pos = GetParam().position;
    bar->setValue(GetParam().position);
    step();
    EXPECT_EQ(list->centredEntry(), GetParam().centred);
    if (GetParam().centred < 0) {
        EXPECT_FLOAT_EQ(bar->value(), GetParam().position);  // a border snaps nowhere
        for (const auto& b : list->buttons)
            EXPECT_FALSE(b->interactable());
    } else {
        const float target = 0.5f * static_cast<float>(GetParam().centred);
        // One step only begins the glide, so arrival is not asked for. From 0.4 the bar may end no
        // farther from 0.5 than the 0.1 it started with, give or take 1e-6 for rounding.
        EXPECT_LT(std::abs(bar->value() - target), std::abs(GetParam().position - target) + 1e-6f);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list->buttons[static_cast<std::size_t>(i)]->interactable(), i == GetParam().centred);
    }
}

// 0.4 is 0.1 away from entry 1 at 0.5, inside its half-width of 0.25. 0.25 is exactly that far
// from both entry 0 and entry 1, so the strict comparison gives it to neither.
INSTANTIATE_TEST_SUITE_P(Windows, CarouselWindows,
                         ::testing::Values(WindowCase{"Start", 0.1f, 0}, WindowCase{"FirstBorder", 0.25f, -1},
                                           WindowCase{"Middle", 0.4f, 1},
                                           WindowCase{"SecondBorder", 0.75f, -1}, WindowCase{"End", 0.9f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Carousel, ReleasedBetweenEntriesItSettlesOnTheNearestAndEnlargesIt) {
    build(3, 2.0f);
    list->scroll_pos = 0.6f;
    bar->setValue(0.6f);
    // 0.6 is 0.1 from entry 1 and 0.4 from entry 2, so entry 1 wins. The sizes ease along with the
    // bar, hence the long run and the tolerance.
    step(240);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    auto& content = list->content->transform();
    EXPECT_NEAR(content.child(1)->localScale().x, list->maxSize, 1e-3f);
    EXPECT_NEAR(content.child(0)->localScale().x, list->minSize, 1e-3f);
}

TEST_F(Carousel, ATappedEntryGlidesIntoTheCentre) {
    build(3, 2.0f);
    // Lets the carousel settle first, so the later movement comes from the tap alone.
    step(120);
    list->WhichBtnClicked(*list->buttons[2]);
    EXPECT_EQ(list->btnNumber, 2);
    step(240);
    EXPECT_EQ(list->centredEntry(), 2);
    // The glide flag has to drop once the entry has arrived.
    EXPECT_FALSE(list->runIt);
}

// One entry has no distance between entries: it stays at the start, enlarged and enabled.
TEST_F(Carousel, OneEntryHoldsAtTheStartEnlargedAndEnabled) {
    build(1, 2.0f);
    // Spacing entries by 1 / (count - 1) would divide by zero here. The bar must come back from
    // 0.7 to exactly 0, and the finite check catches a NaN that has reached the scale.
    bar->setValue(0.7f);
    step(240);
    EXPECT_EQ(bar->value(), 0.0f);
    EXPECT_TRUE(std::isfinite(list->content->transform().child(0)->localScale().x));
    EXPECT_NEAR(list->content->transform().child(0)->localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(list->buttons[0]->interactable());
}

class Turntable : public GameTest {
  protected:
    platform::Rigidbody* body = nullptr;
    void SetUp() override {
        platform::GameObject& kicker = engine.world().create("Kicker");
        kicker.addComponent<platform::SphereCollider>();
        body = &kicker.addComponent<platform::Rigidbody>();
        body->setUseGravity(false);
        // Without gravity or drag nothing but the script changes the turning speed, which is what
        // makes the exact comparison of two readings valid. Starting from 0 also shows that the
        // drag of 1 read at the end was set by the release.
        body->setAngularDrag(0.0f);
        kicker.addComponent<spinLogic>().zoomSpeed = 0.05f;
        step();
    }
    float spin() const { return body->angularVelocity().y; }
};

TEST_F(Turntable, ADragSpinsTheCharacterByItsDistanceAndAStillFingerAddsNothing) {
    auto& input = platform::Input::current();
    input.fingerDown(0, {600, 500});
    // The press gets a frame of its own, so the move that follows is measured from 600.
    step();
    input.fingerMove(0, {500, 500});  // leftward
    step(2);
    const float afterMove = spin();
    EXPECT_GT(afterMove, 0.0f);
    step(10);  // the finger stays down without moving
    // Ten more frames at 500 leave the speed as it was: the drag distance is counted once, not
    // again on each frame the finger is held.
    EXPECT_FLOAT_EQ(spin(), afterMove);
    input.fingerMove(0, {700, 500});  // now right of the start
    step(2);
    // Only a lower speed is required; the character need not have started turning the other way.
    EXPECT_LT(spin(), afterMove);
    input.fingerUp(0, {700, 500});
    step();
    EXPECT_EQ(body->angularDrag(), 1.0f);
}

}  // namespace
