#include "levelplay/GameplayScene.h"

#include "levelplay/GamePlayManager.h"
#include "levelplay/HudScene.h"
#include "platform/engine.h"
#include "platform/scene.h"

GameplayScene buildGameplayScene(platform::Engine& engine) {
    platform::World& world = engine.world();
    GameplayScene s;
    s.kick = kickscene::buildKickScene(world);
    s.cameras = kickscene::buildCameraRig(world, s.kick.camera, s.kick.ball);
    s.kicker = kickscene::buildKicker(world, s.kick.ball);

    platform::GameObject& level = world.create("GamePlayManager");
    s.level = &level.addComponent<GamePlayManager>();
    s.level->AreaShoot = s.kick.camera.kickArea;
    s.level->Football = s.kick.ball.ball;
    s.level->Player = s.kicker.kicker;
    s.level->TargetBall = s.kicker.kickSpot;
    s.hud = &buildHud(world);
    return s;
}

void registerGameplayScene(platform::SceneManager& scenes) {
    scenes.registerScene(kGameplayBuildIndex, kGameplaySceneName,
                         [](platform::Engine& engine) { buildGameplayScene(engine); });
}
