#pragma once
// The second advert service's controller: its interstitial (a back-fill of the advert controller, and the
// interstitial of builds that route everything here) and its medium rectangle, which screens show through
// the advert controller. The build's switches come from the service settings.
#include <memory>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/services/ad_common.h"
#include "platform/services/second_adverts.h"
#include "services/AdTypes.h"

class AdmobAdController : public platform::Component {
  public:
    static constexpr int kLongestRetryExponent = 6;  // retries back off up to 64 s
    static constexpr float kFirstLoadDelay = 2.0f;   // game seconds after the service is ready

    // The latest created; may be absent.
    static AdmobAdController* Instance() { return sessionInstance<AdmobAdController>(); }

    int lowMemoryLimit = 2048;  // MB: a device with this much memory or less never loads the interstitial
    std::shared_ptr<platform::BannerView> mrecBannerView;
    bool isMrecBannerAdBeingRequested = false;
    platform::AdPosition mrec_banner_Position = platform::AdPosition::BottomLeft;
    std::shared_ptr<platform::FullScreenAd> interstitialAdmobAd;
    bool shouldLoadIntersititialOnInitilization = true;
    bool shouldCallStaticOnFail = false;  // a failed show tries the static kind next
    bool shouldAdDelay = true;            // the interstitial gap holds shows back and restarts on close
    bool isLoadingAdmobInterstitialAd = false;
    int interstitialRetryAttempt = 0;
    // The interstitial on screen stands in for a rewarded advert.
    bool isShowingIntersitialReward = false;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void showAd(AdType type, bool checkGap);
    void loadAd(AdType type);
    void showAdmobInterstitialAd(bool checkGap);
    void LoadAdmobInterstitialAd();
    void RequestNativeBannerAd();
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);

    bool isIntersitialAvaiable() const;
    bool IsAdmobNativeBannerAvailable() const { return mrecBannerView != nullptr; }
    const std::string& GetCurrentaAdmobInterstitialAdID() const;
    bool IsAdmobBannerAvailable() const { return false; }
    bool isStaticAvaiable() const { return false; }
    bool isAdmobRWAdAvailable() const { return false; }
    bool isRWIntersititialAvaible() const { return false; }

    void showRewardedAd();
    void HideAdmobBannerAd();
    void DestroyAdmobNativeAd();
    void HideAdmobNativeAd() { DestroyAdmobNativeAd(); }

  private:
    void request(AdType type, bool show, bool checkGap);
    void onServiceReady();
    void onLoaded(std::shared_ptr<platform::FullScreenAd> ad);
    void onClosed();
    void onFailedToShow(const platform::AdError& error);
    void nothingShown();
    void scheduleLoad(float delay);
    void forgetInterstitial();
};

// The kind's name as log lines give it.
const char* adTypeName(AdType type);
