/*
 * Keeps one change event per engine as an engine service and raises it from set() when the scale
 * really moved.
 */
#include "platform/time_scale.h"

#include "platform/engine.h"
#include "platform/engine_service.h"

namespace platform {

namespace {
struct TimeScaleEvents {
    Event<float> changed;
};
}  // namespace

Event<float>& TimeScale::changed(Engine& engine) {
    return engineService<TimeScaleEvents>(engine).changed;
}

Event<float>& TimeScale::changed() {
    return changed(Engine::current());
}

void TimeScale::set(float scale) {
    Engine& engine = Engine::current();
    const double before = engine.time().timeScale;
    engine.setTimeScale(scale);
    // Read back instead of trusting the argument: at scale 1, set(-1) is refused, both readings
    // are 1 and nothing is raised.
    const double after = engine.time().timeScale;
    // No listener has ever asked for the event: nothing to tell.
    if (after != before)
        if (auto* events = engine.service<TimeScaleEvents>())
            events->changed.raise(static_cast<float>(after));
}

}  // namespace platform
