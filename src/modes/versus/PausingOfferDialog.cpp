/*
 * Freezes play a set delay after the dialog shows and undoes it in two halves. onDisable gives
 * back the buttons and the kick area, but the time scale is restored only by resumeAndHide. A
 * subclass that hides itself another way has to set the scale to 1 itself.
 */
#include "modes/versus/PausingOfferDialog.h"

#include "kick/KickAreaController.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "modes/versus/VersusEntry.h"
#include "platform/gameobject.h"

void PausingOfferDialog::onEnable() {
    invoke("pause", pauseDelay_, &PausingOfferDialog::pause);
}

void PausingOfferDialog::pause() {
    if (versusentry::inGameplay()) {
        if (KickAreaController* area = KickAreaController::instance()) area->DisableKickArea();
        MenuManager::ChangeTimeScale(0.0f);
    } else {
        MenuManager::ChangeTimeScale(1.0f);
    }
}

void PausingOfferDialog::onDisable() {
    // Closed before its pause, it must not freeze play afterwards.
    cancelInvoke("pause");
    // Over the menus pause takes nothing away, so there is nothing to give back.
    if (!versusentry::inGameplay()) return;
    if (HudManager* hud = HudManager::instance()) hud->InterectableOnOffOnscreenButtons(true);
    if (KickAreaController* area = KickAreaController::instance()) area->EnableKickArea();
}

void PausingOfferDialog::resumeAndHide() {
    MenuManager::ChangeTimeScale(1.0f);
    gameObject().setActive(false);
}
