#pragma once
// The level controller's part of the gameplay scene: the controller wired to the kick core's goal and ball,
// its effects and text templates, the keeper's mount, the football models, the stadiums with their markers
// and skies, the keeper outfits; and the kicker and keeper templates it creates its models from.
namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace kickscene {
struct KickScene;
struct KickerPieces;
}  // namespace kickscene

class GamePlayManager;
class MenuManager;

namespace levelplayscene {

inline constexpr int kEnvironments = 5;
inline constexpr int kKeeperOutfits = 3;
inline constexpr int kFootballs = 64;

// The head props and the female hairs a character model wears when dressed, all hidden.
void addHeadParts(platform::World& world, platform::GameObject& model);

// Two of each, by selected index: 0 male, 1 female. The kickers are the kick core's model, kept hidden:
// the controller's copies are shown.
void addCharacterTemplates(platform::World& world, MenuManager& hub);

// The scene's kicker serves as the model of the character selected when the scene is built.
GamePlayManager& buildLevelPlay(platform::World& world, const kickscene::KickScene& kick,
                                const kickscene::KickerPieces& kicker, platform::GameObject* canvas);

}  // namespace levelplayscene
