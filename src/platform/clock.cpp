/*
 * Serves two clocks that follow the system until set() fixes them. Wall clock calls go through
 * wall(), which picks the current engine's state or the shared one outside any engine, so the same
 * call can reach different clocks. The real-time clock has a single state for the whole process.
 */
#include "platform/clock.h"

#include "platform/engine.h"

namespace platform {

namespace {
WallClockState& outsideAnyEngine() {
    static WallClockState state;
    return state;
}
// An engine's own clock starts as the one outside any engine was when the engine first read it.
struct EngineWallClock {
    // A copy made once, so later changes outside the engine do not reach it.
    WallClockState state = outsideAnyEngine();
};
WallClockState& wall() {
    if (Engine* engine = Engine::currentOrNull()) return engine->locals().get<EngineWallClock>().state;
    return outsideAnyEngine();
}

struct RealState {
    bool fixed = false;
    double time = 0.0;
};
RealState& real() {
    static RealState state;
    return state;
}

double steadySeconds() {
    // Set on the first call, so readings begin near zero.
    static const auto origin = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}
}  // namespace

WallTime WallClock::now() {
    return wall().fixed ? wall().time : std::chrono::system_clock::now();
}
void WallClock::set(WallTime t) {
    wall() = {true, t};
}
void WallClock::advance(WallDuration d) {
    set(now() + d);
}
void WallClock::tick(double realSeconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (!wall().fixed || !(realSeconds > 0.0)) return;
    wall().time += std::chrono::round<WallDuration>(std::chrono::duration<double>(realSeconds));
}
void WallClock::useSystem() {
    wall() = {};
}
bool WallClock::fixed() {
    return wall().fixed;
}

double RealClock::now() {
    return real().fixed ? real().time : steadySeconds();
}
void RealClock::set(double seconds) {
    real() = {true, seconds};
}
void RealClock::advance(double seconds) {
    set(now() + seconds);
}
void RealClock::useSystem() {
    real() = {};
}
bool RealClock::fixed() {
    return real().fixed;
}

// Keeps the address of the clock, so the destructor restores this same one even if another engine
// is current by then.
ScopedWallClock::ScopedWallClock(WallTime t) : clock_(&wall()), previous_(*clock_) {
    *clock_ = {true, t};
}
ScopedWallClock::~ScopedWallClock() {
    *clock_ = previous_;
}

ScopedRealClock::ScopedRealClock(double seconds) : wasFixed_(real().fixed), previous_(real().time) {
    RealClock::set(seconds);
}
ScopedRealClock::~ScopedRealClock() {
    real() = {wasFixed_, previous_};
}

}  // namespace platform
