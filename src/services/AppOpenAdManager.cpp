/*
 * Keeps at most one loaded app-open advert and cycles it through load, show and reload. LoadAOA()
 * asks for the current tier, a failure moves on through nextTier(), and a success reaches
 * onLoaded(), which stores the advert and may show it as the launch advert. Closing or failing to
 * show drops the advert and starts the next load.
 */
#include "services/AppOpenAdManager.h"

#include <string>

#include "platform/log.h"
#include "platform/prefs.h"
#include "services/AdConstants.h"
#include "services/AdsIds.h"
#include "services/AppOpenAdLauncher.h"
#include "services/SecondAdverts.h"

using platform::Log;

namespace {

const std::string& tierUnit(int tier) {
    if (tier == 2) return AdsIds::AppOpenAdTier2();
    if (tier == 3) return AdsIds::AppOpenAdTier3();
    return AdsIds::AppOpenAdTier1();
}

}  // namespace

AppOpenAdManager::~AppOpenAdManager() {
    forget();
}

// Unsubscribing comes before destroy(), so the advert can no longer call into this manager while
// it is torn down. Without an advert this does nothing.
void AppOpenAdManager::forget() {
    if (!ad) return;
    secondadverts::unsubscribe(*ad, this);
    ad->destroy();
    ad.reset();
}

// The limit is exclusive: an advert aged exactly four hours is already stale.
bool AppOpenAdManager::IsAdAvailable() const {
    return ad && platform::WallClock::now() - loadTime < kFreshFor;
}

// The tier and unit are copied so that the callback logs the ones it asked for, even if tierIndex
// has moved since.
void AppOpenAdManager::LoadAOA() {
    const int tier = tierIndex;
    const std::string unit = tierUnit(tier);
    // A tier the build leaves without a unit is passed over, as a failed one is.
    if (unit.empty()) {
        nextTier();
        return;
    }
    // The manager lives as long as the session; the service answers only during frames.
    platform::SecondAdService::current().loadAppOpen(
        unit,
        [this, tier, unit](std::shared_ptr<platform::FullScreenAd> loaded, const platform::AdError& error) {
            if (loaded) {
                onLoaded(std::move(loaded));
                return;
            }
            Log::debug("Failed to load AOA tier " + std::to_string(tier) + " - id: " + unit +
                       ". Reason: " + error.message);
            nextTier();
        });
}

// After tier 3 the index becomes 4, returns to 1 and the chain stops; nothing is retried until the
// next LoadAOA(). If all three units are empty, the chain ends this way without a single request.
void AppOpenAdManager::nextTier() {
    ++tierIndex;
    if (tierIndex <= kTiers)
        LoadAOA();
    else
        tierIndex = 1;
}

void AppOpenAdManager::onLoaded(std::shared_ptr<platform::FullScreenAd> loaded) {
    forget();
    ad = std::move(loaded);
    tierIndex = 1;
    loadTime = platform::WallClock::now();
    // The launch advert is tried once per run.
    AppOpenAdLauncher* launcher = AppOpenAdLauncher::instance();
    if (launcher && launcher->showShowOpenAdOnOpen && ConfigOpenApp) {
        ShowAdIfAvailable();
        // Cleared even when nothing was shown, for example because the attempt was only counted.
        launcher->showShowOpenAdOnOpen = false;
    }
}

// A stored count of 0 becomes 1 and 1 becomes 2, both without showing; from the third call on the
// count stays at 2 and the advert may show.
void AppOpenAdManager::ShowAdIfAvailable() {
    const int firstSessions = platform::Prefs::GetInt(kFirstSessionsKey, 0);
    if (firstSessions <= 1) {
        platform::Prefs::SetInt(kFirstSessionsKey, firstSessions + 1);
        Log::debug("DisabelAppOpenSession" + std::to_string(firstSessions + 1));
        return;
    }
    if (!AdConstants::shouldDisplayAds()) return;
    if (IsAdAvailable() && !isShowingAd) {
        platform::FullScreenAd& shown = *ad;
        shown.closed.add(this, [this] {
            forget();
            isShowingAd = false;
            LoadAOA();
        });
        shown.failedToShow.add(this, [this](const platform::AdError& error) {
            Log::debug("Failed to present the ad (reason: " + error.message + ")");
            forget();
            LoadAOA();
        });
        shown.opened.add(this, [this] { isShowingAd = true; });
        shown.impression.add(this, [] { Log::debug("App open ad impression"); });
        shown.paid.add(this, [response = shown.response()](const platform::AdValue& value) {
            secondadverts::reportRevenue(AdType::OPEN_AD, response, value);
            Log::debug("Received paid event. (currency: " + value.currency +
                       ", value: " + std::to_string(value.micros));
        });
        secondadverts::reportImpression(AdType::OPEN_AD);
        // This second reference keeps the advert alive through show(), even if a handler runs
        // inside it and forget() resets the member.
        std::shared_ptr<platform::FullScreenAd> hold = ad;
        hold->show();
    } else if (!IsAdAvailable()) {
        LoadAOA();
    }
}
