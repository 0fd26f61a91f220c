/*
 * Keeps one interstitial loaded from three ad units, called tiers, and shows a medium rectangle on
 * request. Once the service has started, a load runs; a failed load or a failed show moves on to
 * the next tier, while a closed advert reloads the same one. Repeated failures stop this chain,
 * and a later show request sets it going again. Advert and view call back into this object, so
 * both are unsubscribed before they are destroyed.
 */
#include "services/ThreeTierManager.h"

#include <string>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/services/settings.h"
#include "services/AdConstants.h"
#include "services/AdmobAdController.h"
#include "services/AdmobInitlizationManager.h"
#include "services/AnalyticsSend.h"
#include "services/SecondAdverts.h"

using platform::AdError;
using platform::FullScreenAd;
using platform::Log;

namespace {
const char* tierAdName(ThreeTierAd type) {
    static constexpr const char* kNames[] = {"STATIC", "INTERSTITIAL", "REWARDED", "REWARDED_INTERSTITIAL",
                                             "OPEN_AD"};
    // The bound check keeps a value outside the table from reading past it; such a value is logged
    // as UNKNOWN.
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "UNKNOWN";
}
}  // namespace

void ThreeTierManager::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    const auto& second = platform::serviceSettings().second;
    INTERSTITIAL_ID_TIER_1 = second.tierInterstitial[0];
    INTERSTITIAL_ID_TIER_2 = second.tierInterstitial[1];
    INTERSTITIAL_ID_TIER_3 = second.tierInterstitial[2];
    native_banner_id = second.tierMrec;
    // The start may finish after this object is destroyed, so the callback holds a Ref and checks
    // it. If the start fails nothing is loaded here, and the first show request makes the first
    // attempt.
    platform::Ref<ThreeTierManager> self(this);
    AdmobInitlizationManager::startService([self](bool ok) {
        if (ThreeTierManager* me = self.get(); me && ok) me->LoadInterstitialAd(false);
    });
}

void ThreeTierManager::onDestroy() {
    forgetInterstitial();
    DestroyAdmobNativeAd();
}

// Unsubscribing comes first, so that destroying the advert cannot run a handler that starts
// another load.
void ThreeTierManager::forgetInterstitial() {
    if (!interstitialAd) return;
    secondadverts::unsubscribe(*interstitialAd, this);
    interstitialAd->destroy();
    interstitialAd.reset();
}

const std::string& ThreeTierManager::GetCurrentInterstitialAdID() const {
    if (interstitialTierIndex == 2) return INTERSTITIAL_ID_TIER_2;
    if (interstitialTierIndex == 3) return INTERSTITIAL_ID_TIER_3;
    // Tier 1 also serves for any index other than 2 or 3.
    return INTERSTITIAL_ID_TIER_1;
}

// Passing true moves to the next tier first, false retries the current one. The early returns come
// before forgetInterstitial, so an advert already held survives them.
void ThreeTierManager::LoadInterstitialAd(bool advanceTier) {
    // Tiers go round: 1 becomes 2, 2 becomes 3, and 3 % 3 + 1 leads back to 1.
    if (advanceTier) interstitialTierIndex = interstitialTierIndex % 3 + 1;
    if (!AdConstants::shouldDisplayAds()) {
        Log::debug("User has done remove ads");
        return;
    }
    if (GetCurrentInterstitialAdID().empty()) return;  // the build has no such unit
    forgetInterstitial();
    isLoadingInterstitialAd = true;
    platform::Ref<ThreeTierManager> self(this);
    platform::SecondAdService::current().loadInterstitial(
        GetCurrentInterstitialAdID(), [self](std::shared_ptr<FullScreenAd> ad, const AdError& error) {
            ThreeTierManager* me = self.get();
            if (!me) return;
            if (ad)
                me->onLoaded(std::move(ad));
            else
                me->onLoadFailed(error);
        });
}

void ThreeTierManager::onLoaded(std::shared_ptr<FullScreenAd> ad) {
    isLoadingInterstitialAd = false;
    interstitialAd = std::move(ad);
    // A success ends the run of failures, so the pending reset has nothing left to do and is
    // cancelled.
    failedAttemptsToLoadInterstitial = 0;
    cancelInvoke("ResetInterstitialCount");
    FullScreenAd& unit = *interstitialAd;
    // The response is copied into the handler now, so the paid event can name who served the
    // advert without going back to it.
    unit.paid.add(this, [response = unit.response()](const platform::AdValue& value) {
        secondadverts::reportRevenue(AdType::INTERSTITIAL, response, value);
    });
    unit.opened.add(this, [] { Log::debug("[TierBasedAdManager] interstitial opened"); });
    unit.closed.add(this, [this] {
        AdConstants::IsAdWasShowing() = true;
        AdConstants::resumeFromAds() = false;
        // The tier has just delivered, so it is asked again. A failed show below moves on instead.
        LoadInterstitialAd(false);
    });
    unit.failedToShow.add(this, [this](const AdError& error) {
        Log::debug("[TierBasedAdManager] interstitial failed to show: " + error.message);
        AdConstants::resumeFromAds() = false;
        LoadInterstitialAd(true);
    });
}

