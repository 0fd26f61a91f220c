/*
 * Builds the gameplay tutorial's canvas in code and wires its objects into the TutorialManager
 * added to it. The hand, fireball, ball and text are nested in the tutorial screen, so hiding that
 * screen hides them together, while the dark backdrop sits beside it and is switched separately.
 */
#include "menus/TutorialScene.h"

#include <memory>
#include <string>

#include "menus/ScreenPalette.h"
#include "menus/TutorialManager.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/gameobject.h"
#include "platform/ui/builder.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ui = platform::ui;

namespace tutorialscene {

namespace {

constexpr platform::Color kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr platform::Color kHand{1.0f, 1.0f, 1.0f, 1.0f};
using screenpalette::kFire;
constexpr int kSortingOrder = 15;  // over the play display, under the hub

using ui::at;

// Each call makes a new controller, so the two hands share no states. The names must match those
// TutorialManager passes to play.
std::shared_ptr<platform::AnimatorController> handMoves() {
    auto c = std::make_shared<platform::AnimatorController>("TutorialHand");
    for (const char* state : {"TutorialHandIdle", "TutorialHandAnim", "TutorialHandAnim3",
                              "TutorialHandAnim4", "TutorialHandAnim5", "TutorialHandAnimGoalKeeperTutorial"})
        c->addState(state, 1.0f, true);
    return c;
}

// A hint that announces its showing, with its picture inside.
platform::GameObject& hint(platform::GameObject& parent, const char* field, const char* icon,
                           const ui::Place& place, platform::Color color) {
    // The field's name becomes the element's: "HandObject" gives "TutorialManager.HandObject", and
    // its picture adds "Image".
    const std::string name = std::string("TutorialManager.") + field;
    platform::GameObject& panel = ui::makePanel(parent, name, place, false);
    // Tests the first character, so icon must not be null; a name of no length gives a plain
    // coloured area, as the backdrop uses.
    if (*icon)
        ui::makeIcon(panel, name + "Image", icon, ui::Place::fill(), color);
    else
        ui::makeImage(panel, name + "Image", ui::Place::fill(), color);
    return panel;
}

}  // namespace

TutorialManager& buildGameplayTutorial(platform::World& world) {
    platform::GameObject& canvas = ui::makeCanvas(world, "TutorialCanvas", kSortingOrder);
    auto& tutorial = canvas.addComponent<TutorialManager>();
    // Neither the backdrop nor the hints catch taps: the swipe area and the fire button stay reachable.
    platform::GameObject& screen =
        ui::makePanel(canvas, "TutorialManager.TutorialScreen", ui::Place::fill(), false);
    tutorial.TutorialScreen = &screen;
    // A child of the canvas, not of the screen, which is why TurnOffGameplayTutorial hides the two
    // one by one.
    tutorial.BlackScreen = &hint(canvas, "BlackScreen", "", ui::Place::fill(), kDim);
    platform::GameObject& hand = hint(screen, "HandObject", "Pin", at(0.5f, 0.3f, 0, 0, 140, 140), kHand);
    tutorial.HandObject = &hand;
    tutorial.HandAnimation = &hand.addComponent<platform::Animator>(handMoves());
    // Has the same place and size as FireObject2 below; the second differs by carrying its own
    // hand.
    tutorial.FireObject = &hint(screen, "FireObject", "Fireball", at(1, 0, -160, 560, 120, 120), kFire);
    platform::GameObject& fire =
        hint(screen, "FireObject2", "Fireball", at(1, 0, -160, 560, 120, 120), kFire);
    tutorial.FireObject2 = &fire;
    // The second hand points at the fire button while the fireball hint shows.
    platform::GameObject& hand2 = hint(fire, "HandObject2", "Pin", at(0.5f, 0, 0, -150, 140, 140), kHand);
    // TutorialManager keeps only this hand's animator, not its object, so it is made active here
    // and then appears and disappears with FireObject2.
    hand2.setActive(true);
    tutorial.HandAnimation2 = &hand2.addComponent<platform::Animator>(handMoves());
    tutorial.ExtraBallObject =
        &hint(screen, "ExtraBallObject", "Ball", at(0.5f, 0.5f, 300, 0, 120, 120), kHand);
    tutorial.TutorialText = &ui::makeText(screen, "TutorialManager.TutorialText",
                                          at(0.5f, 0.7f, 0, 0, 900, 140), "Swipe to shoot", 52);
    return tutorial;
}

}  // namespace tutorialscene
