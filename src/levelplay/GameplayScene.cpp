#include "levelplay/GameplayScene.h"

#include "levelplay/GamePlayManager.h"
#include "platform/engine.h"
#include "platform/scene.h"

GameplayScene buildGameplayScene(platform::Engine& engine) {
    platform::World& world = engine.world();
    GameplayScene s;
    s.kick = kickscene::buildKickScene(world);
    s.keeper = kickscene::buildGoalKeeper(world, s.kick);

    platform::GameObject& level = world.create("GamePlayManager");
    s.level = &level.addComponent<GamePlayManager>();
    s.level->AreaShoot = s.kick.camera.kickArea;
    s.level->Football = s.kick.ball.ball;
    return s;
}

void registerGameplayScene(platform::SceneManager& scenes) {
    scenes.registerScene(kGameplayBuildIndex, kGameplaySceneName,
                         [](platform::Engine& engine) { buildGameplayScene(engine); });
}
