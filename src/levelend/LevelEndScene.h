#pragma once
// The level end's objects. In the gameplay scene: the staging with its cameras, stand positions, overlay,
// skip buttons and trophy timeline, and the reward key. In the menu hub, kept across scenes: the
// level-complete summary (pop-up 4), the level-fail panel (pop-up 5) and the reward screens.
#include "data/Screens.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

class GamePlayManager;
class LevelCompleteMenu;
class LevelEndCelebrationManager;
class MenuManager;
class RewardkeyController;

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

// The hub's practice end menu, reward-kick offer and result menus and chest room, on the hub's canvas.
void buildRewardScreens(platform::World& world, MenuManager& hub, platform::GameObject& root);
// The gameplay scene's reward key: its controller, template and spots.
RewardkeyController& buildRewardKey(platform::World& world);

}  // namespace levelendscene
