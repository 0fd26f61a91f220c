/*
 * Starts a timer on start and destroys its own object after waitSec seconds.
 */
#include "kick/DestroyDestructedDart.h"

#include "platform/objects.h"

void DestroyDestructedDart::start() {
    startRoutine(removeLater());
}

platform::Routine DestroyDestructedDart::removeLater() {
    co_await platform::WaitForSeconds{waitSec};
    platform::destroy(gameObject());
}
