#pragma once
// The advert switches, time gaps and cross-component advert flags, and the stored switches for adverts,
// the rate prompt and the session counter. The run-time switches start at their defaults every run; the
// device settings and remote values tune them.
#include <string>
#include <string_view>

#include "data/GameSession.h"

namespace AdConstants {

// Fresh with every game session.
struct SessionState {
    bool showBannerAd = true;
    bool showAdaptiveBannerAd = true;
    bool showNativeBannerAd = true;  // medium rectangles, of both services
    bool showStaticAd = true;
    bool showInterstitialAd = true;
    bool showRewardedAd = true;
    bool showRewardedInterstitialAd = true;
    bool showApplovinAppOpen = true;  // the mediation service's app-open adverts
    bool showAdmobAppOpen = true;     // the second service's
    int adDelay = 30;                 // seconds from one interstitial's close to the next
    int AdDelayReward = 2;            // the same for rewarded adverts
    int firstAppOpenSession = 2;
    bool isLowEndDevice = false;
    bool limitAds = false;
    bool isAdmobSDKInitilized = false;
    bool isfirstTime = false;
    bool isMaxInterReward = false;  // the interstitial on screen stands in for a rewarded advert
    bool sawRewarded = false;       // the rewarded request in progress has earned its reward
    bool resumeFromAds = false;     // a full-screen advert is on screen
    bool IsAdWasShowing = false;
};
inline SessionState& state() {
    return sessionPart<SessionState>();
}
inline bool& showBannerAd() {
    return state().showBannerAd;
}
inline bool& showAdaptiveBannerAd() {
    return state().showAdaptiveBannerAd;
}
inline bool& showNativeBannerAd() {
    return state().showNativeBannerAd;
}
inline bool& showStaticAd() {
    return state().showStaticAd;
}
inline bool& showInterstitialAd() {
    return state().showInterstitialAd;
}
inline bool& showRewardedAd() {
    return state().showRewardedAd;
}
inline bool& showRewardedInterstitialAd() {
    return state().showRewardedInterstitialAd;
}
inline bool& showApplovinAppOpen() {
    return state().showApplovinAppOpen;
}
inline bool& showAdmobAppOpen() {
    return state().showAdmobAppOpen;
}
inline int& adDelay() {
    return state().adDelay;
}
inline int& AdDelayReward() {
    return state().AdDelayReward;
}
inline int& firstAppOpenSession() {
    return state().firstAppOpenSession;
}
inline bool& isLowEndDevice() {
    return state().isLowEndDevice;
}
inline bool& limitAds() {
    return state().limitAds;
}
inline bool& isAdmobSDKInitilized() {
    return state().isAdmobSDKInitilized;
}
inline bool& isfirstTime() {
    return state().isfirstTime;
}
inline bool& isMaxInterReward() {
    return state().isMaxInterReward;
}
inline bool& sawRewarded() {
    return state().sawRewarded;
}
inline bool& resumeFromAds() {
    return state().resumeFromAds;
}
inline bool& IsAdWasShowing() {
    return state().IsAdWasShowing;
}

// Stored keys.
inline constexpr const char* kAdsKey = "ADS_KEY";
inline constexpr const char* kRateKey = "RATE_KEY";
inline constexpr const char* kGameSessionKey = "GameSession";
inline constexpr const char* kCrossPromotionKey = "CP_Menu";

// Adverts on: "ADS_KEY" is 1. Off silences interstitials, static adverts, banners and app-open adverts;
// rewarded adverts still run.
bool shouldDisplayAds();
// Switch adverts off (and hide the banner) or on again; both save at once.
void disableAds();
void EnableAds();

bool shouldDisplayRateMenu();
// The player rated the game: the prompt is never offered again, and the banner is hidden.
void userHasRatedApp();

int getGameSession();
void CountGameSession();
// The session counter is a multiple of firstAppOpenSession; false for a modulus below 1.
bool CanShowFirstAppOpen();
bool shouldDisplayCPMenu();

// Reachable through the carrier's data network or a local-area network.
bool isInternetReachable();
bool GetInternetStatus();

// An app with exactly this package identifier is installed.
bool checkPackageAppIsPresentForTesting(std::string_view packageId);
bool checkPackageAppIsPresent(std::string_view packageId);
bool IsCurrentPackageAvailable(std::string_view packageId);
// The testing companion named in the service settings is installed, in a development build (never in a
// player's): the test buttons show.
bool isTestingLicenseAvailable();

// "<color=C>" [+ "<b>"] + text [+ "</b>"] + "</color>", for coloured log lines.
std::string Colorize(std::string_view text, std::string_view color, bool bold);

}  // namespace AdConstants
