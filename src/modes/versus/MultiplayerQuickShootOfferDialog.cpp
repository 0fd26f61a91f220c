/*
 * Hides the offer, hands the on-screen buttons back, and only then raises the event, so listeners
 * find both done.
 */
#include "modes/versus/MultiplayerQuickShootOfferDialog.h"

#include "levelplay/HudManager.h"
#include "platform/gameobject.h"

void MultiplayerQuickShootOfferDialog::OnClickCloseButton() {
    gameObject().setActive(false);
    if (HudManager* hud = HudManager::instance()) hud->InterectableOnOffOnscreenButtons(true);
    QuickShootDialogTurnedOff_().raise();
}
