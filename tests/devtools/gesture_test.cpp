/*
 * Drives the unlock gesture with scripted presses and follows it through the controller's tap
 * count, its unlocked flag and the objects on screen. The parameterised cases cover right and
 * wrong sequences and pauses. The other tests cover the zone edges, reading the gesture from the
 * service settings, the hint overlay, and how the panel, floating button and toggle key take turns
 * after unlocking.
 */
#include "dev_menu_fixture.h"

#include "platform/log.h"
#include "platform/services/settings.h"

namespace {

// One step of a gesture: a press somewhere, after a pause.
struct Press {
    glm::vec2 at;
    float pauseBefore = 0.0f;
};

struct GestureCase {
    const char* name;
    std::vector<Press> presses;
    bool unlocks;
    // The controller's tap count after the last press. It runs on across both phases and is 0
    // after a wrong press and after an unlock.
    int countAfter;
};

constexpr glm::vec2 TL = DevMenu::kTopLeft, BR = DevMenu::kBottomRight, MID = DevMenu::kMiddle;

class Gesture : public DevMenu, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gesture, OpensOnlyOnTheExactSequence) {
    const GestureCase& c = GetParam();
    makeMenu();
    for (const Press& p : c.presses) {
        // Time passes with no finger down. A pause of 1.5 seconds is over the fixture's timeout of
        // 1 second.
        if (p.pauseBefore > 0) run(p.pauseBefore);
        press(p.at);
    }
    EXPECT_EQ(menu->testingUnlocked, c.unlocks);
    EXPECT_EQ(shown("DEV MENU"), c.unlocks);
    EXPECT_EQ(menu->testTapCount, c.countAfter);
}

