/*
 * Asks the advert controller for an interstitial when the menu is enabled, at once or through a
 * routine that waits kDelay first; without a controller the request is only logged.
 */
#include "services/ShowAdOnBecomeActive.h"

#include "data/GameConstants.h"
#include "platform/log.h"
#include "services/AdConstants.h"
#include "services/AdController.h"

using platform::Log;

namespace {
void askForInterstitial() {
    if (AdController* ads = AdController::instance())
        ads->ShowAd(AdType::INTERSTITIAL);
    else
        Log::warning("ShowAdOnBecomeActive: no advert controller; the interstitial is skipped");
}
}  // namespace

void ShowAdOnBecomeActive::onEnable() {
    Log::debug("Onenable of ShowAdOnBecomeActive called");
    // The first enable of a session flagged as first passes and clears the flag; later ones pass
    // only while the tutorial value is "Yes".
    if (AdConstants::isfirstTime() || GameConstants::getFirstStartUITutorial() == "Yes") {
        AdConstants::isfirstTime() = false;
        askForInterstitial();
    }
}

platform::Routine ShowAdOnBecomeActive::delayOnBecomeActive() {
    co_await platform::WaitForSeconds{kDelay};
    askForInterstitial();
}
