// The hub's advert reports: adverts shown by kind, and the revenue of paid impressions of both advert
// services to the analytics and attribution services.
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "data/TextForms.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/attribution.h"
#include "services/AnalyticsSend.h"
#include "services/ZelkAdRevenueAggregator.h"
#include "services/ZelkAnalysisManager.h"
#include "services/ZelkByteBrewAnalyticsManager.h"

using platform::Log;

namespace {

// Indexed by BannerAdTypes value, so the order must follow that enumeration; an enumerator
// inserted in the middle would shift the names after it.
constexpr const char* kBannerEvents[] = {"ad_banner",       "ad_adaptive_banner", "ad_mrec_banner",
                                         "ad_admob_banner", "ad_admob_mrec",      "ad_admob_adaptive_banner"};

// By AdType value; the limited interstitial has no event.
constexpr const char* kAdEvents[] = {"ad_static",
                                     "ad_interstitial",
                                     "ad_rewarded",
                                     "ad_rewarded_interstitial",
                                     "ad_no_reward",
                                     "ad_app_open",
                                     "ad_app_open_max",
                                     nullptr,
                                     "ad_admob_interstitial",
                                     "ad_admob_interstitial_rewarded",
                                     "ad_admob_static",
                                     "ad_admob_rewarded"};

// The length comes from the array type, so a table can grow without a change here. An index
// outside it gives null, just like an empty entry: index 6 of the six banner names is null.
template <std::size_t N>
const char* eventAt(const char* const (&names)[N], int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[index] : nullptr;
}

// Reading and writing both build the key here, so they cannot drift apart: "Banner" gives
// "tROASBanner". A changed prefix would leave the sums already stored behind.
std::string cacheKey(const std::string& kind) {
    return "tROAS" + kind;
}

// The caches hold the shortest invariant text of a single-precision value, so they read the same under any
// locale. Text that is not such a number (damaged, or written with another decimal separator) reads as 0.
float readCache(const std::string& kind, const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // All three tests are needed. An empty text gives an error, "0,004" parses as 0 and stops at
    // the comma, and "inf" or "nan" parses fully but would spoil every later sum.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        Log::error("ZelkAnalysisManager: the cache " + cacheKey(kind) + " holds '" + text +
                   "', not a number; it reads as 0");
        // The caller's sum then starts again from the new impression alone.
        return 0.0f;
    }
    return value;
}

// A single-precision amount as the decimal it prints as: 0.004f is 0.004, not 0.004000000189989805.
double decimalOf(float value) {
    // Goes through the shortest text and back, because a direct cast would carry the
    // single-precision rounding into the double.
    const std::string text = shortestText(value);
    double out = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// The game-analytics service takes rewarded and interstitial revenue only.
void forwardPaidImpression(const std::string& adString, std::string_view provider, std::string_view adapter,
                           double revenue) {
    ZelkByteBrewAnalyticsManager* manager = ZelkByteBrewAnalyticsManager::instance();
    if (!manager) return;
    std::string lower = adString;
    // Only ASCII letters are lowered, by hand, so the match does not depend on the locale.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Tested before "inter" because a name such as "Rewarded_Interstitial" contains both and has
    // to count as rewarded. "Banner" contains neither and is not forwarded.
    if (lower.find("reward") != std::string::npos)
        manager->RewardPaidAdImpression(provider, adapter, revenue);
    else if (lower.find("inter") != std::string::npos)
        manager->InterstitialPaidAdImpression(provider, adapter, revenue);
}

}  // namespace

void ZelkAnalysisManager::AdAnalysis(BannerAdTypes type) {
    if (!sendAnalytics) return;
    if (const char* name = eventAt(kBannerEvents, static_cast<int>(type))) analyticssend::event(name);
}

void ZelkAnalysisManager::AdAnalysis(AdType type) {
    if (!sendAnalytics) return;
    if (const char* name = eventAt(kAdEvents, static_cast<int>(type))) analyticssend::event(name);
}

