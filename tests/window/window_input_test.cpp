// The window's side of input, without a display: where pointer positions land on the game's screen and
// what a click on the interface reaches.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/window/viewport.h"
#include "platform/window/window_input.h"

using namespace platform;
using namespace platform::window;

namespace {

const ScreenSize kScreen{1080, 1920};

TEST(Viewport, ThePictureKeepsTheScreensShapeCentredInTheWindow) {
    struct Case {
        glm::ivec2 drawable;
        Viewport expected;
    };
    const std::vector<Case> cases = {
        {{540, 960}, {0, 0, 540, 960}},
        {{1080, 1920}, {0, 0, 1080, 1920}},
        {{1000, 960}, {230, 0, 540, 960}},  // wider: bars left and right
        {{540, 1200}, {0, 120, 540, 960}},  // taller: bars above and below
    };
    for (const auto& c : cases) {
        const Viewport v = Viewport::fit(c.drawable, kScreen);
        EXPECT_EQ(std::vector<int>({v.x, v.y, v.width, v.height}),
                  std::vector<int>({c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.drawable.x << "x" << c.drawable.y;
    }
}

TEST(Viewport, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    struct Case {
        glm::ivec2 window, drawable;
        glm::vec2 point, screen;
    };
    const std::vector<Case> cases = {
        {{540, 960}, {540, 960}, {0, 0}, {0, 1920}},         // top-left corner
        {{540, 960}, {540, 960}, {270, 480}, {540, 960}},    // centre
        {{540, 960}, {540, 960}, {135, 720}, {270, 480}},    // lower left quarter
        {{540, 960}, {1080, 1920}, {135, 720}, {270, 480}},  // a window with twice the pixels
        {{1000, 960}, {1000, 960}, {230 + 135, 720}, {270, 480}},
        {{1000, 960}, {1000, 960}, {10, 480}, {0, 960}},  // on a bar: kept on the screen
    };
    for (const auto& c : cases) {
        const Viewport v = Viewport::fit(c.drawable, kScreen);
        const glm::vec2 s = v.toScreen(c.point, c.window, c.drawable, kScreen);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.point.x << "," << c.point.y;
        if (c.window == c.drawable && s.x > 0.0f) {
            const glm::vec2 back = v.toPicture(s, c.drawable, kScreen);
            EXPECT_NEAR(back.x, c.point.x, 1e-3f);
            EXPECT_NEAR(back.y, c.point.y, 1e-3f);
        }
    }
}

class WindowInputTest : public ::testing::Test {
  protected:
    Engine engine;
    ScopedEngine use{engine};
    InputState input;
    WindowInput window;
    int clicks = 0;

    void SetUp() override {
        GameObject& canvas = ui::makeCanvas(engine.world(), "Hud");
        // 200 x 100 at the screen's centre: window points (220..320, 455..505) at half size.
        auto play = ui::makeButton(canvas, "Play", {{0.5f, 0.5f}, {0, 0}, {200, 100}}, "Play");
        play.button.onClick.addListener([this] { ++clicks; });
        engine.step(1.0f / 60.0f);
        window.setView(Viewport::fit({540, 960}, kScreen), {540, 960}, {540, 960}, kScreen);
        input.setProvider(&window);
    }
    void event(WindowEvent::Kind kind, glm::vec2 at = {}) { window.handle({kind, at}); }
};

TEST_F(WindowInputTest, TheLeftButtonIsFingerZeroInScreenPixels) {
    using K = WindowEvent::Kind;
    event(K::PointerDown, {135, 720});
    input.update();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.primaryDown());
    EXPECT_EQ(input.primaryPosition(), glm::vec2(270, 480));
    event(K::PointerMove, {135, 620});
    input.update();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).deltaPosition, glm::vec2(0, 200));  // up the screen is +y
    event(K::PointerUp, {135, 620});
    input.update();
    EXPECT_TRUE(input.primaryUp());

    event(K::Back);
    input.update();
    EXPECT_TRUE(input.backPressed());

    event(K::PointerDown, {100, 100});
    input.update();
    event(K::FocusLost);
    input.update();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowInputTest, AClickPressesTheButtonItStartedAndEndedOn) {
    using K = WindowEvent::Kind;
    struct Case {
        glm::vec2 down, up;
        int clicks;
    };
    const std::vector<Case> cases = {
        {{270, 480}, {300, 490}, 1},  // down and up on the button
        {{270, 480}, {270, 700}, 0},  // dragged off it
        {{270, 700}, {270, 480}, 0},  // ended on it only
    };
    for (const auto& c : cases) {
        clicks = 0;
        event(K::PointerDown, c.down);
        event(K::PointerMove, (c.down + c.up) * 0.5f);
        event(K::PointerUp, c.up);
        EXPECT_EQ(clicks, c.clicks) << c.down.x << "," << c.down.y << " to " << c.up.x << "," << c.up.y;
    }
    // Every click is also the finger's touch, as on the device.
    input.update();
    EXPECT_EQ(input.touchCount(), 1);
}

}  // namespace
