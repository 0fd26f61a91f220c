#pragma once
// The analytics hub. Only the advert impression and revenue reports the advert controller makes live
// here so far; they send nothing until the analytics service is wired in.
#include <string>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/services/ad_mediation.h"
#include "services/AdTypes.h"

class ZelkAnalysisManager : public platform::Component {
  public:
    // The first hub created; may be absent.
    static ZelkAnalysisManager* Instance() { return sessionInstance<ZelkAnalysisManager>(); }

    void awake() override;

    // An advert of this kind was shown or loaded.
    void AdAnalysis(BannerAdTypes type);
    void AdAnalysis(AdType type);
    // One paid impression of the mediation service; adString names the unit kind ("Banner", "Native",
    // "Interstitial", "Rewarded").
    void PaidAdAnalytics(const std::string& adString, const platform::AdInfo& info);
};
