/*
 * Either opens the dialogue after a short delay or goes straight to onClickOkay(), which switches
 * on the waiting objects.
 */
#include "services/AppTrackingHandler.h"

#include "data/GameConstants.h"

void AppTrackingHandler::onEnable() {
    if (GameConstants::GetApptrackingShowStatus() != "Show") {
        onClickOkay();
        return;
    }
    startRoutine(showDialogue());
    // Written as soon as the dialogue is scheduled, so the next enabling skips it even without a
    // confirmation.
    GameConstants::SetApptrackingShowStatu("NoShow");
}

platform::Routine AppTrackingHandler::showDialogue() {
    co_await platform::WaitForSeconds{kDialogueDelay};
    if (Dialogue) Dialogue->setActive(true);
}

void AppTrackingHandler::onClickOkay() {
    for (const auto* object : {&SceneObjects, &PluginCallBackManager, &AdsInitializer})
        if (*object) (*object)->setActive(true);
    gameObject().setActive(false);
}