// In GapOverTimeout the late third press counts as 1, so the next press, bottom-right, is wrong
// and clears the count. GapThenRestart goes on from that 1 with two more top-left presses and
// still unlocks. In FirstZoneInPhaseTwo the fourth top-left press leaves 0, not 1: a wrong press
// is not taken as a new first press. HalfWay stops at 3 + 1 = 4.
INSTANTIATE_TEST_SUITE_P(
    Presses, Gesture,
    ::testing::Values(GestureCase{"Correct", {{TL}, {TL}, {TL}, {BR}, {BR}}, true, 0},
                      GestureCase{"WrongFirst", {{MID}, {TL}, {TL}, {BR}, {BR}}, false, 0},
                      GestureCase{"WrongSecond", {{TL}, {BR}, {TL}, {BR}, {BR}}, false, 0},
                      GestureCase{"WrongThird", {{TL}, {TL}, {MID}, {BR}, {BR}}, false, 0},
                      GestureCase{"WrongFourth", {{TL}, {TL}, {TL}, {MID}, {BR}}, false, 0},
                      GestureCase{"WrongLast", {{TL}, {TL}, {TL}, {BR}, {MID}}, false, 0},
                      // The slow press counts as a first press again.
                      GestureCase{"GapOverTimeout", {{TL}, {TL}, {TL, 1.5f}, {BR}, {BR}}, false, 0},
                      GestureCase{"GapThenRestart", {{TL}, {TL, 1.5f}, {TL}, {TL}, {BR}, {BR}}, true, 0},
                      GestureCase{"FirstZoneInPhaseTwo", {{TL}, {TL}, {TL}, {TL}}, false, 0},
                      GestureCase{"HalfWay", {{TL}, {TL}, {TL}, {BR}}, false, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevMenu, AZoneEdgeLiesOutside) {
    makeMenu();
    // A zone covers 0.15 of each screen side: 162 of 1080 across and 288 of 1920 down, so the top
    // zones begin above y = 1632.
    const float edgeX = 0.15f * 1080.0f, edgeY = 1920.0f - 0.15f * 1920.0f;
    struct Case {
        glm::vec2 at;
        Corner corner;
        bool inside;
    };
    // The limits are strict: x = 162 is outside the top-left zone and 161 inside, y = 1632 is
    // outside and 1633 inside. On the right, 918 is outside and 919 inside.
    for (const Case& c :
         {Case{{edgeX, 1900}, Corner::TopLeft, false}, Case{{edgeX - 1, 1900}, Corner::TopLeft, true},
          Case{{10, edgeY}, Corner::TopLeft, false}, Case{{10, edgeY + 1}, Corner::TopLeft, true},
          Case{{1080 - edgeX, 10}, Corner::BottomRight, false},
          Case{{1080 - edgeX + 1, 10}, Corner::BottomRight, true}, Case{{10, 10}, Corner::TopLeft, false},
          Case{{1070, 1910}, Corner::TopRight, true}})
        EXPECT_EQ(menu->IsInCorner(c.at, c.corner), c.inside) << c.at.x << "," << c.at.y;
}

TEST_F(DevMenu, ACompletedGestureOpensAgainWithTheSameFloatingButton) {
    platform::LogCapture log;
    makeMenu();
    unlock();
    // Kept to compare after the second unlock: the same address shows that the button is reused,
    // not built again.
    platform::GameObject* floating = menu->floatingBtnRoot.get();
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(tap("PanelClose"));
    step();
    EXPECT_FALSE(shown("DEV MENU"));
    unlock();
    EXPECT_TRUE(shown("DEV MENU"));
    EXPECT_EQ(menu->floatingBtnRoot.get(), floating);
    EXPECT_EQ(log.count("[DevMenu] Testing unlocked! Dev panel opened."), 2);
}

TEST_F(DevMenu, WithoutAGestureNothingOpens) {
    makeMenu(false);
    // The sequence runs twice, so presses carried over from the first round would show up as well.
    unlock();
    unlock();
    EXPECT_FALSE(menu->testingUnlocked);
    EXPECT_EQ(menu->devPanelRoot.get(), nullptr);
}

TEST_F(DevMenu, TheGestureComesFromTheServiceSettings) {
    platform::LogCapture log;
    DevMenuController::Gesture g;
    // Settings with no devMenu section mean no gesture and no message, unlike a faulty section,
    // which is logged.
    platform::useServiceSettings(platform::parseServiceSettings("{}", "test"));
    EXPECT_FALSE(DevMenuController::readGesture(g));
    EXPECT_FALSE(log.containsSubstring("[DevMenu]"));
    // A corner may be given by name or by number: here "TopRight" is a name, and 2 is read as
    // BottomLeft.
    platform::useServiceSettings(platform::parseServiceSettings(
        R"({"devMenu":{"tapTimeout":2,"tapsPhase1":4,"tapsPhase2":1,"tapCorner1":"TopRight","tapCorner2":2,"cornerRadius":0.1}})",
        "test"));
    ASSERT_TRUE(DevMenuController::readGesture(g));
    EXPECT_EQ(g.tapsPhase1, 4);
    EXPECT_EQ(g.tapCorner1, Corner::TopRight);
    EXPECT_EQ(g.tapCorner2, Corner::BottomLeft);
    EXPECT_FLOAT_EQ(g.cornerRadius, 0.1f);
    // Each document has one fault: an unknown corner name, a tap count of zero, a missing
    // tapTimeout, and a corner radius of 0.6.
    for (
        const char* bad :
        {R"({"devMenu":{"tapTimeout":2,"tapsPhase1":4,"tapsPhase2":1,"tapCorner1":"Up","tapCorner2":2,"cornerRadius":0.1}})",
         R"({"devMenu":{"tapTimeout":2,"tapsPhase1":0,"tapsPhase2":1,"tapCorner1":0,"tapCorner2":2,"cornerRadius":0.1}})",
         R"({"devMenu":{"tapsPhase1":4,"tapsPhase2":1,"tapCorner1":0,"tapCorner2":2,"cornerRadius":0.1}})",
         R"({"devMenu":{"tapTimeout":2,"tapsPhase1":4,"tapsPhase2":1,"tapCorner1":0,"tapCorner2":2,"cornerRadius":0.6}})"}) {
        platform::useServiceSettings(platform::parseServiceSettings(bad, "test"));
        // Cleared on each pass, so the message of the previous document cannot satisfy the check.
        log.clear();
        EXPECT_FALSE(DevMenuController::readGesture(g)) << bad;
        EXPECT_TRUE(log.containsSubstring("the gesture opens nothing")) << bad;
    }
}

TEST_F(DevMenu, TheHintOverlayShowsTheCountBeforeEachPress) {
    makeMenu(true, true);
    ASSERT_TRUE(shown("DevTapHint_Canvas"));
    const std::string tail = "\nTap the highlighted corner boxes";
    EXPECT_EQ(textOf(menu->tapHudText), "Phase 1: 0 / 3" + tail);
    // The text trails the count by one press. After the first press it still says 0 / 3, the same
    // as before any press, and after the third it says 2 / 3 although phase one is complete.
    const std::vector<std::pair<glm::vec2, std::string>> steps = {{TL, "Phase 1: 0 / 3"},
                                                                  {TL, "Phase 1: 1 / 3"},
                                                                  {TL, "Phase 1: 2 / 3"},
                                                                  {BR, "Phase 2: 0 / 2"},
                                                                  {BR, "Phase 2: 1 / 2"}};
    for (const auto& [at, expected] : steps) {
        press(at);
        EXPECT_EQ(textOf(menu->tapHudText), expected + tail);
    }
    // The last press unlocks the menu and hides the overlay; its text object stays readable, which
    // is why the final count could still be compared.
    EXPECT_FALSE(shown("DevTapHint_Canvas"));
}

TEST_F(DevMenu, ThePanelAndTheFloatingButtonAlternate) {
    makeMenu();
    unlock();
    EXPECT_TRUE(shown("DEV MENU"));
    EXPECT_FALSE(shown("DevFloat_Canvas"));
    ASSERT_TRUE(tap("PanelClose"));
    EXPECT_FALSE(shown("DEV MENU"));
    EXPECT_TRUE(shown("DevFloat_Canvas"));
    ASSERT_TRUE(tap("FloatBtn"));
    EXPECT_TRUE(shown("DEV MENU"));
    EXPECT_FALSE(shown("DevFloat_Canvas"));
    // A tap on the background closes the panel just as the close button does.
    ASSERT_TRUE(tap("PanelBg"));
    EXPECT_FALSE(shown("DEV MENU"));
    EXPECT_TRUE(shown("DevFloat_Canvas"));
}

TEST_F(DevMenu, TheToggleKeyWorksOnlyOnceUnlocked) {
    makeMenu();
    auto f2 = [&] {
        platform::Input::current().keyPress(platform::KeyCode::F2);
        step();
    };
    f2();
    // The floating button does not exist before the first unlock, so the key must do nothing at
    // that point.
    EXPECT_EQ(menu->floatingBtnRoot.get(), nullptr);
    unlock();
    ASSERT_TRUE(tap("PanelClose"));
    EXPECT_TRUE(shown("DevFloat_Canvas"));
    f2();
    EXPECT_FALSE(shown("DevFloat_Canvas"));
    f2();
    EXPECT_TRUE(shown("DevFloat_Canvas"));
}

TEST_F(DevMenu, ASecondControllerDestroysItself) {
    makeMenu();
    // Held through a Ref, which turns false once the object is destroyed; a plain pointer could
    // not be tested afterwards.
    platform::Ref<platform::GameObject> second = &engine.world().create("DevMenuController");
    second->addComponent<DevMenuController>();
    step();
    EXPECT_EQ(DevMenuController::instance(), menu);
    EXPECT_FALSE(second);
}

}  // namespace
