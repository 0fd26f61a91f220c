#include "levelplay/GameplayScene.h"

#include "kick/GameplaySceneKeeper.h"
#include "kick/GameplaySceneKick.h"
#include "levelplay/GamePlayManager.h"
#include "platform/engine.h"
#include "platform/scene.h"

void buildGameplayScene(platform::Engine& engine) {
    platform::World& world = engine.world();
    const kickscene::KickScene kick = kickscene::buildKickScene(world);
    kickscene::buildGoalKeeper(world, kick);

    platform::GameObject& level = world.create("GamePlayManager");
    auto& manager = level.addComponent<GamePlayManager>();
    manager.AreaShoot = kick.camera.kickArea;
    manager.Football = kick.ball.ball;
}

void registerGameplayScene(platform::SceneManager& scenes) {
    scenes.registerScene(kGameplayBuildIndex, kGameplaySceneName, buildGameplayScene);
}
