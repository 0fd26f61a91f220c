#pragma once
// Frame time as the game reads it. The engine advances it once per step(realDt); real time moves only
// through those steps, so tests drive it without sleeping.
#include <cstdint>

namespace platform {

struct TimeState {
    static constexpr double kFixedDeltaTime = 0.008;
    static constexpr double kMaximumDeltaTime = 0.2;

    double timeScale = 1.0;
    double fixedDeltaTime = kFixedDeltaTime;
    double maximumDeltaTime = kMaximumDeltaTime;

    double deltaTime = 0.0;          // game seconds of this frame: real × scale, capped
    double unscaledDeltaTime = 0.0;  // real seconds of this frame
    double time = 0.0;               // game seconds since the start, this frame included
    double fixedTime = 0.0;          // game time of the last fixed step
    double unscaledTime = 0.0;       // real seconds since the start
    double fixedAccumulator = 0.0;
    std::uint64_t frameCount = 0;  // frames begun; 1 during the first step
    bool inFixedStep = false;
};

// Static facade over the current engine's time. Inside fixedUpdate, deltaTime() is the fixed step and
// time() the fixed-step time, as game code expects there.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float fixedTime();
    static float maximumDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);  // negative values are refused with a warning
    static int frameCount();
};

}  // namespace platform