void ZelkAnalysisManager::AdAnalysis(const std::string& eventName) {
    if (!sendAnalytics) return;
    // Unlike the two overloads by kind, this one catches and logs a standard exception from the
    // send instead of passing it to the caller.
    try {
        analyticssend::event(eventName);
    } catch (const std::exception& e) {
        Log::error(std::string("ZelkAnalysisManager: AdAnalysis failed: ") + e.what());
    }
}

void ZelkAnalysisManager::PaidAdAnalytics(const std::string& adString, const platform::AdInfo& info) {
    if (!sendAnalytics) return;
    // The same info.revenue goes unscaled to the analytics event, the aggregator, attribution and
    // the game-analytics service; unlike the other overload, nothing is held back until a minimum
    // is reached.
    analyticssend::event("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                           {"ad_source", info.network},
                                           {"ad_unit_name", info.unit},
                                           {"ad_format", info.format},
                                           {"value", info.revenue},
                                           {"currency", std::string("USD")}});
    // The milestones are optional: without a published aggregator the other reports still go out.
    if (ZelkAdRevenueAggregator* aggregator = ZelkAdRevenueAggregator::Instance())
        aggregator->OnAdImpression(info.revenue);
    platform::AttributionService::current().reportAdRevenue(
        {info.network, "mediation", "USD", info.revenue, {{"ad_unit", info.unit}, {"ad_type", info.format}}});
    forwardPaidImpression(adString, "max", info.network, info.revenue);
}

void ZelkAnalysisManager::PaidAdAnalytics(const std::string& adString, const platform::AdResponse* response,
                                          const platform::AdValue* value) {
    if (!sendAnalytics || !response || !value) return;
    try {
        // 4000 micro-units become 0.004.
        const float impression = static_cast<float>(value->micros) / 1000000.0f;
        Log::debug("currentImpressionRevenue    " + shortestText(impression));
        const float previous = readCache(adString, getAdValue(adString));
        Log::debug("previousTroasCache    " + shortestText(previous));
        const float current = previous + impression;
        Log::debug("currentTroasCache    " + shortestText(current));
        // Three impressions of 0.004 bring the sum to 0.004, 0.008 and 0.012: the first two are
        // only stored, while the third sends 0.012 and sets the cache back to "0".
        if (current >= 0.01f) {
            try {
                analyticssend::event("ad_impression",
                                     {{"value", decimalOf(current)},
                                      {"currency", value->currency},
                                      {"precision", std::string(platform::adPrecisionName(value->precision))},
                                      {"network", response->adapterClassName}});
                // Cleared only once the send has returned, so a throw leaves the stored sum as it
                // was. The inner catch also lets the attribution and game-analytics reports below
                // go ahead.
                setAdValue(adString, "0");
            } catch (const std::exception& e) {
                Log::debug(std::string("ZelkAnalysisManager: the paid impression was not sent: ") + e.what());
            }
        } else {
            // The shortest text reads back as the same float, so storing the sum between
            // impressions loses nothing.
            setAdValue(adString, shortestText(current));
        }
        // Attribution takes the impression in currency units, as the analytics report does.
        platform::AttributionService::current().reportAdRevenue(
            {response->adapterClassName,
             "second",
             value->currency,
             decimalOf(impression),
             {{"ad_unit", response->sourceInstanceName}, {"ad_type", adString}}});
        // Takes this impression alone, as attribution does, and not the accumulated sum; passing
        // the sum would count earlier impressions again.
        forwardPaidImpression(adString, "Google", "admob", decimalOf(impression));
    } catch (const std::exception& e) {
        Log::error(std::string("ZelkAnalysisManager: a paid impression failed: ") + e.what());
    }
}

std::string ZelkAnalysisManager::getAdValue(const std::string& kind) const {
    // The default has to be a number: readCache would log an empty text as damaged the first time
    // a kind is seen.
    return platform::Prefs::GetString(cacheKey(kind), "0");
}

void ZelkAnalysisManager::setAdValue(const std::string& kind, const std::string& value) {
    platform::Prefs::SetString(cacheKey(kind), value);
}
