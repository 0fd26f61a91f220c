/*
 * Answers each query by reading the current engine's TimeState afresh and narrowing the result to
 * float, while the one write, setTimeScale(), goes through the engine so that its checks apply.
 */
#include "platform/time.h"

#include "platform/engine.h"

namespace platform {

namespace {
const TimeState& state() {
    return Engine::current().time();
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = state();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(state().unscaledDeltaTime);
}
float Time::time() {
    const TimeState& t = state();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
// Reads the same field as unscaledTime(), not a clock, so it cannot measure time spent inside a
// frame.
float Time::realtimeSinceStartup() {
    return static_cast<float>(state().unscaledTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(state().fixedDeltaTime);
}
float Time::fixedTime() {
    return static_cast<float>(state().fixedTime);
}
float Time::maximumDeltaTime() {
    return static_cast<float>(state().maximumDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(state().timeScale);
}
void Time::setTimeScale(float scale) {
    Engine::current().setTimeScale(scale);
}
int Time::frameCount() {
    // Narrowed from 64 bits to int for the callers.
    return static_cast<int>(state().frameCount);
}

}  // namespace platform
