#pragma once
// The cups' part of the gameplay scene: the cutscene manager with its overlay and the two trophy timelines,
// each a set of its own (root, camera, timeline with "KickPlayer" and "GKPlayer" tracks), whose content is
// plain moves of the camera, the trophy and the bound kicker and keeper.
namespace platform {
class World;
}
class WorldCupCutSceneManager;

namespace cupcutscenes {

inline constexpr float kWonSeconds = 6.0f;
inline constexpr float kFailSeconds = 4.5f;

WorldCupCutSceneManager& build(platform::World& world);

}  // namespace cupcutscenes
