#pragma once
// The splash (build index 0) and the menus scene "Menus" (build index 1). The menus scene builds the menu
// hub with every panel, pop-up, header, counter and screen it holds, each object named "MenuManager." and
// the field (list entries with their index: "MenuManager.popUps.3"), a button without a field after the
// operation it runs ("MenuManager.settingBackbutton"). A screen that a later subsystem fills is an empty
// named panel here; that subsystem adds its content under it.
namespace platform {
class Engine;
class SceneManager;
class World;
}  // namespace platform

class MenuManager;
class SplashScreenPlay;

namespace menusscene {

// The persistent hub with all its objects; the level-end pop-ups 4 and 5 and the character templates
// come from their own subsystems' builders.
MenuManager& buildMenuHub(platform::World& world);
// The published hub, else one found in the loaded scenes, else a new one: the gameplay scene builds the
// hub itself only when the menus scene was never loaded (the runner's scene command, tests).
MenuManager& ensureMenuHub(platform::World& world);

// The scene's own objects beside the hub: the menu camera and the tab navigation.
void buildMenusScene(platform::Engine& engine);
void registerMenusScene(platform::SceneManager& scenes);

// The intro video, its sound and the loading menu's template.
SplashScreenPlay& buildSplashScene(platform::Engine& engine);
void registerSplashScene(platform::SceneManager& scenes);

}  // namespace menusscene
