#include "services/AdmobAdController.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services/device_info.h"
#include "platform/services/settings.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AdmobInitlizationManager.h"
#include "services/AdsIds.h"
#include "services/SecondAdverts.h"

using platform::AdError;
using platform::FullScreenAd;
using platform::Log;

// The enum value is the index into the table, so both must keep the same order: INTERSTITIAL_ADMOB
// is 8 and picks the ninth entry. A negative value turns into a huge index and yields "UNKNOWN",
// as does one past the end.
const char* adTypeName(AdType type) {
    static constexpr const char* kNames[] = {"STATIC",
                                             "INTERSTITIAL",
                                             "REWARDED",
                                             "REWARDED_INTERSTITIAL",
                                             "NO_AD",
                                             "OPEN_AD",
                                             "OPEN_AD_MAX",
                                             "INTERSTITIAL_LIMITED",
                                             "INTERSTITIAL_ADMOB",
                                             "REWARDED_INTERSTITIAL_ADMOB",
                                             "STATIC_ADMOB",
                                             "REWARD_ADMOB"};
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "UNKNOWN";
}

namespace {

// Indexed by value like adTypeName, so a new banner kind needs its name at the same position.
const char* bannerName(BannerAdTypes type) {
    static constexpr const char* kNames[] = {"BANNER",       "ADAPTIVE",   "MREC_BANNER",
                                             "BANNER_ADMOB", "MREC_ADMOB", "ADAPTIVE_ADMOB"};
    const auto i = static_cast<std::size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "UNKNOWN";
}

// Without an advert controller the answer is dropped.
void noAdvertAvailable() {
    if (AdController* ads = AdController::instance()) ads->NoAdAvailable();
}

}  // namespace

void AdmobAdController::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    // The build's settings replace the defaults these two switches have in the class, so later
    // steps see the configured values.
    const auto& second = platform::serviceSettings().second;
    shouldAdDelay = second.shouldAdDelay;
    shouldCallStaticOnFail = second.shouldCallStaticOnFail;
}

void AdmobAdController::start() {
    AdmobInitlizationManager::admobSdkInitializationAddition().add(this, &AdmobAdController::onServiceReady);
}

void AdmobAdController::onDestroy() {
    // The event belongs to the session state, not to this component, so the handler has to be
    // taken off here or it would point at a destroyed object.
    AdmobInitlizationManager::admobSdkInitializationAddition().remove(this);
    forgetInterstitial();
    DestroyAdmobNativeAd();
}

void AdmobAdController::onServiceReady() {
    if (shouldLoadIntersititialOnInitilization) scheduleLoad(kFirstLoadDelay);
}

void AdmobAdController::scheduleLoad(float delay) {
    invoke("LoadAdmobInterstitialAd", delay, &AdmobAdController::LoadAdmobInterstitialAd);
}

// Handlers come off before destroy(), so nothing the advert raises while it is torn down reaches
// this component. With no advert held it does nothing, which lets callers use it without a check.
void AdmobAdController::forgetInterstitial() {
    if (!interstitialAdmobAd) return;
    secondadverts::unsubscribe(*interstitialAdmobAd, this);
    interstitialAdmobAd->destroy();
    interstitialAdmobAd.reset();
}

// ---- Requests ---------------------------------------------------------------------------------------------

void AdmobAdController::showAd(AdType type, bool checkGap) {
    request(type, true, checkGap);
}

void AdmobAdController::loadAd(AdType type) {
    request(type, false, false);
}

