// Cost of one frame of a Classic level in play: the whole gameplay scene, the ball on its spot, the clock of
// a timed level running. Budget: 40 µs median.
#include <benchmark/benchmark.h>

#include "data/GameConstants.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "menus/CustomizationScript.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/screen.h"

namespace {

void ClassicLevelFrame(benchmark::State& state, int level) {
    platform::PrefsStore store;
    platform::ScopedPrefs usePrefs(store);
    platform::ScreenSize screen;
    platform::ScopedScreen useScreen(screen);
    CustomizationScript looks;
    looks._genderStatus = PlayerGender::MenPlayer;
    platform::Engine engine;
    platform::ScopedEngine use(engine);
    // Set-up lines are not what is measured.
    const int quiet = platform::Log::addSink([](platform::LogLevel, std::string_view) {});

    GameConstants::SetGameMode("Classic");
    GameConstants::SetLevelNumber(level);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    registerGameplayScene(engine.scenes());
    platform::SceneLoader::loadScene(kGameplaySceneName);
    for (int i = 0; i < 120; ++i)  // start, placement and the delayed set-up steps
        engine.step(1.0f / 60.0f);

    for (auto _ : state) {
        // The clock of a timed level must not run out while measuring.
        if (GameConstants::timer() < 5.0f) GameConstants::timer() = 60.0f;
        engine.step(1.0f / 60.0f);
    }
    platform::Log::removeSink(quiet);
    GameConstants::Mode() = 0;
    GameConstants::timer() = 0.0f;
    GameConstants::hitsRemaining() = 0.0f;
}

// Level 2 counts kicks, level 15 runs a 60 s clock.
BENCHMARK_CAPTURE(ClassicLevelFrame, kicks, 2)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ClassicLevelFrame, timed, 15)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
