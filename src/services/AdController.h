#pragma once
// The advert controller. Only the members level play calls so far live here; the mediation service is
// wired in with the advert subsystem.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/services/remote_config.h"

enum class AdType : int {
    STATIC = 0,
    INTERSTITIAL,
    REWARDED,
    REWARDED_INTERSTITIAL,
    NO_AD,
    OPEN_AD,
    OPEN_AD_MAX,
    INTERSTITIAL_LIMITED,
    INTERSTITIAL_ADMOB,
    REWARDED_INTERSTITIAL_ADMOB,
    STATIC_ADMOB,
    REWARD_ADMOB
};

enum class BannerAdTypes : int {
    BANNER = 0,
    ADAPTIVE,
    MREC_BANNER,
    BANNER_ADMOB,
    MREC_ADMOB,
    ADAPTIVE_ADMOB
};

class AdController : public platform::Component {
  public:
    // The live controller; may be absent.
    static AdController* instance() { return sessionInstance<AdController>(); }

    bool dontDestroyOnLoad = true;

    // What the screens want shown.
    bool isBannerAdShowing = false;
    bool isMRECBannerAdShowing = false;

    void awake() override;

    // isFirstCall is not used.
    void ShowBannerAd(BannerAdTypes type, bool isFirstCall = false);
    void HideBannerAd(BannerAdTypes type);
    // A rewarded advert pays through the reward dispatch once watched; the caller sets the reward code
    // first.
    void ShowAd(AdType type);
    AdType lastAdRequested = AdType::NO_AD;

    // The analytics hub hands over a completed fetch; the remote-value store listens.
    void OnFirebaseCompleteFetching(const platform::RemoteValues& values);
    struct RemoteSessionState {
        platform::Event<const platform::RemoteValues&> onFirebaseRemoteConfigSuccess;
    };
    static platform::Event<const platform::RemoteValues&>& onFirebaseRemoteConfigSuccess() {
        return sessionPart<RemoteSessionState>().onFirebaseRemoteConfigSuccess;
    }
};