// A show and a load answer alike, but for the interstitial (shown or loaded) and the rewarded kinds, whose
// show reports no advert.
void AdmobAdController::request(AdType type, bool show, bool checkGap) {
    // Kinds that are not listed here are ignored without a log line. Of the listed ones only
    // INTERSTITIAL_ADMOB leads to an advert; showing STATIC_ADMOB, for instance, ends in a log
    // line and no "no advert" answer.
    switch (type) {
        case AdType::INTERSTITIAL_ADMOB:
        case AdType::OPEN_AD:
        case AdType::STATIC_ADMOB:
            if (!AdConstants::shouldDisplayAds())
                Log::debug(std::string("USER has remove ads ") + adTypeName(type) + " cannnot be shown");
            else if (type != AdType::INTERSTITIAL_ADMOB)
                Log::debug("Ad not enable");
            else if (show)
                showAdmobInterstitialAd(checkGap);
            else
                LoadAdmobInterstitialAd();
            break;
        case AdType::REWARDED_INTERSTITIAL_ADMOB:
        case AdType::REWARD_ADMOB:
            if (show) noAdvertAvailable();
            Log::debug("Ad not enable");
            break;
        default:
            break;
    }
}

void AdmobAdController::showRewardedAd() {
    noAdvertAvailable();
}

// ---- Interstitial -----------------------------------------------------------------------------------------

bool AdmobAdController::isIntersitialAvaiable() const {
    // Holding an advert is not enough, since a held one may no longer be showable.
    return interstitialAdmobAd && interstitialAdmobAd->canShow();
}

const std::string& AdmobAdController::GetCurrentaAdmobInterstitialAdID() const {
    return AdsIds::InterstitialAdUnitIdAdmob();
}

// Each refusal comes before the held advert is dropped, so a load that is turned down leaves a
// ready interstitial in place. Past those checks the old advert is destroyed at once, before its
// replacement has arrived.
void AdmobAdController::LoadAdmobInterstitialAd() {
    const int memory = platform::DeviceInfo::current().systemMemoryMB();
    // The limit itself counts as low: with 2048, a device reporting 2048 MB stops here and one
    // reporting 2049 MB goes on.
    if (lowMemoryLimit >= memory) {
        Log::debug("Admob interstitial load stopped: low memory device (" + std::to_string(memory) + " MB)");
        return;
    }
    if (!AdConstants::shouldDisplayAds()) {
        Log::debug("User has done remove ads");
        return;
    }
    if (AdsIds::InterstitialAdUnitIdAdmob().empty()) return;  // the build has no such unit
    forgetInterstitial();
    Log::debug("Admob interstitial loading");
    // Raised before the request goes out, so that an answer given inside the call can clear it and
    // is not overwritten afterwards.
    isLoadingAdmobInterstitialAd = true;
    // The answer may come after this component is gone; the reference then yields null and the
    // callback returns without touching it.
    platform::Ref<AdmobAdController> self(this);
    platform::SecondAdService::current().loadInterstitial(
        AdsIds::InterstitialAdUnitIdAdmob(), [self](std::shared_ptr<FullScreenAd> ad, const AdError& error) {
            AdmobAdController* me = self.get();
            if (!me) return;
            if (ad) {
                me->onLoaded(std::move(ad));
                return;
            }
            Log::debug("Admob interstitial failed to load: " + error.message);
            // Counted before the delay is worked out: the first failure in a row passes 1 to
            // retryDelay, the second 2. A successful load sets the count back to 0.
            ++me->interstitialRetryAttempt;
            me->scheduleLoad(secondadverts::retryDelay(me->interstitialRetryAttempt));
            me->isLoadingAdmobInterstitialAd = false;
        });
}

