#pragma once
// The level end's objects. In the gameplay scene: the staging with its cameras, stand positions, overlay,
// skip buttons and trophy timeline. In the menu hub, kept across scenes: the level-complete summary
// (pop-up 4) and the level-fail panel (pop-up 5).
#include "data/Screens.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

class GamePlayManager;
class LevelCompleteMenu;
class LevelEndCelebrationManager;
class MenuManager;

namespace levelendscene {

inline constexpr int kLevelCompletePopUp = screens::LevelComplete;
inline constexpr int kLevelFailPopUp = screens::LevelFail;

LevelEndCelebrationManager& buildLevelEndStaging(platform::World& world, GamePlayManager& level);

struct LevelEndPopUps {
    platform::GameObject* summary = nullptr;  // "LevelCompleteMenu"
    platform::GameObject* fail = nullptr;     // "LevelFailMenu", restart button "LevelFailRestartButton"
    LevelCompleteMenu* menu = nullptr;
};
// Adds the two pop-ups to the hub's list on a kept canvas of their own; a hub that has them already keeps
// its own.
LevelEndPopUps buildLevelEndPopUps(platform::World& world, MenuManager& hub);

}  // namespace levelendscene
