#include "platform/clock.h"

namespace platform {

namespace {
struct WallState {
    bool fixed = false;
    WallTime time{};
};
WallState& wall() {
    static WallState state;
    return state;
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

ScopedWallClock::ScopedWallClock(WallTime t) : wasFixed_(wall().fixed), previous_(wall().time) {
    WallClock::set(t);
}
ScopedWallClock::~ScopedWallClock() {
    wall() = {wasFixed_, previous_};
}

ScopedRealClock::ScopedRealClock(double seconds) : wasFixed_(real().fixed), previous_(real().time) {
    RealClock::set(seconds);
}
ScopedRealClock::~ScopedRealClock() {
    real() = {wasFixed_, previous_};
}

}  // namespace platform