// Each failure tries the next tier until the count reaches kFailuresBeforePause. From then on, a
// load started by a show request gets a single attempt until the reset clears the count.
void ThreeTierManager::onLoadFailed(const AdError& error) {
    isLoadingInterstitialAd = false;
    ++failedAttemptsToLoadInterstitial;
    Log::debug("[TierBasedAdManager] interstitial tier " + std::to_string(interstitialTierIndex) +
               " failed to load: " + error.message);
    if (failedAttemptsToLoadInterstitial >= kFailuresBeforePause) {
        invoke("ResetInterstitialCount", kFailurePauseSeconds, &ThreeTierManager::ResetInterstitialCount);
        return;
    }
    LoadInterstitialAd(true);
}

// Clears the count but loads nothing; the next load comes from a show request. A count of 3
// becomes 0, while 1 or 2 is left alone.
void ThreeTierManager::ResetInterstitialCount() {
    if (failedAttemptsToLoadInterstitial > 2) failedAttemptsToLoadInterstitial = 0;
}

void ThreeTierManager::showAd(ThreeTierAd type) {
    if (!AdConstants::shouldDisplayAds()) {
        Log::debug(std::string("USER has remove ads ") + tierAdName(type) + " cannnot be shown");
        return;
    }
    if (type == ThreeTierAd::INTERSTITIAL)
        showInterstitialAd();
    else
        Log::debug("Ad not enable");
}

void ThreeTierManager::showInterstitialAd() {
    if (isLoadingInterstitialAd)
        Log::debug("[TierBasedAdManager] interstitial show while a load is in flight");
    // A missing or stale advert is not waited for: this request shows nothing and only starts a
    // load for a later one.
    if (!interstitialAd || !interstitialAd->canShow()) {
        Log::debug("[TierBasedAdManager] ------ interstitial AD IS NOT READY YET ------- ");
        LoadInterstitialAd(false);
        return;
    }
    if (!AdConstants::shouldDisplayAds()) {
        Log::debug("Remove ad done interstitial call cancel");
        return;
    }
    AdConstants::IsAdWasShowing() = true;
    // Taken before the show, because a failed show can advance the index before the last log line
    // uses it.
    const std::string tier = std::to_string(interstitialTierIndex);
    // A failed event is only logged; the advert is shown regardless.
    if (!analyticssend::event("ad_admob_interstitial_tier_" + tier))
        Log::error("[TierBasedAdManager] the tier analytics event was not sent");
    // Raised before the show; the closed and failedToShow handlers lower it again.
    AdConstants::resumeFromAds() = true;
    // A second owner keeps the advert alive through show(): a handler that runs inside it may
    // start a load, which resets the member.
    std::shared_ptr<FullScreenAd> hold = interstitialAd;
    hold->show();
    Log::debug("------ Showing interstitial AD: Tier{" + tier + " }-)} -------");
}

void ThreeTierManager::ShowBannerAd(BannerAdTypes type) {
    if (type != BannerAdTypes::MREC_ADMOB || !AdConstants::shouldDisplayAds() ||
        !AdConstants::isInternetReachable())
        return;
    // A request still in flight is left to finish, so repeated calls do not restart it.
    if (native_banner_id.empty() || isNativeBannerAdBeingRequested || !AdConstants::showNativeBannerAd())
        return;
    // Each accepted call builds a new view, even if the old one was merely hidden.
    DestroyAdmobNativeAd();
    nativeBannerView =
        platform::SecondAdService::current().createMRecView(native_banner_id, mrec_banner_Position);
    platform::BannerView& view = *nativeBannerView;
    view.loaded.add(this, [this] {
        isNativeBannerAdBeingRequested = false;
        secondadverts::reportImpression(BannerAdTypes::MREC_ADMOB);
    });
    view.opened.add(this, [] { secondadverts::reportImpression(BannerAdTypes::MREC_ADMOB); });
    view.paid.add(this, [](const platform::AdValue& value) {
        secondadverts::reportRevenue(BannerAdTypes::MREC_ADMOB, value);
    });
    view.loadFailed.add(this, [this](const AdError& error) {
        Log::debug("------ LOAD FAILED NATIVE BANNER AD Reason " + error.message + " -------");
        isNativeBannerAdBeingRequested = false;
    });
    // Set after DestroyAdmobNativeAd, which clears it, and before load(), so that a callback
    // arriving during the load can still lower it.
    isNativeBannerAdBeingRequested = true;
    view.load();
}

void ThreeTierManager::HideBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::MREC_ADMOB) HideAdmobNativeAd();
}

void ThreeTierManager::DestroyBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::MREC_ADMOB) DestroyAdmobNativeAd();
}

// The view and any request in flight stay; only destroying ends them.
void ThreeTierManager::HideAdmobNativeAd() {
    if (nativeBannerView) nativeBannerView->hide();
}

void ThreeTierManager::DestroyAdmobNativeAd() {
    // Cleared even without a view. Once unsubscribed, a load can no longer report its end, and a
    // flag left raised would block every later ShowBannerAd.
    isNativeBannerAdBeingRequested = false;
    if (!nativeBannerView) return;
    secondadverts::unsubscribe(*nativeBannerView, this);
    nativeBannerView->destroy();
    nativeBannerView.reset();
}
