/*
 * Declares the record that building the gameplay scene hands back, together with the functions
 * that build the scene and register it with the scene manager. The raw pointers start null, and
 * copying the record copies addresses, not the objects behind them. Build index and name are taken
 * from screens::kGameplay, so that entry stays the one place to change them.
 */
#pragma once
// The gameplay scene "Gameplay", build index 2: each subsystem adds its own objects to it.
#include "data/Screens.h"
#include "kick/GameplaySceneKeeper.h"
#include "kick/GameplaySceneKick.h"
#include "kick/GameplaySceneKicker.h"
#include "levelplay/CutsceneScene.h"
#include "modes/versus/VersusScene.h"

namespace platform {
class Engine;
class SceneManager;
}  // namespace platform

class GamePlayManager;
class GiftHandlerGameplay;
class HudManager;
class HudManagerMultiplayer;
class LevelEndCelebrationManager;

inline constexpr int kGameplayBuildIndex = screens::kGameplay.buildIndex;
inline constexpr const char* kGameplaySceneName = screens::kGameplay.name;

struct GameplayScene {
    kickscene::KickScene kick;
    kickscene::KeeperPieces keeper;
    kickscene::CameraRigPieces cameras;
    kickscene::KickerPieces kicker;
    GamePlayManager* level = nullptr;
    HudManager* hud = nullptr;
    LevelEndCelebrationManager* levelEnd = nullptr;
    HudManagerMultiplayer* versusHud = nullptr;
    cutscenescene::CutscenePieces cutscenes;
    GiftHandlerGameplay* gifts = nullptr;
    versusscene::MatchPieces versus;
    QuickShootsMultiplayerManager* race = nullptr;
};

GameplayScene buildGameplayScene(platform::Engine& engine);
void registerGameplayScene(platform::SceneManager& scenes);
