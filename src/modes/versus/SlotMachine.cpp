/*
 * Drives a scroll view as a reel through a chain of delayed calls: OnSpin starts IncreaseSpeed,
 * which re-invokes itself and finally hands over to SlowSpeed. A spin locks the button and canSpin
 * until CanSpin is called.
 */
#include "modes/versus/SlotMachine.h"

#include "platform/random.h"
#include "platform/ui/button.h"

void SlotMachine::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void SlotMachineQuickShoot::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void SlotMachine::setButton(bool interactable) {
    if (auto* b = button ? button->getComponent<platform::ui::Button>() : nullptr)
        b->setInteractable(interactable);
}

void SlotMachine::push(float upward) {
    if (!slot) return;
    slot->setVelocity(slot->velocity() + glm::vec2(0.0f, upward));
    slot->markNotSettled();
}

void SlotMachine::OnSpin() {
    counter = 0;
    if (!canSpin) return;
    canSpin = false;
    setButton(false);
    invoke("IncreaseSpeed", 0.3f, &SlotMachine::IncreaseSpeed);
}

// From a counter of 0 this makes eleven pushes 0.3 seconds apart, then the random boost, and
// SlowSpeed follows 0.5 seconds later.
void SlotMachine::IncreaseSpeed() {
    if (counter <= 10) {
        ++counter;
        push(speed);
        invoke("IncreaseSpeed", 0.3f, &SlotMachine::IncreaseSpeed);
        return;
    }
    push(static_cast<float>(platform::Random::Range(1000, 5000)));
    counter += 5;
    invoke("SlowSpeed", 0.5f, &SlotMachine::SlowSpeed);
}

// Replaces the built-up vertical speed with a slow 20 and keeps the sideways speed.
void SlotMachine::SlowSpeed() {
    if (!slot) return;
    slot->setVelocity(glm::vec2(slot->velocity().x, 20.0f));
    slot->markNotSettled();
}

void SlotMachine::StopMovement() {
    if (slot) slot->stopMovement();
}

void SlotMachine::CanSpin() {
    canSpin = true;
    setButton(true);
    counter = 0;
}
