/*
 * Pairs onEnable with onDisable around a log sink, and offers one parameterless method per button,
 * so that a button can be bound without arguments.
 */
#pragma once
// The advert test panel: its buttons drive the advert controller directly, and its label mirrors the
// latest log line.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class TestingAds : public platform::Component {
  public:
    platform::Ref<platform::ui::Text> debugText;
    // The label's font size as read in onEnable; stays 0 while there has been no label.
    int textSize = 0;

    void onEnable() override;
    void onDisable() override;

    void ShowBanner();
    void ShowAdaptiveBanner();
    void ShowNativeBanner();
    void HideBanner();
    void HideAdaptiveBanner();
    void HideNativeBanner();
    void DestroyBanner();
    void DestroyAdaptiveBanner();
    void DestroyNativeBanner();
    void RequestStaticAd();
    void ShowStaticAd();
    void RequestInterstitilAd();
    void ShowInterstitilAd();
    void RequestRewardedAd();
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void ShowRateUs();
    void CheckAndShowRewardedAd();
    // These three accept a press and do nothing.
    void RequestRewardedInterstitialAd() {}
    void ShowIdleNativeBanner() {}
    void HideIdleNativeBanner() {}

  private:
    // Handle of the log sink between onEnable and onDisable, otherwise 0.
    int logSink_ = 0;
};
