#include "services/InAppLoadingMenu.h"

#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "services/AdController.h"

void InAppLoadingMenu::update() {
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

void InAppLoadingMenu::endRequest() {
    closed_ = true;
    if (AdController* ads = AdController::instance()) ads->LoadingOverlayClosed();
}
