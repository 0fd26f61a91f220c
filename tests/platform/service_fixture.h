#pragma once
// A fresh engine per test for the outside services, stepped in frames of 1/60 s of real time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

class ServiceTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    platform::LogCapture logs;
    std::vector<std::string> trace;  // what callbacks saw, in order
    platform::Engine engine;
    platform::ScopedEngine use{engine};

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }
    double gameTime() const { return engine.time().time; }
    double realTime() const { return engine.time().unscaledTime; }
};
