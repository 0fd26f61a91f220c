#pragma once
// The menu models: the play scene's kickers, posed at rest, on the home panel's turntable.
namespace platform {
class World;
}
class MenuManager;

namespace menuscreens {

// Fills `Players_CharacterArray_Menus` with one model per play kicker: a rigid body that only turns and
// a turntable, switched on by the home panel.
void addMenuCharacters(platform::World& world, MenuManager& hub);

}  // namespace menuscreens
