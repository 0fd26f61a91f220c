/*
 * Keeps the impression count and the revenue sum in the preferences, so a cycle carries on across
 * app runs. An impression reads both, adds itself, sends an event if the new count is a threshold,
 * and writes both back. Reaching an earlier threshold does not clear the sum, so an event reports
 * the revenue since the cycle began.
 */
#include "services/ZelkAdRevenueAggregator.h"

#include <algorithm>

#include "data/TextForms.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "services/AnalyticsSend.h"

using platform::Prefs;

void ZelkAdRevenueAggregator::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void ZelkAdRevenueAggregator::OnAdImpression(double revenue) {
    const float cache = Prefs::GetFloat(PREF_TROAS_CACHE, 0.0f);
    const int count = Prefs::GetInt(PREF_AD_COUNT, 0) + 1;
    const float total = cache + static_cast<float>(revenue);
    // With impressions of 0.01, the second sends 0.02, the third 0.03 and the fourth nothing.
    if (std::find(AD_THRESHOLDS.begin(), AD_THRESHOLDS.end(), count) != AD_THRESHOLDS.end())
        LogTroasFirebaseAdRevenueEvent(total, GetEventName(count));
    // Count 21 is stored as it is; 22 is reported above and then stored as 0 with a sum of 0, so
    // the next impression counts as 1.
    const bool cycleGoesOn = count < AD_THRESHOLDS.back();
    Prefs::SetFloat(PREF_TROAS_CACHE, cycleGoesOn ? total : 0.0f);
    Prefs::SetInt(PREF_AD_COUNT, cycleGoesOn ? count : 0);
    Prefs::Save();
}

// Each threshold needs its own case here, or its event goes out under the general name.
std::string ZelkAdRevenueAggregator::GetEventName(int threshold) {
    switch (threshold) {
        case 2:
            return "TwoAdsShown";
        case 3:
            return "ThreeAdsShown";
        case 5:
            return "FiveAdsShown";
        case 8:
            return "EightAdsShown";
        case 10:
            return "TenAdsShown";
        case 14:
            return "FourteenAdsShown";
        case 18:
            return "EighteenAdsShown";
        case 22:
            return "TwentyTwoAdsShown";
        default:
            return "AdsShown";
    }
}

void ZelkAdRevenueAggregator::LogTroasFirebaseAdRevenueEvent(float totalRevenue,
                                                             const std::string& eventName) {
    analyticssend::event(eventName,
                         {{"value", static_cast<double>(totalRevenue)}, {"currency", std::string("USD")}});
    platform::Log::debug("[AdAggregator] Fired '" + eventName +
                         "' with revenue: " + shortestText(totalRevenue));
}
