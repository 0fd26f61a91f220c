// Cost of one frame of play with the ball in flight: the shot controller's steps, goal detection's watch,
// the physics steps of the frame and the finger ray of a bending finger.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "data/GameConstants.h"
#include "kick/AutoResetAfterShootFinish.h"
#include "kick/CameraManager.h"
#include "kick/DemoShoot.h"
#include "kick/GoalDetermine.h"
#include "kick/KickAreaController.h"
#include "kick/ShootAI.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "platform/camera.h"
#include "platform/core.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kBallZ = -22.0f;

// A pitch, ball, camera and the play components, wired by hand instead of loaded from a scene.
// engine is declared before use, so the scope ends before the engine it names is destroyed. shoot
// and body point at components in that engine's world and are good only as long as it lives.
struct FlightScene {
    platform::Engine engine;
    platform::ScopedEngine use{engine};
    ShootAI* shoot = nullptr;
    platform::Rigidbody* body = nullptr;

    FlightScene() {
        using platform::createObject;
        // Lives to the end of the constructor, so the batch spans every object made here.
        platform::World::Batch batch(engine.world());
        platform::GameObject& ground = createObject("Ground");
        // A box 1 high centred at -0.5 has its top at height 0.
        ground.transform().setPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        ground.addComponent<platform::BoxCollider>().setSize(glm::vec3(400.0f, 1.0f, 400.0f));

        platform::GameObject& area = createObject("kickArea");
        // Stands on the ground, from height 0 to 1, and reaches 1 to each side of the ball's spot.
        area.transform().setPosition(glm::vec3(0.0f, 0.5f, kBallZ));
        auto& areaBox = area.addComponent<platform::BoxCollider>();
        areaBox.setSize(glm::vec3(2.0f, 1.0f, 2.0f));
        areaBox.setIsTrigger(true);

        platform::GameObject& cam = createObject("Main Camera");
        cam.transform().setPosition(glm::vec3(0.0f, 1.7f, kBallZ - 9.0f));
        cam.transform().setRotation(platform::eulerToQuat(glm::vec3(6.0f, 0.0f, 0.0f)));
        auto& camera = cam.addComponent<platform::Camera>();
        camera.setFieldOfView(35.0f);
        createObject("CameraManager").addComponent<CameraManager>()._cameraMainComponent = &camera;

        platform::GameObject& pivot = createObject("BallPivot");
        platform::GameObject& ball = createObject("Ball", &pivot.transform());
        ball.setTag("Ball");
        // With a radius of 0.11 the ball's underside starts 0.05 above the ground.
        ball.transform().setPosition(glm::vec3(0.0f, 0.16f, kBallZ));
        body = &ball.addComponent<platform::Rigidbody>();
        body->setMass(0.45f);
        body->setCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);
        ball.addComponent<platform::SphereCollider>().setRadius(0.11f);
        shoot = &ball.addComponent<ShootAI>();
        shoot->_ball = body;
        shoot->_ballControlLimit = 8.0f;
        shoot->GameplaySceneName = "Gameplay";

        auto& gpm = createObject("GamePlayManager").addComponent<GamePlayManager>();
        gpm.Football = &ball;
        gpm.AreaShoot = &area;
        gpm.FireBallTriger = &createObject("FireBallTriger");
        gpm.CelebrationParticles = &createObject("CelebrationParticles");
        createObject("HudManager").addComponent<HudManager>();
        createObject("KickAreaController").addComponent<KickAreaController>();
        createObject("GoalDetermine").addComponent<GoalDetermine>();
        platform::GameObject& resets = createObject("AutoReset");
        resets.addComponent<AutoResetAfterShootFinish>();
        resets.addComponent<DemoShoot>();
    }

    // Ball back on its spot and kicked again, so every timed frame has it in the air.
    void relaunch() {
        // Comes first, so that it cannot undo the flags and the velocity set below.
        shoot->reset(0.0f, kBallZ);
        shoot->_isShoot = true;
        shoot->_canControlBall = true;
        body->setVelocity(glm::vec3(0.5f, 6.0f, shoot->_zVelocity));
        // Raised last, so listeners find the flags and the velocity already set.
        Shoot::EventShoot().raise();
    }
};

void KickFlightFrame(benchmark::State& state) {
    // The store, its scope and the random scope are declared before the scene, so they outlast it.
    // The fixed seed starts each repetition from the same random state.
    platform::PrefsStore store;
    platform::ScopedPrefs usePrefs(store);
    platform::ScopedRandom random(3);
    // Chosen before the scene is built, so the components can read them from their first call on.
    GameConstants::SetGameMode("Classic");
    GameConstants::SetLevelNumber(5);

    FlightScene scene;
    platform::InputState& input = platform::Input::current();
    // Two frames pass before the first kick, outside the timing, so the components' first-frame
    // work is not measured.
    scene.engine.step(kDt);
    scene.engine.step(kDt);
    scene.relaunch();
    // The finger lands one frame ahead of the loop, so the timed frames see only moves of a finger
    // already down.
    input.fingerDown(0, glm::vec2(540.0f, 900.0f));
    scene.engine.step(kDt);

    int frame = 0;
    float x = 540.0f;
    for (auto _ : state) {
        // The relaunch is timed too, once in 30 frames.
        if (++frame == 30) {  // half a second of flight, then again
            frame = 0;
            scene.relaunch();
        }
        // Frame 1 gives 546 and frame 2 gives 540. The reset to 0 counts as even, so the swing
        // keeps alternating across a relaunch and x does not drift.
        x += (frame & 1) ? 6.0f : -6.0f;  // a finger wiggling sideways keeps bending
        input.fingerMove(0, glm::vec2(x, 900.0f));
        scene.engine.step(kDt);
        // Makes the compiler treat the velocity as used, so the work behind it is kept.
        benchmark::DoNotOptimize(scene.shoot->ballVelocity);
    }
}
// Budget: 20 µs median.
BENCHMARK(KickFlightFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
