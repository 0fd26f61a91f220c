// Cost of one frame of the gameplay scene while the keeper meets a shot: the target marker, the keeper's
// jump check and dive, its body poses and the physics steps of the frame with the ball among the goal,
// net and keeper colliders.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "data/GameConstants.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperLevel.h"
#include "kick/Shoot.h"
#include "kick/ShootAI.h"
#include "levelplay/GameplayScene.h"
#include "platform/core.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct KeeperScene {
    platform::Engine engine;
    platform::ScopedEngine use{engine};
    GameplayScene scene;
    int shot = 0;

    KeeperScene() {
        engine.scenes().registerScene(kGameplayBuildIndex, kGameplaySceneName,
                                      [this](platform::Engine& e) { scene = buildGameplayScene(e); });
        platform::SceneLoader::loadScene(kGameplayBuildIndex);
        for (int i = 0; i < 40; ++i)
            engine.step(kDt);
        scene.keeper.level->setLevel(6);
    }

    // The ball back on a spot 18 units out and kicked at one of the corners, the sides taking turns.
    void relaunch() {
        scene.kick.ball.shoot->reset(0.0f, -18.0f);
        scene.keeper.goalKeeper->reset();
        platform::Rigidbody& body = *scene.kick.ball.body;
        const glm::vec3 p = body.transform().position();
        const glm::vec2 aim((++shot & 1) ? 2.6f : -2.6f, 0.6f);
        const float t = -p.z / 24.0f;
        body.setVelocity({(aim.x - p.x) / t, (aim.y - p.y + 0.5f * 9.81f * t * t) / t, 24.0f});
        Shoot::EventShoot().raise();
    }
};

void KickKeeperFrame(benchmark::State& state) {
    platform::PrefsStore store;
    platform::ScopedPrefs usePrefs(store);
    platform::ScreenSize screen;
    platform::ScopedScreen useScreen(screen);
    platform::ScopedRandom random(3);
    GameConstants::SetGameMode("Classic");
    GameConstants::SetLevelNumber(5);

    KeeperScene keeper;
    keeper.relaunch();
    int frame = 0;
    for (auto _ : state) {
        if (++frame == 45) {  // the flight, the dive and the save, then again
            frame = 0;
            keeper.relaunch();
        }
        keeper.engine.step(kDt);
        benchmark::DoNotOptimize(keeper.scene.keeper.goalKeeper->hitWeight);
    }
}
// Budget: 20 µs median.
BENCHMARK(KickKeeperFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
