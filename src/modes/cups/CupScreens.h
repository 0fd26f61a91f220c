#pragma once
// The cups on the menu hub: the cup manager with the teams, and the scripts of each cup's panels.
namespace platform {
class GameObject;
}
class MenuManager;

namespace cupscreens {

void build(MenuManager& hub, platform::GameObject& root);

}  // namespace cupscreens
