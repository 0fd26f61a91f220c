/*
 * Each enabling starts a routine that activates the skip button after kRevealDelay seconds.
 */
#include "levelend/LevelEndSkipButtonReveal.h"

void LevelEndSkipButtonReveal::onEnable() {
    startRoutine(reveal());
}

platform::Routine LevelEndSkipButtonReveal::reveal() {
    co_await platform::WaitForSeconds{kRevealDelay};
    if (SkipButton) SkipButton->setActive(true);
}