void AdmobAdController::onLoaded(std::shared_ptr<FullScreenAd> ad) {
    const auto& response = ad->response();
    Log::debug("Admob interstitial loaded: " + response.responseId + " from " + response.adapterClassName);
    interstitialRetryAttempt = 0;
    isLoadingAdmobInterstitialAd = false;
    // The pointer is moved only after the response was logged, because the parameter is empty from
    // here on.
    interstitialAdmobAd = std::move(ad);
    FullScreenAd& unit = *interstitialAdmobAd;
    // The lambda keeps its own copy of the response, so a revenue report does not have to reach
    // back into the advert.
    unit.paid.add(this, [response = unit.response()](const platform::AdValue& value) {
        secondadverts::reportRevenue(AdType::INTERSTITIAL_ADMOB, response, value);
    });
    unit.impression.add(this, [] { Log::debug("Admob interstitial impression"); });
    unit.clicked.add(this, [] { Log::debug("Admob interstitial clicked"); });
    unit.opened.add(this, [] { Log::debug("Admob interstitial opened"); });
    // These two handlers carry the cycle on: without them a used advert would stay held and no new
    // load would be scheduled.
    unit.closed.add(this, &AdmobAdController::onClosed);
    unit.failedToShow.add(this, &AdmobAdController::onFailedToShow);
}

void AdmobAdController::showAdmobInterstitialAd(bool checkGap) {
    // A waiting request is not queued: the caller gets its answer now, and the advert that arrives
    // later stays held for the next show.
    if (isLoadingAdmobInterstitialAd) {
        Log::debug("Admob interstitial show cancelled: a load is in flight");
        nothingShown();
        return;
    }
    if (!isIntersitialAvaiable()) {
        Log::debug("Admob interstitial is not ready yet");
        // The load serves a later show, not this one. It also replaces an advert that is held but
        // can no longer be shown.
        LoadAdmobInterstitialAd();
        nothingShown();
        return;
    }
    const bool standsIn = AdConstants::isMaxInterReward() || isShowingIntersitialReward;
    if (!standsIn && !AdConstants::shouldDisplayAds()) {
        Log::debug("Remove ad done interstitial call cancel");
        return;
    }
    // The gap counts only if the caller asks for it, the build's switch is on and a controller
    // exists to measure it.
    if (checkGap && shouldAdDelay)
        if (AdController* ads = AdController::instance(); ads && !ads->interstitialGapPassed()) {
            Log::debug("Admob interstitial held back: the interstitial gap has not passed");
            return;
        }
    AdConstants::IsAdWasShowing() = true;
    secondadverts::reportImpression(AdConstants::isMaxInterReward() ? AdType::REWARDED_INTERSTITIAL_ADMOB
                                                                    : AdType::INTERSTITIAL_ADMOB);
    // Set before show(), so the flag is already up if the advert answers at once; closing or
    // failing takes it down again.
    AdConstants::resumeFromAds() = true;
    // The advert may answer inside show(): hold it.
    std::shared_ptr<FullScreenAd> ad = interstitialAdmobAd;
    ad->show();
    Log::debug("Admob interstitial shown");
}

// Only one "no advert" answer reaches the controller, whichever stand-in flags were set.
void AdmobAdController::nothingShown() {
    const bool maxStandIn = AdConstants::isMaxInterReward();
    const bool ownStandIn = isShowingIntersitialReward;
    AdConstants::isMaxInterReward() = false;
    isShowingIntersitialReward = false;
    if (maxStandIn && AdController::instance())
        showAd(AdType::REWARD_ADMOB, true);
    else if (ownStandIn)
        noAdvertAvailable();
}

void AdmobAdController::onClosed() {
    Log::debug("Admob interstitial closed");
    AdConstants::IsAdWasShowing() = true;
    // The advert is off the screen, so a return to the app may show one again.
    AdConstants::resumeFromAds() = false;
    AdController* ads = AdController::instance();
    // The gap to the next interstitial is counted from the close, not from the moment the advert
    // appeared.
    if (shouldAdDelay && ads) ads->ResetInterstitialTime();
    if (AdConstants::isMaxInterReward() || isShowingIntersitialReward) {
        AdConstants::sawRewarded() = true;
        if (ads) ads->DecideForReward();
        AdConstants::isMaxInterReward() = false;
        isShowingIntersitialReward = false;
    }
    forgetInterstitial();
    scheduleLoad(secondadverts::retryDelay(1));
}

