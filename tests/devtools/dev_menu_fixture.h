/*
 * Gives the gesture and panel tests one controller, a record of every toast text it announces, and
 * helpers that press screen points or look objects up by name. The menu pointer is null until
 * makeMenu has run, so a test calls that first.
 */
#pragma once
// A developer menu with a known gesture (three presses top-left, then two bottom-right), pressed with
// scripted touches on the default 1080 x 1920 screen.
#include "support/game_test.h"

#include <string>
#include <vector>

#include "devtools/DevMenuController.h"
#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/ui/ui.h"
#include "platform/world.h"

class DevMenu : public GameTest {
  public:
    // Screen y grows upwards, so 1870 is near the top.
    static constexpr glm::vec2 kTopLeft{50, 1870};
    static constexpr glm::vec2 kBottomRight{1030, 50};
    static constexpr glm::vec2 kMiddle{540, 960};

  protected:
    using Corner = DevMenuController::Corner;
    static constexpr DevMenuController::Gesture kGesture{1.0f, 3, 2, Corner::TopLeft, Corner::BottomRight,
                                                         0.15f};

    DevMenuController* menu = nullptr;
    std::vector<std::string> toasts;

    DevMenuController& makeMenu(bool withGesture = true, bool hints = false) {
        auto& c = engine.world().create("DevMenuController").addComponent<DevMenuController>();
        if (withGesture) c.setGesture(kGesture);
        c.showTapHints = hints;
        devMenuEvents().toastShown.add(this, [this](const std::string& t) { toasts.push_back(t); });
        // Gesture and hints are set before the first frame runs, so the controller starts with
        // them.
        menu = &c;
        step();
        return c;
    }
    // Finger down and finger up fall in separate frames, so each is seen; a press therefore takes
    // two frames.
    void press(glm::vec2 p) {
        auto& input = platform::Input::current();
        input.fingerDown(0, p);
        step();
        input.fingerUp(0, p);
        step();
    }
    void unlock() {
        for (int i = 0; i < 3; ++i)
            press(kTopLeft);
        for (int i = 0; i < 2; ++i)
            press(kBottomRight);
    }
    static bool shown(const char* name) {
        platform::GameObject* o = platform::find(name);
        return o && o->activeInHierarchy();
    }
    static bool tap(const std::string& name) { return platform::ui::pressButton(name); }
    // A missing label reads "(none)", which keeps it apart from an empty one.
    static std::string textOf(const platform::Ref<platform::ui::Text>& t) { return t ? t->text() : "(none)"; }
};
