#pragma once
// The customisation catalogue as the hub carries it: 48 kits, 6 male and 6 female faces, 64 balls, 12
// celebrations and 22 head props with their pictures, clips and coin prices; and the customisation screen
// on the hub's panel 1, its buttons named "CustomizationScript.Handler.N".
namespace platform {
class GameObject;
class World;
}  // namespace platform

class CustomizationScript;
class MenuManager;

namespace customisationscene {

inline constexpr int kKits = 48;
inline constexpr int kFaces = 6;
inline constexpr int kBalls = 64;
inline constexpr int kCelebrations = 12;
inline constexpr int kHeadProps = 22;

// The catalogue that lives, or a new one on its own object (under parent, else kept across loads).
CustomizationScript& ensureCatalogue(platform::World& world, platform::GameObject* parent = nullptr);

// The coin price of an item of a kind (by the catalogue's kind number).
int priceOf(int kind, int item);

// The screen on panel 1 of the hub, wired to the hub's catalogue.
void buildCustomisationScreen(MenuManager& hub, CustomizationScript& catalogue, platform::GameObject& panel);

}  // namespace customisationscene
