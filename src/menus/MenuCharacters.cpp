#include "menus/MenuCharacters.h"

#include <memory>
#include <string>

#include "kick/BallRendererHandler.h"
#include "kick/PlayerAttributeController.h"
#include "kick/PlayerScript.h"
#include "levelplay/LevelPlayScene.h"
#include "menus/MenuManager.h"
#include "menus/spinLogic.h"
#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/renderer.h"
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
    // A bought or previewed celebration's clip takes the place of this one.
    c->addState("Celebration", std::make_shared<platform::AnimationClip>("Celebrate", 2.0f));
    return c;
}

// The ball at the character's feet: one model per catalogue ball, the selected one shown.
void addBallHolder(platform::World& world, platform::GameObject& model) {
    auto* parts = model.getComponent<PlayerAttributeController>();
    if (!parts) return;
    platform::GameObject& holder = world.create("UIFootball", &model.transform());
    holder.transform().setLocalPosition({0.25f, 0.11f, 0.3f});
    auto& balls = holder.addComponent<BallRendererHandler>();
    for (int i = 0; i < levelplayscene::kFootballs; ++i) {
        platform::GameObject& ball = world.create("Football_" + std::to_string(i), &holder.transform());
        auto& look = ball.addComponent<platform::Renderer>();
        look.setShape(platform::MeshKind::Sphere, glm::vec3(0.22f));
        auto leather = std::make_shared<platform::Material>("Football_" + std::to_string(i));
        leather->setMainTexture(std::make_shared<platform::Texture>("FootballPanels" + std::to_string(i)));
        look.setSharedMaterial(std::move(leather));
        ball.setActive(i == 0);
        balls.foorball_Renderers.emplace_back(&ball);
    }
    parts->UIFootball = &holder;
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
        // The menus pose him themselves: the kick's script would put the kick's animations on him.
        if (auto* kick = model.getComponent<PlayerScript>()) {
            kick->setEnabled(false);
            platform::destroy(*kick);
        }
        if (auto* animator = model.getComponent<platform::Animator>()) {
            animator->setController(idleController());
            // Model 0 is the male kicker; the others stand as the female one does.
            animator->play(i == 0 ? "Idle_WithFootball" : "Idle_WithFootballFemale", 0, 0.0f);
        }
        if (auto* figure = model.getComponent<platform::FigureRenderer>()) {
            figure->motions.emplace_back("Idle_WithFootball", platform::Motion::Stand);
            figure->motions.emplace_back("Idle_WithFootballFemale", platform::Motion::Stand);
        }
        addBallHolder(world, model);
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
