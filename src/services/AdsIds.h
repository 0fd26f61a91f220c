#pragma once
// The advert services' key and unit identifiers, from the service settings: nothing is compiled in. An
// empty identifier means the unit is not configured and is left out.
#include <string>

namespace AdsIds {

// The mediation service's key: a secret of the build, never logged.
const std::string& SDKKey();
const std::string& InterstitialAdUnitId();
const std::string& BannerAdUnitId();
const std::string& RewardedAdUnitId();
const std::string& MRECBannerAdUnitId();

// The second advert service.
const std::string& MrecAdUnitIdAdmob();
const std::string& InterstitialAdUnitIdAdmob();
// Tried in this order.
const std::string& AppOpenAdTier1();
const std::string& AppOpenAdTier2();
const std::string& AppOpenAdTier3();

}  // namespace AdsIds
