/*
 * Assembles the view-side pieces of the gameplay scene: the rig around the main camera and the
 * kicker's figure. Both builders take the ball's pieces, cope with a null ball by skipping what
 * depends on it, and return structs of plain pointers into the world they filled. The kicker's
 * three controllers go into the shared resources before his model is built; his animator gets none
 * of them here, so one has to be assigned before he can play a state. Poses then come from
 * matching the animator's state names against the figure's motion table.
 */
#include "kick/GameplaySceneKicker.h"

#include <memory>
#include <string>

#include "kick/CameraManager.h"
#include "kick/PlayerAttributeController.h"
#include "kick/PlayerScript.h"
#include "kick/SlowMotion.h"
#include "kick/SmoothLookAt.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/camera.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/resources.h"
#include "platform/rig.h"
#include "platform/world.h"

namespace kickscene {

namespace {

using platform::GameObject;
using platform::World;

constexpr platform::Color kKickerShirt{0.78f, 0.1f, 0.12f, 1.0f};
constexpr platform::Color kKickerSkin{0.86f, 0.66f, 0.5f, 1.0f};

// "Shoot" leads from Idle into the run-up; from there the states follow each other by time alone
// until AfterShot loops. No transition added here leads into Celebration or Lose, so they have to
// be played by name.
std::shared_ptr<platform::AnimatorController> kickerController(const std::string& name,
                                                               const KickerAnimationTiming& t) {
    auto c = std::make_shared<platform::AnimatorController>(name);
    c->addBool("Shoot");
    c->addBool("NextTurn");
    c->addFloat("Speed", 1.0f);
    c->addState("Idle", t.idle, true);
    // "Speed" starts at 1, so Player1's run-up lasts its 0.30 s; at 2 it would last 0.15 s. The
    // other states ignore it.
    c->addState("RunUp", t.runUp).speedParameter = "Speed";
    c->addState("Shot", t.shot);
    c->addState("AfterShot", 1.0f, true);
    // Level end: the celebration plays whatever clip fills its "Celebrate" slot.
    c->addState("Celebration", std::make_shared<platform::AnimationClip>("Celebrate", 3.0f, true));
    c->addState("Lose", 2.0f, true);
    c->addTransition("Idle", "RunUp").when("Shoot");
    // With no bool to wait for, each clip runs to its end: at speed 1, Player1 spends 0.30 + 0.50
    // = 0.80 s on run-up and shot.
    c->addTransition("RunUp", "Shot").exitAt(1.0f);
    c->addTransition("Shot", "AfterShot").exitAt(1.0f);
    c->addTransition("", "Idle").when("NextTurn");
    return c;
}

// Finger rays see through the kicker: it stands in the view beside the ball.
GameObject& bodyPart(World& world, const std::string& name, GameObject& parent,
                     const glm::vec3& localPosition) {
    // The layer is set on each part because the colliders sit on the parts, not on the kicker's
    // root.
    GameObject& o = world.create(name, &parent.transform());
    o.transform().setLocalPosition(localPosition);
    o.setLayer(platform::Physics::kIgnoreRaycastLayer);
    return o;
}

}  // namespace

// The manager is only looked up, so it must already be on the camera object. Without it the ball
// wiring is skipped, yet the look-at is still added; the slow motion is made even with no camera.
CameraRigPieces buildCameraRig(World& world, const CameraPieces& camera, const BallPieces& ball) {
    CameraRigPieces r;
    if (camera.camera) {
        r.manager = camera.camera->getComponent<CameraManager>();
        r.lookAt = &camera.camera->addComponent<SmoothLookAt>();
    }
    if (r.manager) {
        r.manager->_cameraMain = camera.camera;
        if (camera.component) r.manager->_camerasMain = {camera.component};
        if (ball.ball) r.manager->ball = &ball.ball->transform();
    }
    r.slowMotionObject = &world.create("SlowMotion");
    r.slowMotion = &r.slowMotionObject->addComponent<SlowMotion>();
    return r;
}

// Index 0 becomes "Player1". A name already registered keeps its controller, so repeated calls are
// harmless and references handed out earlier stay current.
void registerKickerAnimations() {
    for (std::size_t i = 0; i < kKickerAnimations.size(); ++i) {
        const std::string name = "Player" + std::to_string(i + 1);
        if (!platform::Resources::registry().contains(name))
            platform::Resources::add(name, kickerController(name, kKickerAnimations[i]));
    }
}

// The order matters: the spot comes before the kicker, who copies its position, and the body's and
// head's renderers come before the figure that reads them. The figure's approach is an offset from
// the spot: (-0.42 + 1.3, 0, -0.38 + 0.8) = (0.88, 0, 0.42).
KickerPieces buildKicker(World& world, const BallPieces& ball) {
    registerKickerAnimations();
    KickerPieces k;
    if (ball.ball) {
        k.kickSpot = &world.create("KickSpot", &ball.ball->transform());
        // The spot is the ball's child, so taking away the ball's own local height brings it down
        // to height zero of the ball's parent, as long as the ball is unturned and unscaled.
        k.kickSpot->transform().setLocalPosition(
            {kKickSpotX, -ball.ball->transform().localPosition().y, kKickSpotZ});
    }

    k.kicker = &world.create("Player");
    GameObject& kicker = *k.kicker;
    kicker.setTag("Player");
    kicker.setLayer(platform::Physics::kIgnoreRaycastLayer);
    // Copied once: the kicker is no child of the spot and does not follow when the ball moves.
    if (k.kickSpot) kicker.transform().setPosition(k.kickSpot->transform().position());
    k.animator = &kicker.addComponent<platform::Animator>();

    k.body = &bodyPart(world, "Body", kicker, {0.0f, kKickerBodyHeight * 0.5f, 0.0f});
    auto& trunk = k.body->addComponent<platform::CapsuleCollider>();
    trunk.setRadius(kKickerBodyRadius);
    trunk.setHeight(kKickerBodyHeight);
    auto& shirt = k.body->addComponent<platform::Renderer>();
    shirt.setShape(platform::MeshKind::Capsule,
                   {2.0f * kKickerBodyRadius, kKickerBodyHeight, 2.0f * kKickerBodyRadius}, kKickerShirt);
    // The game dresses these materials with the selected kit's and face's pictures.
    shirt.setSharedMaterial(std::make_shared<platform::Material>("KickerKit"));

    // The head's centre at 1.5 + 0.12 = 1.62 lets it rest exactly on the trunk's top.
    k.head = &bodyPart(world, "Head", kicker, {0.0f, kKickerBodyHeight + kKickerHeadRadius, 0.0f});
    k.head->addComponent<platform::SphereCollider>().setRadius(kKickerHeadRadius);
    auto& face = k.head->addComponent<platform::Renderer>();
    face.setShape(platform::MeshKind::Sphere, glm::vec3(2.0f * kKickerHeadRadius), kKickerSkin);
    face.setSharedMaterial(std::make_shared<platform::Material>("KickerFace"));

    // Drawn as a player in the kit and face the game dresses the body and head with.
    auto& figure = kicker.addComponent<platform::FigureRenderer>();
    figure.setHeight(kKickerBodyHeight + 2.0f * kKickerHeadRadius + 0.06f);
    figure.kit.shirt = kKickerShirt;
    figure.kit.socks = kKickerShirt;
    figure.face.skin = kKickerSkin;
    figure.kitFrom = k.body->getComponent<platform::Renderer>();
    figure.faceFrom = k.head->getComponent<platform::Renderer>();
    // The run-up ends with the standing foot beside the ball.
    figure.approach = {kStrikeX - kKickSpotX, 0.0f, kStrikeZ - kKickSpotZ};
    using platform::Motion;
    // The keys repeat the six state names of kickerController; a state renamed there must be
    // renamed here too.
    figure.motions = {{"Idle", Motion::Stand},
                      {"RunUp", Motion::RunUp},
                      {"Shot", Motion::Kick},
                      {"AfterShot", Motion::FollowThrough},
                      {"Celebration", Motion::Celebrate},
                      {"Lose", Motion::Dejected}};

    k.script = &kicker.addComponent<PlayerScript>();
    k.attributes = &kicker.addComponent<PlayerAttributeController>();
    k.attributes->UIPlayerSkin = k.head;
    k.attributes->UIPlayerBody = k.body;
    k.attributes->PlayerHead = k.head;
    k.attributes->_PlayerRig = &kicker.addComponent<platform::Rig>();
    return k;
}

}  // namespace kickscene
