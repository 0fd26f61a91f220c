/*
 * Runs the keeper hint as one coroutine used twice: the first pass shows it and starts the second,
 * which hides it after a second.
 */
#include "menus/TutorialManager.h"

#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/animator.h"

void TutorialManager::TutorialGoalkeeperEnabler(bool active) {
    startRoutine(keeperHint(active));
}

platform::Routine TutorialManager::keeperHint(bool active) {
    co_await platform::WaitForSeconds{active ? 0.0f : 1.0f};
    if (MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance())
        match->FirstTimeBeingGoalKeeper = false;
    for (const ObjectRef* o : {&TutorialScreen, &HandObject})
        if (*o) (*o)->setActive(active);
    // Ends the chain: the hiding pass must not play the move or start another pass.
    if (!active) co_return;
    if (auto* hand = HandObject ? HandObject->getComponent<platform::Animator>() : nullptr)
        hand->play("TutorialHandAnimGoalKeeperTutorial");
    TutorialGoalkeeperEnabler(false);
}
