#pragma once
// The two clocks the game reads: the wall clock (dates, cooldowns that run while the game is closed) and the
// real-time clock (frame timing, autosave). Both run on the system by default and can be fixed and moved by
// hand, so tests and scripts never sleep and give the same results every run.
//
// Each engine has a wall clock of its own, taken from the clock outside any engine when first read, so a
// clock one engine (a test, a script) sets never reaches another. Code running with no current engine
// reads and sets the clock outside any engine.
#include <chrono>

namespace platform {

using WallTime = std::chrono::system_clock::time_point;  // UTC
using WallDuration = std::chrono::system_clock::duration;

// One wall clock: the system's, or fixed at a moment.
struct WallClockState {
    bool fixed = false;
    WallTime time{};
};

// The wall clock of the current engine, or the one outside any engine.
class WallClock {
  public:
    static WallTime now();
    // Freezes the clock at t until the next set, advance or useSystem.
    static void set(WallTime t);
    // Moves the clock by d from its current reading and freezes it there.
    static void advance(WallDuration d);
    // A fixed clock moves on by real seconds (a frame's), as a set device clock keeps running; the system
    // clock runs by itself and is left alone.
    static void tick(double realSeconds);
    static void useSystem();
    static bool fixed();
};

// Monotonic seconds for frame timing; the origin is arbitrary.
class RealClock {
  public:
    static double now();
    static void set(double seconds);
    static void advance(double seconds);
    static void useSystem();
    static bool fixed();
};

// Fixes the wall clock for a scope and restores what was there before: the current engine's, or the one
// outside any engine when none is current. The scope must end before that engine is destroyed.
class ScopedWallClock {
  public:
    explicit ScopedWallClock(WallTime t);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

  private:
    WallClockState* clock_;
    WallClockState previous_;
};

// Fixes the real-time clock for a scope and restores what was there before.
class ScopedRealClock {
  public:
    explicit ScopedRealClock(double seconds = 0.0);
    ~ScopedRealClock();
    ScopedRealClock(const ScopedRealClock&) = delete;
    ScopedRealClock& operator=(const ScopedRealClock&) = delete;

  private:
    bool wasFixed_;
    double previous_;
};

}  // namespace platform