void AdmobAdController::onFailedToShow(const AdError& error) {
    Log::debug("Admob interstitial failed to show: " + error.message);
    AdConstants::resumeFromAds() = false;
    const bool wasStandIn = AdConstants::isMaxInterReward() || isShowingIntersitialReward;
    nothingShown();
    if (!wasStandIn && shouldCallStaticOnFail) showAd(AdType::STATIC_ADMOB, true);
    forgetInterstitial();
    // The load that delivered this advert reset the count, so the delay is normally the one for
    // attempt 0, while a normal close asks for attempt 1.
    scheduleLoad(secondadverts::retryDelay(interstitialRetryAttempt));
}

// ---- Medium rectangle -------------------------------------------------------------------------------------

void AdmobAdController::RequestNativeBannerAd() {
    if (AdsIds::MrecAdUnitIdAdmob().empty() || isMrecBannerAdBeingRequested ||
        !AdConstants::showNativeBannerAd())
        return;
    DestroyAdmobNativeAd();
    Log::debug("Admob medium rectangle requested");
    mrecBannerView = platform::SecondAdService::current().createMRecView(AdsIds::MrecAdUnitIdAdmob(),
                                                                         mrec_banner_Position);
    platform::BannerView& view = *mrecBannerView;
    view.loaded.add(this, [this] {
        secondadverts::reportImpression(BannerAdTypes::MREC_ADMOB);
        Log::debug("Admob medium rectangle loaded");
        isMrecBannerAdBeingRequested = false;
    });
    // Dropping the view also clears the request flag, so the next ShowBannerAd starts a new
    // request. There is no timed retry as with the interstitial.
    view.loadFailed.add(this, [this](const AdError& error) {
        Log::debug("Admob medium rectangle failed to load: " + error.message);
        DestroyAdmobNativeAd();
    });
    view.opened.add(this, [] { secondadverts::reportImpression(BannerAdTypes::MREC_ADMOB); });
    view.paid.add(this, [](const platform::AdValue& value) {
        secondadverts::reportRevenue(BannerAdTypes::MREC_ADMOB, value);
    });
    // Handlers and flag are both in place before load(), so an immediate answer is heard and its
    // clearing of the flag lasts.
    isMrecBannerAdBeingRequested = true;
    view.load();
}

// Destroying ends a request in flight too: a view destroyed while loading never answers, and would
// otherwise block every later request.
void AdmobAdController::DestroyAdmobNativeAd() {
    isMrecBannerAdBeingRequested = false;
    // The request flag above is cleared even when there is no view to destroy.
    if (!mrecBannerView) return;
    secondadverts::unsubscribe(*mrecBannerView, this);
    mrecBannerView->destroy();
    mrecBannerView.reset();
}

// An existing view is shown again, and a missing one is requested. Kinds other than MREC_ADMOB and
// BANNER_ADMOB fall through silently.
void AdmobAdController::ShowBannerAd(BannerAdTypes type) {
    if (!AdConstants::shouldDisplayAds()) return;
    if (type == BannerAdTypes::MREC_ADMOB) {
        if (mrecBannerView)
            mrecBannerView->show();
        else
            RequestNativeBannerAd();
    } else if (type == BannerAdTypes::BANNER_ADMOB) {
        Log::error(std::string(bannerName(type)) + " NO ENABLED");
    }
}

// Hiding gives the view up altogether, so the next show has to request a new one. Unlike showing,
// it does not ask whether adverts are allowed, so a rectangle can still be removed after they are
// turned off.
void AdmobAdController::HideBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::MREC_ADMOB)
        DestroyAdmobNativeAd();
    else if (type == BannerAdTypes::BANNER_ADMOB)
        Log::error(std::string(bannerName(type)) + " NO ENABLED");
}

void AdmobAdController::DestroyBannerAd(BannerAdTypes type) {
    HideBannerAd(type);
}

void AdmobAdController::HideAdmobBannerAd() {
    Log::debug("Admob banner hide: no banner of this service is used");
}
