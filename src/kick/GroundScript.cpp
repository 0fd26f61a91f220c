/*
 * Deactivates tagged objects a fixed time after they touch the ground, with a separate timer for
 * every contact.
 */
#include "kick/GroundScript.h"

#include "platform/log.h"
#include "platform/physics.h"

void GroundScript::onCollisionEnter(const platform::Collision& collision) {
    platform::Log::debug("OnCollisionEnter ground script  ");
    platform::GameObject& other = collision.gameObject();
    if (!other.compareTag("Boxes") && !other.compareTag("Drums")) return;
    platform::Log::debug("BoxesDestroyer Boxes  ");
    startRoutine(BoxesDestroyer(&other));
}

platform::Routine GroundScript::BoxesDestroyer(platform::Ref<platform::GameObject> box) {
    platform::Log::debug("BoxesDestroyer Boxes  ");
    co_await platform::WaitForSeconds{2.0f};
    // The reference is tested again because the object may have been destroyed during the wait.
    if (box) box->setActive(false);
}
