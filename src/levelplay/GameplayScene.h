#pragma once
// The gameplay scene "Gameplay", build index 2: each subsystem adds its own objects to it.
#include "kick/GameplaySceneKeeper.h"
#include "kick/GameplaySceneKick.h"

namespace platform {
class Engine;
class SceneManager;
}  // namespace platform

class GamePlayManager;

inline constexpr int kGameplayBuildIndex = 2;
inline constexpr const char* kGameplaySceneName = "Gameplay";

struct GameplayScene {
    kickscene::KickScene kick;
    kickscene::KeeperPieces keeper;
    GamePlayManager* level = nullptr;
};

GameplayScene buildGameplayScene(platform::Engine& engine);
void registerGameplayScene(platform::SceneManager& scenes);
