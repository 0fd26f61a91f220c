/*
 * Opens the button it sits on whenever that is shown: if the stored unlock value is 1, it hides
 * the lock and hint and makes the button clickable, otherwise it leaves them as they are.
 */
#include "modes/versus/UnlockQuickShoots.h"

#include "data/GenericVariables.h"
#include "platform/ui/button.h"

void UnlockQuickShoots::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void UnlockQuickShoots::onEnable() {
    UnlockQuickShootsMode();
}

void UnlockQuickShoots::UnlockQuickShootsMode() {
    if (GenericVariables::IsQuickShootUnlocked() != 1) return;
    if (lockIcon) lockIcon->setActive(false);
    if (unlockText) unlockText->setActive(false);
    if (auto* button = gameObject().getComponent<platform::ui::Button>()) button->setInteractable(true);
}
