#pragma once
// Adds up the mediation service's paid impressions in cycles of 22 and reports the revenue summed so far at
// fixed counts, so campaigns can bid on players who have seen that many adverts. The cycle is stored.
#include <array>
#include <string>

#include "data/SessionSingletons.h"
#include "platform/component.h"

class ZelkAdRevenueAggregator : public platform::Component {
  public:
    static constexpr const char* PREF_TROAS_CACHE = "TroasCache";
    static constexpr const char* PREF_AD_COUNT = "AdCount";
    static constexpr std::array<int, 8> AD_THRESHOLDS = {2, 3, 5, 8, 10, 14, 18, 22};

    // The first aggregator created; later ones are not published.
    static ZelkAdRevenueAggregator* Instance() { return sessionInstance<ZelkAdRevenueAggregator>(); }

    void awake() override;

    void OnAdImpression(double revenue);
    static std::string GetEventName(int threshold);
    static void LogTroasFirebaseAdRevenueEvent(float totalRevenue, const std::string& eventName);
};
