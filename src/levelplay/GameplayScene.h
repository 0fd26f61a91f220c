#pragma once
// The gameplay scene "Gameplay", build index 2: each subsystem adds its own objects to it.
namespace platform {
class Engine;
class SceneManager;
}  // namespace platform

inline constexpr int kGameplayBuildIndex = 2;
inline constexpr const char* kGameplaySceneName = "Gameplay";

void buildGameplayScene(platform::Engine& engine);
void registerGameplayScene(platform::SceneManager& scenes);
