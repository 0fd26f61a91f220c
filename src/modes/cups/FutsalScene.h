#pragma once
// Futsal's parts of the scenes: in the gameplay scene the match, its score board, the start, pass and end
// cutscenes with their timelines and the pass button's press; on the menu hub the offer, the start menu and
// the result panel (the hub's three result fields name that one panel).
namespace platform {
class World;
}
class HudManager;
class MenuManager;

namespace futsalscene {

inline constexpr float kStartSeconds = 6.0f;
inline constexpr float kPassSeconds = 4.0f;
inline constexpr float kEndSeconds = 5.0f;
inline constexpr int kStartCutscenes = 2;
inline constexpr int kTeamPlayers = 4;  // outfield players a side

void buildMatch(platform::World& world, HudManager& hud);
void buildScreens(MenuManager& hub);

}  // namespace futsalscene
