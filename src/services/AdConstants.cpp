/*
 * Answers whether adverts, the rate prompt and cross promotion may appear, from integers in the
 * preferences where a missing key counts as on. It also keeps the session counter, hides the
 * banner when adverts go off or the player rates, and checks connectivity and installed packages.
 */
#include "services/AdConstants.h"

#include <algorithm>

#include "devtools/DevTools.h"

#include "platform/prefs.h"
#include "platform/services/installed_packages.h"
#include "platform/services/reachability.h"
#include "platform/services/settings.h"
#include "services/AdController.h"
#include "services/AdTypes.h"

using platform::Prefs;

namespace AdConstants {

namespace {
void hideMediationBanner() {
    // Does nothing when no controller lives, so the switches work before the advert service
    // exists.
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
}
}  // namespace

bool shouldDisplayAds() {
    return Prefs::GetInt(kAdsKey, 1) == 1;
}

void disableAds() {
    Prefs::SetInt(kAdsKey, 0);
    // Saved before the banner is touched, so the choice is stored first.
    Prefs::Save();
    hideMediationBanner();
}

void EnableAds() {
    Prefs::SetInt(kAdsKey, 1);
    Prefs::Save();
}

bool shouldDisplayRateMenu() {
    return Prefs::GetInt(kRateKey, 1) == 1;
}

void userHasRatedApp() {
    Prefs::SetInt(kRateKey, 0);
    Prefs::Save();
    hideMediationBanner();
}

int getGameSession() {
    return Prefs::GetInt(kGameSessionKey, 0);
}

void CountGameSession() {
    // Sets the value without saving at once, unlike the switches above.
    Prefs::SetInt(kGameSessionKey, getGameSession() + 1);
}

bool CanShowFirstAppOpen() {
    const int modulus = firstAppOpenSession();
    // With a modulus of 2, sessions 2 and 4 pass and 3 does not. Testing for above zero first
    // avoids a division by zero.
    return modulus > 0 && getGameSession() % modulus == 0;
}

bool shouldDisplayCPMenu() {
    return Prefs::GetInt(kCrossPromotionKey, 1) == 1;
}

bool isInternetReachable() {
    return platform::Reachability::current().reach() != platform::NetworkReach::NotReachable;
}

bool GetInternetStatus() {
    return isInternetReachable();
}

bool checkPackageAppIsPresentForTesting(std::string_view packageId) {
    const auto installed = platform::InstalledPackages::current().packages();
    return std::find(installed.begin(), installed.end(), packageId) != installed.end();
}

bool checkPackageAppIsPresent(std::string_view packageId) {
    return checkPackageAppIsPresentForTesting(packageId);
}

bool IsCurrentPackageAvailable(std::string_view packageId) {
    return checkPackageAppIsPresentForTesting(packageId);
}

bool isTestingLicenseAvailable() {
    // Returns before the settings or the package list are read.
    if (!kDevToolsBuild) return false;
    const std::string& companion = platform::serviceSettings().testingCompanion;
    return !companion.empty() && checkPackageAppIsPresentForTesting(companion);
}

std::string Colorize(std::string_view text, std::string_view color, bool bold) {
    std::string out = "<color=" + std::string(color) + ">";
    if (bold) out += "<b>";
    out += text;
    if (bold) out += "</b>";
    return out + "</color>";
}

}  // namespace AdConstants
