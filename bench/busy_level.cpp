// A frame of play on the level type with the most obstacles on the pitch, kicks included (ten seconds of
// play, well inside the level's kicks).
#include <benchmark/benchmark.h>

#include <sstream>

#include "data/GameConstants.h"
#include "data/HurdlesSetter.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "kick/Shoot.h"
#include "platform/input.h"
#include "runner.h"

namespace {

// Type 16 stands ten obstacles (figures, markers and targets) in front of the ball.
constexpr int kBusyType = 16;

int firstLevelOfType(int type) {
    for (int level = 1; level <= 300; ++level) {
        GameConstants::SetLevelNumber(level);
        PopUpLevelDetailsSetter setter;
        setter.LevelDetailsSetter();
        if (GameConstants::Mode() == type) return level;
    }
    return 1;
}

void BM_BusiestLevelFrame(benchmark::State& state) {
    app::RunOptions options;
    options.app.inMemory = true;
    std::ostringstream sink;
    app::Runner runner(options, sink);
    const int level = firstLevelOfType(kBusyType);
    std::istringstream start("level " + std::to_string(level) + "\nwait 0.5\n");
    runner.run(start);
    const auto obstacles = HurdlesSetter::PlacedObjects().size();
    auto& input = platform::Input::current();
    int swipeFrame = -1;
    glm::vec2 from{540.0f, 780.0f};
    for (auto _ : state) {
        const Shoot* s = Shoot::share();
        if (swipeFrame < 0 && s && s->_enableTouch && s->_isShooting && !s->_isShoot) {
            input.fingerDown(0, from);
            swipeFrame = 0;
        } else if (swipeFrame >= 0) {
            ++swipeFrame;
            if (swipeFrame <= 9)
                input.fingerMove(0, from + glm::vec2(-250.0f, 650.0f) * (swipeFrame / 9.0f));
            else {
                input.fingerUp(0, from + glm::vec2(-250.0f, 650.0f));
                swipeFrame = -1;
            }
        }
        runner.frame();
    }
    state.counters["obstacles"] = static_cast<double>(obstacles);
    state.counters["level"] = level;
}
BENCHMARK(BM_BusiestLevelFrame)->Iterations(600)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
