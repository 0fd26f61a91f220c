#pragma once
// The menus' own screens inside the hub: the home panel, the level map, the settings pop-up's switches and
// caption, the language panel, the exit dialog, the loading tips, the menu tutorial's overlays, the top
// bar and the sound manager. Each object is named after its class and field, or its class and handler,
// with ".N" for a number argument.
namespace platform {
class GameObject;
class World;
}  // namespace platform

class MenuManager;

namespace menuscreens {

void buildHomePanel(MenuManager& hub, platform::GameObject& home);
void buildLevelMap(MenuManager& hub, platform::GameObject& map);
void buildSettingsParts(MenuManager& hub, platform::GameObject& settings);
// The language panel, exit dialog, loading tips, top bar, menu tutorial and back key on the hub.
void buildShell(MenuManager& hub, platform::GameObject& root);
// The persistent sound manager with the game's named sounds, unless one lives.
void ensureSoundManager(platform::World& world);
// The bottom bar's dressing on the tab canvas.
void dressTabBar(platform::GameObject& bar);

}  // namespace menuscreens
