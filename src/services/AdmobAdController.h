#pragma once
// The second advert service's controller: its interstitial (a back-fill of the advert controller) and its
// medium rectangle. Not built yet: no scene makes one, so the advert controller's calls find it absent.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "services/AdTypes.h"

class AdmobAdController : public platform::Component {
  public:
    // The latest created; absent until the second service is built.
    static AdmobAdController* Instance() { return sessionInstance<AdmobAdController>(); }

    // The interstitial on screen stands in for a rewarded advert.
    bool isShowingIntersitialReward = false;

    void awake() override;

    void showAd(AdType type, bool checkGap);
    void loadAd(AdType type);
    void showAdmobInterstitialAd(bool checkGap);
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);
};
