// Cost of applying a level design from the catalogue, store writes included.
#include <benchmark/benchmark.h>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "platform/prefs.h"

namespace {

// Level number and frontier: a plain level, a timed one, a tournament, the bonus level, a replay, practice.
void LevelDetailsSetter(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int frontier = static_cast<int>(state.range(1));
    platform::PrefsStore store;
    platform::ScopedPrefs use(store);
    GameConstants::SetLevelNumber(level);
    GenericVariables::setTotalLevelsPassed(frontier);
    PopUpLevelDetailsSetter setter;
    setter.LevelDetailsSetter();  // first writes create the keys
    for (auto _ : state) {
        setter.LevelDetailsSetter();
        benchmark::DoNotOptimize(GameConstants::Mode());
    }
}

}  // namespace

BENCHMARK(LevelDetailsSetter)
    ->ArgNames({"level", "frontier"})
    ->Args({1, 1})
    ->Args({15, 15})
    ->Args({36, 36})
    ->Args({0, 7})
    ->Args({120, 200})
    ->Args({306, 300});

BENCHMARK_MAIN();
