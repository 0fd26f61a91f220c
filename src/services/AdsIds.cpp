/*
 * Maps each advert key and unit to its field in the service settings. Nothing is cached here: each
 * call asks for the settings again and returns a reference into them, not a copy.
 */
#include "services/AdsIds.h"

#include "platform/services/settings.h"

namespace AdsIds {

namespace {
const platform::ServiceSettings& settings() {
    return platform::serviceSettings();
}
}  // namespace

const std::string& SDKKey() {
    return settings().mediation.key;
}
const std::string& InterstitialAdUnitId() {
    return settings().mediation.interstitial;
}
const std::string& BannerAdUnitId() {
    return settings().mediation.banner;
}
const std::string& RewardedAdUnitId() {
    return settings().mediation.rewarded;
}
const std::string& MRECBannerAdUnitId() {
    return settings().mediation.mrec;
}

const std::string& MrecAdUnitIdAdmob() {
    return settings().second.mrec;
}
const std::string& InterstitialAdUnitIdAdmob() {
    return settings().second.interstitial;
}
// The tiers count from 1 but the array from 0, so tier 1 reads slot 0 and tier 3 slot 2.
const std::string& AppOpenAdTier1() {
    return settings().second.appOpen[0];
}
const std::string& AppOpenAdTier2() {
    return settings().second.appOpen[1];
}
const std::string& AppOpenAdTier3() {
    return settings().second.appOpen[2];
}

}  // namespace AdsIds
