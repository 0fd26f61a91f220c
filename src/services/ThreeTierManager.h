#pragma once
// An interstitial waterfall over three units of the second service, with its own medium rectangle. It
// starts the service itself, so a scene that also has the service's start-up must not carry it.
#include <array>
#include <memory>
#include <string>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/services/ad_common.h"
#include "platform/services/second_adverts.h"
#include "services/AdTypes.h"

enum class ThreeTierAd { STATIC = 0, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, OPEN_AD };

class ThreeTierManager : public platform::Component {
  public:
    static constexpr int kFailuresBeforePause = 3;
    static constexpr float kFailurePauseSeconds = 60.0f;  // game seconds

    // The latest created.
    static ThreeTierManager* Instance() { return sessionInstance<ThreeTierManager>(); }

    std::string native_banner_id;
    std::string INTERSTITIAL_ID_TIER_1, INTERSTITIAL_ID_TIER_2, INTERSTITIAL_ID_TIER_3;
    platform::AdPosition mrec_banner_Position = platform::AdPosition::BottomLeft;
    std::shared_ptr<platform::BannerView> nativeBannerView;
    bool isNativeBannerAdBeingRequested = false;
    std::shared_ptr<platform::FullScreenAd> interstitialAd;
    int interstitialTierIndex = 1;
    bool isLoadingInterstitialAd = false;
    int failedAttemptsToLoadInterstitial = 0;

    void awake() override;
    void onDestroy() override;

    void showAd(ThreeTierAd type);
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);
    void HideAdmobNativeAd();
    void DestroyAdmobNativeAd();
    bool IsAdmobNativeBannerAvailable() const { return nativeBannerView != nullptr; }
    const std::string& GetCurrentInterstitialAdID() const;

    // advanceTier: 1 -> 2 -> 3 -> 1 first.
    void LoadInterstitialAd(bool advanceTier);
    void ResetInterstitialCount();

  private:
    void showInterstitialAd();
    void onLoaded(std::shared_ptr<platform::FullScreenAd> ad);
    void onLoadFailed(const platform::AdError& error);
    void forgetInterstitial();
};
