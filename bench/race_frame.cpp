// Cost of one frame of the quick-shoot race in the whole gameplay scene: the player's ball in flight with
// the second ball hidden, and both balls in flight, the second steered by the computer. The difference is
// what the second ball adds to a frame. Budget: 10 µs median of difference.
#include <benchmark/benchmark.h>

#include "data/GameConstants.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "kick/GameplaySceneSecondBall.h"
#include "kick/Shoot.h"
#include "kick/ShootAIForBall2.h"
#include "levelplay/GameplayScene.h"
#include "menus/CustomizationScript.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

void RaceFrame(benchmark::State& state, bool secondBall) {
    platform::PrefsStore store;
    platform::ScopedPrefs usePrefs(store);
    platform::ScreenSize screen;
    platform::ScopedScreen useScreen(screen);
    platform::ScopedRandom random(3);
    CustomizationScript looks;
    looks._genderStatus = PlayerGender::MenPlayer;
    platform::Engine engine;
    platform::ScopedEngine use(engine);
    const int quiet = platform::Log::addSink([](platform::LogLevel, std::string_view) {});

    GameConstants::SetGameMode("QuickShootsMultiplayer");
    GameConstants::SetLevelNumber(5);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    registerGameplayScene(engine.scenes());
    platform::SceneLoader::loadScene(kGameplaySceneName);
    for (int i = 0; i < 60; ++i)
        engine.step(kDt);
    if (secondBall)
        for (platform::GameObject* o : kickscene::findSecondBallObjects())
            o->setActive(true);
    for (int i = 0; i < 30; ++i)
        engine.step(kDt);

    Shoot* player = Shoot::share();
    ShootAIForBall2* computer = ShootAIForBall2::shareAI2();
    // Both balls back on their spots and kicked again, so every timed frame has them in the air.
    auto relaunch = [&] {
        player->reset(0.0f, -22.0f);
        player->_isShoot = true;
        player->_ball->setVelocity(glm::vec3(0.5f, 6.0f, player->_zVelocity));
        Shoot::EventShoot().raise();
        if (secondBall && computer) {
            computer->reset(8.0f, -20.0f);
            computer->shoot();
        }
    };
    relaunch();
    int frame = 0;
    for (auto _ : state) {
        if (++frame == 30) {  // half a second of flight, then again
            frame = 0;
            relaunch();
        }
        engine.step(kDt);
    }
    platform::Log::removeSink(quiet);
    GameConstants::Mode() = 0;
}

BENCHMARK_CAPTURE(RaceFrame, players_ball_only, false)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(RaceFrame, both_balls, true)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
