/*
 * Sets up a corner player in one of three variants and plays its move when the ball arrives. start
 * picks the variant from the parent's name and arranges the parts; onTriggerEnter uses the same
 * variant to choose the animation, then switches the trigger object off. Missing parts are
 * skipped, so a partly wired figure still works.
 */
#include "kick/HeaderPlayerHurdleController.h"

#include <string>

#include "platform/animator.h"
#include "platform/clone.h"
#include "platform/math.h"
#include "platform/physics.h"

namespace {

using Variant = HeaderPlayerHurdleController::Variant;

// The search is case-sensitive and the first match wins: a name holding both "Header" and "Volley"
// gives Header.
Variant variantOf(const std::string& name) {
    if (name.find("Header") != std::string::npos) return Variant::Header;
    if (name.find("BicycleKick") != std::string::npos) return Variant::BicycleKick;
    if (name.find("Volley") != std::string::npos) return Variant::Volley;
    return Variant::None;
}

// Positions are local, so the layout moves with each object's parent.
void place(platform::GameObject* o, const glm::vec3& localPosition) {
    if (o) o->transform().setLocalPosition(localPosition);
}

void turn(platform::GameObject* o, const glm::vec3& euler) {
    if (o) o->transform().setLocalRotation(platform::eulerToQuat(euler));
}

void size(platform::GameObject* o, float scale) {
    if (o) o->transform().setLocalScale(glm::vec3(scale));
}

}  // namespace

void HeaderPlayerHurdleController::start() {
    variant_ = ParentObject ? variantOf(ParentObject->name()) : Variant::None;
    platform::GameObject* player = HeaderPlayerAnimator ? &HeaderPlayerAnimator->gameObject() : nullptr;
    platform::GameObject* diverter = Diverter.get();
    platform::GameObject* ring = AimRing.get();
    switch (variant_) {
        case Variant::Header:
            place(player, {-0.1803191f, -0.01000023f, -3.2f});
            place(diverter, {0.1f, 1.91f, -2.99f});
            turn(diverter, {-4.166f, -52.62f, -8.6f});
            place(ring, {3.91f, 1.905f, -2.668f});
            size(ring, 3.5f);
            break;
        // The deflector and the ring's scale are not touched here, so they keep the values set in
        // the scene.
        case Variant::BicycleKick:
            place(player, {0.1f, -0.01000023f, -3.29f});
            place(ring, {6.14f, 1.905f, -2.668f});
            break;
        case Variant::Volley:
            place(player, {0.1f, -0.01000023f, -3.29f});
            place(diverter, {0.49f, 0.59f, -3.03f});
            turn(diverter, {1.417f, -52.902f, 12.656f});
            place(ring, {9.85f, 0.99f, -2.32f});
            size(ring, 2.0f);
            break;
        // An unknown name or a missing parent leaves the whole layout as it was.
        case Variant::None:
            break;
    }
}

void HeaderPlayerHurdleController::onTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().compareTag("Ball")) return;
    platform::Animator* animator = HeaderPlayerAnimator.get();
    platform::GameObject* player = animator ? &animator->gameObject() : nullptr;
    // The bicycle kick and volley turn the figure just before playing, so until the ball arrives
    // it stands in its original rotation. The header needs no turn.
    switch (variant_) {
        case Variant::Header:
            if (animator) animator->play("Header");
            break;
        case Variant::BicycleKick:
            turn(player, {0.0f, 235.0f, 0.0f});
            if (animator) animator->play("BicycleKick");
            break;
        case Variant::Volley:
            turn(player, {0.0f, 82.6f, 0.0f});
            if (animator) animator->play("Volley");
            break;
        // Without a variant nothing plays, yet the trigger is still switched off below.
        case Variant::None:
            break;
    }
    // The figure reacts once.
    gameObject().setActive(false);
}

void HeaderPlayerHurdleController::remapReferences(const platform::CloneMap& map) {
    map.remap(HeaderPlayerAnimator);
    map.remap(ParentObject);
    map.remap(AimRing);
    map.remap(Diverter);
}
