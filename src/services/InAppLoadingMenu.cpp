/*
 * Watches each frame for the end of a wait, a purchase's or an advert request's. Closing and
 * outside removal both pass through endRequest, which closed_ keeps to a single run.
 */
#include "services/InAppLoadingMenu.h"

#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "services/AdController.h"
#include "services/Purchaser.h"

void InAppLoadingMenu::update() {
    if (purchase_) {
        const Purchaser* purchaser = Purchaser::Instance();
        if (!purchaser || !purchaser->PurchaseInProgress()) CloseLoading();
        return;
    }
    AdController* ads = AdController::instance();
    waited_ += platform::Time::unscaledDeltaTime();
    if (!ads || !ads->rewardedRequestPending() || waited_ >= kGiveUpSeconds) CloseLoading();
}

void InAppLoadingMenu::CloseLoading() {
    if (closed_) return;
    endRequest();
    platform::destroy(gameObject());
}

void InAppLoadingMenu::onDestroy() {
    if (!closed_) endRequest();
}

// closed_ is set before the controller is told, so the onDestroy that follows destroy() reports
// nothing twice.
void InAppLoadingMenu::endRequest() {
    closed_ = true;
    if (purchase_) return;
    if (AdController* ads = AdController::instance()) ads->LoadingOverlayClosed();
}
