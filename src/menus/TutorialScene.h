#pragma once
// The gameplay tutorial's screen: the overlay with its dark backdrop, the two hands, the fireball hints,
// the text and the extra-ball object, each named after the TutorialManager field.
namespace platform {
class World;
}
class TutorialManager;

namespace tutorialscene {
TutorialManager& buildGameplayTutorial(platform::World& world);
}
