/*
 * Shared helpers for the second advert network: they attach its components to the services object,
 * space out retries, pass impressions and revenue to the analytics hub, and detach an owner's
 * handlers from an advert. Reports are dropped silently while there is no hub.
 */
#include "services/SecondAdverts.h"

#include <algorithm>

#include "platform/gameobject.h"
#include "services/AdmobAdController.h"
#include "services/AdmobInitlizationManager.h"
#include "services/AppOpenAdLauncher.h"
#include "services/ZelkAnalysisManager.h"

namespace secondadverts {

void addTo(platform::GameObject& services) {
    services.addComponent<AdmobInitlizationManager>();
    services.addComponent<AdmobAdController>();
    services.addComponent<AppOpenAdLauncher>();
}

float retryDelay(int attempts) {
    // Doubles with each attempt and levels off: 0 gives 1, 3 gives 8, 6 and above give 64. The
    // clamp also keeps the shift count from going negative or too large.
    return static_cast<float>(1 << std::clamp(attempts, 0, 6));
}

void reportImpression(AdType type) {
    if (ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance()) hub->AdAnalysis(type);
}
void reportImpression(BannerAdTypes type) {
    if (ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance()) hub->AdAnalysis(type);
}

namespace {
void revenue(const char* kind, const platform::AdResponse& response, const platform::AdValue& value) {
    // The hub receives the addresses of the caller's objects, and a banner's response is a
    // temporary that ends with the call, so the pointers must not be kept.
    if (ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance())
        hub->PaidAdAnalytics(kind, &response, &value);
}
}  // namespace

void reportRevenue(AdType type, const platform::AdResponse& response, const platform::AdValue& value) {
    revenue(adTypeName(type), response, value);
}
void reportRevenue(BannerAdTypes type, const platform::AdValue& value) {
    // Every type other than MREC_ADMOB is reported as BANNER_ADMOB, with an empty response.
    revenue(type == BannerAdTypes::MREC_ADMOB ? "MREC_ADMOB" : "BANNER_ADMOB", platform::AdResponse{}, value);
}

// Handlers are removed by owner, so this must be the same pointer they were added with.
void unsubscribe(platform::FullScreenAd& ad, const void* owner) {
    ad.paid.remove(owner);
    ad.impression.remove(owner);
    ad.clicked.remove(owner);
    ad.opened.remove(owner);
    ad.closed.remove(owner);
    ad.failedToShow.remove(owner);
}

void unsubscribe(platform::BannerView& view, const void* owner) {
    view.loaded.remove(owner);
    view.loadFailed.remove(owner);
    view.opened.remove(owner);
    view.impression.remove(owner);
    view.clicked.remove(owner);
    view.paid.remove(owner);
}

}  // namespace secondadverts
