#include "platform/time_scale.h"

#include <memory>

#include "platform/engine.h"

namespace platform {

namespace {
struct TimeScaleService {
    Event<float> changed;
};
}  // namespace

Event<float>& TimeScale::changed(Engine& engine) {
    if (auto* s = engine.service<TimeScaleService>()) return s->changed;
    return engine.addService<TimeScaleService>(std::make_unique<TimeScaleService>()).changed;
}

Event<float>& TimeScale::changed() {
    return changed(Engine::current());
}

void TimeScale::set(float scale) {
    Engine& engine = Engine::current();
    const double before = engine.time().timeScale;
    engine.setTimeScale(scale);
    const double after = engine.time().timeScale;
    if (after != before) changed(engine).raise(static_cast<float>(after));
}

}  // namespace platform
