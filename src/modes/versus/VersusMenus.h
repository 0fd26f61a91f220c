#pragma once
// The shoot-outs' screens on the menu hub: the post-match panel the passed and failed screens share, and
// the leave-confirmation menu's buttons.
class MenuManager;
namespace platform {
class GameObject;
}

namespace versusscene {

void buildVersusScreens(MenuManager& hub, platform::GameObject& root);

}  // namespace versusscene
