/*
 * Opens and closes the collider that a swipe starts from. After start, the shot event closes it,
 * until the first successful opening drops that subscription. An opening also opens the touch gate
 * on Shoot.
 */
#include "kick/KickAreaController.h"

#include "kick/Shoot.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/physics.h"

void KickAreaController::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void KickAreaController::start() {
    Shoot::EventShoot().add(this, &KickAreaController::DisableKickArea);
    listening_ = true;
}

void KickAreaController::onDestroy() {
    Shoot::EventShoot().remove(this, &KickAreaController::DisableKickArea);
}

void KickAreaController::DisableKickArea() {
    if (auto* collider = getComponent<platform::Collider>()) collider->setEnabled(false);
    platform::Log::debug("DisableKickArea CALLED");
}

// Without a collider it returns at once, so the touch gate is not opened either.
void KickAreaController::EnableKickArea() {
    auto* collider = getComponent<platform::Collider>();
    if (!collider) return;
    collider->setEnabled(true);
    platform::Log::debug("Enable Kick Area");
    // listening_ is true only while subscribed, so the removal happens once, and an opening before
    // start leaves the later subscription alone.
    if (listening_) {
        Shoot::EventShoot().remove(this, &KickAreaController::DisableKickArea);
        listening_ = false;
    }
    // The scene binds the touch gate to the area: a turn takes input once its kick area is open.
    if (Shoot::share()) Shoot::share()->enableTouch();
}
