#pragma once
// The ground every game test stands on: per test a fresh engine, and with it a fresh game session (run-time
// state, singletons, event subscribers), an empty in-memory store and the default screen. Whatever a
// fixture makes after these (scene objects, plain game classes) registers in this test's session, so no
// test resets anything by hand and tests pass alone, together and in any order.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/screen.h"

class GameTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    platform::PrefsStore store;
    platform::ScopedPrefs usePrefs{store};
    platform::ScreenSize screen;
    platform::ScopedScreen useScreen{screen};
    platform::Engine engine;
    platform::ScopedEngine useEngine{engine};

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(kDt);
    }
    void run(float seconds) { step(static_cast<int>(seconds / kDt + 0.5f)); }
};

template <class Param>
class GameTestWithParam : public GameTest, public ::testing::WithParamInterface<Param> {};
