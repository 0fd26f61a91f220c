// Cost of one engine frame: empty, and with 1,000 components that each have a frame step.
#include <benchmark/benchmark.h>

#include "platform/core.h"

namespace {

struct Spinner : platform::Component {
    float angle = 0.0f;
    void update() override { angle += platform::Time::deltaTime(); }
};

// Hooks it does not override cost nothing per frame.
struct Idle : platform::Component {
    void awake() override {}
};

void EmptyFrame(benchmark::State& state) {
    platform::Engine engine;
    platform::ScopedEngine use(engine);
    for (auto _ : state)
        engine.step(1.0f / 60.0f);
}
// Budgets: 1 µs median for the empty frame, 50 µs for the 1,000-component one.
BENCHMARK(EmptyFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void ThousandUpdatingComponents(benchmark::State& state) {
    platform::Engine engine;
    platform::ScopedEngine use(engine);
    for (int i = 0; i < 1000; ++i) {
        platform::GameObject& o = engine.world().create("Spinner");
        o.addComponent<Spinner>();
        o.addComponent<Idle>();
    }
    engine.step(0.0f);  // starts
    for (auto _ : state)
        engine.step(1.0f / 60.0f);
}
BENCHMARK(ThousandUpdatingComponents)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
