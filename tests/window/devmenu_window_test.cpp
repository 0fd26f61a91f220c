// The developer menu through the window: clicks by window coordinates reach its topmost button, F2 passes
// to the game; and the panel is drawn above the game.
#include <gtest/gtest.h>

#include <fstream>

#include "devtools/DevMenuController.h"
#include "devtools/DevTools.h"
#include "support/game_test.h"
#include "window_support.h"

#include "data/GenericVariables.h"
#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/ui/ui.h"
#include "platform/window/viewport.h"
#include "platform/window/window.h"
#include "platform/window/window_input.h"
#include "platform/world.h"

namespace {

namespace pw = platform::window;
using Kind = pw::WindowEvent::Kind;

// The fixture feeds hand-made window events to the input system in place of a real window, so a
// click goes through the viewport's mapping and the game's own frames before a test looks at the
// result. The picture test below needs no fixture: it plays the game twice and compares the two
// screenshots.
class DevMenuWindow : public GameTest {
  protected:
    pw::WindowInput window;
    DevMenuController* menu = nullptr;

    void SetUp() override {
        if constexpr (!kDevToolsBuild) GTEST_SKIP() << "a release build has no developer menu";
        const glm::ivec2 size(windowtest::kWidth, windowtest::kHeight);
        window.setView(pw::Viewport::fit(size, screen), size, size, screen);
        platform::Input::current().setProvider(&window);
        menu = &engine.world().create("DevMenuController").addComponent<DevMenuController>();
        // The corner clicks in the test below follow this gesture: two at the top left, then one
        // at the bottom right.
        menu->setGesture(
            {1.0f, 2, 1, DevMenuController::Corner::TopLeft, DevMenuController::Corner::BottomRight, 0.15f});
        step();
    }
    // The input holds a bare pointer to this fixture's window, which is destroyed before the base
    // class's engine, so the pointer is cleared first.
    void TearDown() override { platform::Input::current().setProvider(nullptr); }

    // A click at a screen point (1080 x 1920, origin bottom-left), as the window reports it.
    void click(glm::vec2 screenPoint) {
        // Window points count rows from the top at half size: screen point (50, 1870) becomes (25,
        // 25).
        const glm::vec2 p = windowtest::pictureOf(screenPoint);
        window.handle({Kind::PointerDown, p});
        // Press and release each get a frame of their own, so the game sees the button held before
        // it is let go.
        step();
        window.handle({Kind::PointerUp, p});
        step();
    }
    void clickOn(const char* name) {
        platform::GameObject* o = platform::find(name);
        ASSERT_NE(o, nullptr) << name;
        click(o->getComponent<platform::ui::RectTransform>()->canvasRect().center());
    }
    static bool shown(const char* name) {
        // A missing object counts as not shown, so EXPECT_FALSE also passes for a name that does
        // not exist.
        platform::GameObject* o = platform::find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(DevMenuWindow, TheGestureByClicksOpensThePanelARowClickPaysOnceAndF2HidesTheButton) {
    click({50, 1870});
    click({50, 1870});
    click({1030, 50});
    ASSERT_TRUE(shown("DEV MENU"));

    platform::GameObject* row = platform::find("Btn_+1,000 Coins");
    ASSERT_NE(row, nullptr);
    auto rowRect = [&] { return row->getComponent<platform::ui::RectTransform>()->canvasRect(); };
    click(rowRect().center());
    EXPECT_EQ(GenericVariables::GetCoins(), 1000);
    // Its toast now covers the panel: a second click lands on the toast.
    click(rowRect().center());
    EXPECT_EQ(GenericVariables::GetCoins(), 1000);
    // 120 frames, enough for the toast to clear before the close button is clicked.
    run(2.0f);

    clickOn("PanelClose");
    EXPECT_FALSE(shown("DEV MENU"));
    EXPECT_TRUE(shown("DevFloat_Canvas"));
    window.handle({Kind::FunctionKey, {}, 0.0f, 2});
    step();
    EXPECT_FALSE(shown("DevFloat_Canvas"));
}

TEST(DevMenuPicture, ThePanelIsDrawnAboveTheGame) {
    if constexpr (!kDevToolsBuild) GTEST_SKIP() << "a release build has no developer menu";
    const auto dir = windowtest::scratch("devmenu-script");
    const auto script = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the game reads it.
    std::ofstream(script) << "devmenu\n";
    const windowtest::Shot plain = windowtest::play("devmenu-plain", "--after 1");
    const windowtest::Shot menu =
        windowtest::play("devmenu-open", "--script '" + script.string() + "' --after 1");
    if (plain.status == windowtest::kNoWindow) GTEST_SKIP() << "no window: " << plain.errors;
    ASSERT_EQ(plain.status, 0) << plain.errors;
    ASSERT_EQ(menu.status, 0) << menu.errors;
    const windowtest::Picture before = windowtest::load(plain.file), after = windowtest::load(menu.file);
    // The 85 % black panel darkens the game in the margin beside its rows.
    int darker = 0, samples = 0;
    for (int y = 100; y < windowtest::kHeight - 100; y += 20)
        for (int x = 4; x < 20; x += 6) {
            const auto a = before.at(x, y), b = after.at(x, y);
            // Pixels that are nearly black already cannot show the darkening.
            if (a.r + a.g + a.b < 60) continue;
            ++samples;
            // A sum of 300 must fall below 130; 85 % black over it would leave about 45.
            if (b.r + b.g + b.b < (a.r + a.g + a.b) / 3 + 30) ++darker;
        }
    // Too few bright samples would let a handful of pixels decide the share below.
    ASSERT_GT(samples, 20);
    EXPECT_GT(darker, samples * 8 / 10) << darker << " of " << samples;
}

}  // namespace
