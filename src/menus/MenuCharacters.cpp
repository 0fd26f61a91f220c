#include "menus/MenuCharacters.h"

#include <memory>
#include <string>

#include "menus/MenuManager.h"
#include "menus/spinLogic.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/world.h"

namespace menuscreens {

namespace {

// The panel shows the model 600 times its size and its parts' colliders grow with it: a light body
// keeps a finger's drag turning it at a hand's pace.
constexpr float kMenuPlayerMass = 0.01f;
constexpr float kTurntableTorque = 300.0f;

std::shared_ptr<platform::AnimatorController> idleController() {
    auto c = std::make_shared<platform::AnimatorController>("MenuPlayer");
    c->addState("Idle_WithFootball", 2.0f, true);
    c->addState("Idle_WithFootballFemale", 2.0f, true);
    return c;
}

}  // namespace

void addMenuCharacters(platform::World& world, MenuManager& hub) {
    hub.Players_CharacterArray_Menus.clear();
    for (std::size_t i = 0; i < hub.Players_CharacterArray.size(); ++i) {
        platform::GameObject* kicker = hub.Players_CharacterArray[i].get();
        if (!kicker) {
            hub.Players_CharacterArray_Menus.emplace_back(nullptr);
            continue;
        }
        platform::GameObject& model = platform::instantiate(*kicker);
        model.setName("MenuPlayer");
        model.setActive(false);
        world.dontDestroyOnLoad(model);
        if (auto* animator = model.getComponent<platform::Animator>()) {
            animator->setController(idleController());
            // Model 0 is the male kicker; the others stand as the female one does.
            animator->play(i == 0 ? "Idle_WithFootball" : "Idle_WithFootballFemale", 0, 0.0f);
        }
        if (auto* figure = model.getComponent<platform::FigureRenderer>()) {
            figure->motions.emplace_back("Idle_WithFootball", platform::Motion::Stand);
            figure->motions.emplace_back("Idle_WithFootballFemale", platform::Motion::Stand);
        }
        auto& body = model.addComponent<platform::Rigidbody>();
        body.setUseGravity(false);
        body.setMass(kMenuPlayerMass);
        auto& turntable = model.addComponent<spinLogic>();
        turntable.zoomSpeed = kTurntableTorque;
        turntable.setEnabled(false);  // the home panel switches it on
        hub.Players_CharacterArray_Menus.emplace_back(&model);
    }
}

}  // namespace menuscreens
