/*
 * Turns each button press into one call on the advert controller, and copies log lines to the
 * label while the panel is enabled. The button handlers go through withController, so a press
 * without a controller does nothing and logs nothing. Results come back by way of the log: what a
 * handler or the controller writes there ends up on the label.
 */
#include "services/TestingAds.h"

#include <string>

#include "platform/log.h"
#include "services/AdController.h"

using platform::Log;

namespace {
// Each button acts only while there is a controller.
template <class F>
void withController(F&& f) {
    // The controller is looked up on each press rather than stored, so one created or replaced
    // after the panel opened is still found.
    if (AdController* ads = AdController::instance()) f(*ads);
}
}  // namespace

void TestingAds::onEnable() {
    if (platform::ui::Text* label = debugText.get()) textSize = label->fontSize();
    // The sink captures this, so it must be removed before the component goes away; onDisable does
    // so with the handle kept here.
    logSink_ = Log::addSink([this](platform::LogLevel, std::string_view text) {
        // The label is fetched again for each line, since it may have gone since onEnable. setText
        // replaces the previous line, so just the latest one is visible.
        if (platform::ui::Text* label = debugText.get())
            label->setText("\n======================================\n" + std::string(text));
    });
}

void TestingAds::onDisable() {
    Log::removeSink(logSink_);
    // Zero marks that no sink is held.
    logSink_ = 0;
}

void TestingAds::ShowBanner() {
    withController([](AdController& a) { a.ShowBannerAd(BannerAdTypes::BANNER); });
}
void TestingAds::ShowAdaptiveBanner() {
    withController([](AdController& a) { a.ShowBannerAd(BannerAdTypes::ADAPTIVE); });
}
void TestingAds::ShowNativeBanner() {
    // "Native" on this panel means the medium rectangle, MREC_BANNER, in the show, hide and
    // destroy handlers alike.
    withController([](AdController& a) { a.ShowBannerAd(BannerAdTypes::MREC_BANNER); });
}
void TestingAds::HideBanner() {
    withController([](AdController& a) { a.HideBannerAd(BannerAdTypes::BANNER); });
}
void TestingAds::HideAdaptiveBanner() {
    withController([](AdController& a) { a.HideBannerAd(BannerAdTypes::ADAPTIVE); });
}
void TestingAds::HideNativeBanner() {
    withController([](AdController& a) { a.HideBannerAd(BannerAdTypes::MREC_BANNER); });
}
void TestingAds::DestroyBanner() {
    withController([](AdController& a) { a.DestroyBannerAd(BannerAdTypes::BANNER); });
}
void TestingAds::DestroyAdaptiveBanner() {
    withController([](AdController& a) { a.DestroyBannerAd(BannerAdTypes::ADAPTIVE); });
}
void TestingAds::DestroyNativeBanner() {
    withController([](AdController& a) { a.DestroyBannerAd(BannerAdTypes::MREC_BANNER); });
}
void TestingAds::RequestStaticAd() {
    withController([](AdController& a) { a.LoadAd(AdType::STATIC); });
}
void TestingAds::ShowStaticAd() {
    withController([](AdController& a) { a.ShowAd(AdType::STATIC); });
}
void TestingAds::RequestInterstitilAd() {
    withController([](AdController& a) { a.LoadAd(AdType::INTERSTITIAL); });
}
void TestingAds::ShowInterstitilAd() {
    withController([](AdController& a) { a.ShowAd(AdType::INTERSTITIAL); });
}
void TestingAds::RequestRewardedAd() {
    withController([](AdController& a) {
        // An advert already available is kept; a new load is asked for only when there is none.
        if (!a.IsRewardedAdAvailable()) a.LoadAd(AdType::REWARDED);
    });
}
void TestingAds::ShowRewardedAd() {
    withController([](AdController& a) {
        Log::debug("-------- Rewarded Ad Show Call Test Canvas --------");
        a.ShowAd(AdType::REWARDED);
    });
}
void TestingAds::ShowRewardedInterstitialAd() {
    withController([](AdController& a) { a.ShowAd(AdType::REWARDED_INTERSTITIAL); });
}
void TestingAds::ShowRateUs() {
    withController([](AdController& a) { a.PromptRateMenu(0); });
}
void TestingAds::CheckAndShowRewardedAd() {
    withController([](AdController& a) {
        // Shows nothing despite its name: it only logs the answer, which the sink then puts on the
        // label.
        Log::debug(a.IsRewardedAdAvailable() ? "========== Rewarded Ad Available =========="
                                             : "========== No Rewarded Ad Available ==========");
    });
}
