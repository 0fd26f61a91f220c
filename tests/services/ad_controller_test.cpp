#include "ads_fixture.h"

#include <cmath>

#include "platform/core.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/services/device_info.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/InAppLoadingMenu.h"
#include "services/InappReviewManager.h"
#include "services/TestingAds.h"

using platform::AdSimulation;
using platform::ScriptedShow;
using platform::ShowOutcome;

TEST_F(AdsTest, StartUpTellsTheServiceAndSetsUpEachConfiguredUnitOnce) {
    startServices();
    EXPECT_TRUE(mediation().hasUserConsent());
    EXPECT_FALSE(mediation().doNotSell());
    EXPECT_EQ(mediation().units(), (std::vector<std::string>{"inter-1", "banner-1", "rewarded-1"}));
    EXPECT_EQ(platform::Prefs::GetInt("GameSession"), 1);
    EXPECT_TRUE(platform::DeviceInfo::current().neverSleep());
    EXPECT_NE(ads->iapInstance.get(), nullptr);
    EXPECT_TRUE(ads->isSdkInitialized);
    EXPECT_EQ(count("interstitial", "loaded"), 1);
    EXPECT_EQ(count("rewarded", "loaded"), 1);
    ASSERT_NE(mediation().placedBanner("banner-1"), nullptr);
    EXPECT_FALSE(mediation().placedBanner("banner-1")->visible);  // no screen asked for it

    // The connectivity gate's repeat, and a second controller: neither subscribes or sets up again,
    // and the session is counted once.
    ads->InitializeAds();
    platform::Ref<AdController> copy = &engine.world().create("AdsManager").addComponent<AdController>();
    step(platform::SimulatedAdMediation::kReadyFrames + AdSimulation::kLoadFrames + 1);
    EXPECT_EQ(AdController::instance(), ads);
    EXPECT_FALSE(copy);
    EXPECT_EQ(mediation().initialiseCalls(), 2);
    EXPECT_EQ(count("interstitial", "load"), 1);
    EXPECT_EQ(count("rewarded", "load"), 1);
    EXPECT_EQ(count("banner", "load"), 1);
    EXPECT_EQ(platform::Prefs::GetInt("GameSession"), 1);
    EXPECT_EQ(log.count("-------- Mediation SDK initialized --------"), 1);
}

TEST_F(AdsTest, ARewardedRequestWithinTwoSecondsOfTheLastCloseIsNotReady) {
    startServices();
    advanceClock(1.9);
    EXPECT_FALSE(ads->IsRewardedAdAvailable());
    // Without a back-fill: one no-advert outcome and one new load, though an advert is loaded.
    ads->ShowAd(AdType::REWARDED);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"none"}));
    EXPECT_EQ(count("rewarded", "load"), 2);
    EXPECT_EQ(count("rewarded", "show"), 0);

    step(AdSimulation::kLoadFrames + 1);
    advanceClock(0.1);
    EXPECT_TRUE(ads->IsRewardedAdAvailable());
    ads->ShowAd(AdType::REWARDED);
    EXPECT_EQ(count("rewarded", "show"), 1);
    runPastShow();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"none", "reward"}));
    // The close restarts the gap.
    advanceClock(1.0);
    EXPECT_FALSE(ads->IsRewardedAdAvailable());
}

TEST_F(AdsTest, InterstitialsKeepThirtySecondsApartYetStillAskForALoad) {
    startServices();
    advanceClock(29.0);
    ads->ShowAd(AdType::INTERSTITIAL);  // the gap runs from the unit's set-up
    EXPECT_EQ(count("interstitial", "show"), 0);
    EXPECT_TRUE(log.contains("-------- Interstitial Ad is not ready yet --------"));
    EXPECT_EQ(count("interstitial", "load"), 2);

    step(AdSimulation::kLoadFrames + 1);
    advanceClock(1.0);
    ads->ShowAd(AdType::INTERSTITIAL);
    EXPECT_EQ(count("interstitial", "show"), 1);
    EXPECT_TRUE(AdConstants::resumeFromAds());
    runPastShow();
    EXPECT_EQ(count("interstitial", "hidden"), 1);
    step(AdSimulation::kLoadFrames + 1);

    advanceClock(29.9);
    ads->ShowAd(AdType::INTERSTITIAL);
    EXPECT_EQ(count("interstitial", "show"), 1);
    advanceClock(0.1);
    ads->ShowAd(AdType::INTERSTITIAL);
    EXPECT_EQ(count("interstitial", "show"), 2);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdsTest, FailedLoadsRetryAfterDoublingGapsOfGameTimeUpTo64Seconds) {
    sim().setFill(false);
    std::vector<float> loads;  // game times of the rewarded loads asked for
    sim().activity.add(&loads, [&](const platform::AdActivity& a) {
        if (a.format == "rewarded" && a.action == "load") loads.push_back(platform::Time::time());
    });
    startServices();
    ASSERT_EQ(loads.size(), 1u);

    // Paused play holds the retry: it waits in game time.
    platform::Time::setTimeScale(0.0f);
    run(30.0f);
    EXPECT_EQ(loads.size(), 1u);
    platform::Time::setTimeScale(1.0f);

    run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1.0f);
    sim().activity.remove(&loads);
    ASSERT_EQ(loads.size(), 8u);
    const float load = AdSimulation::kLoadFrames * kDt;  // each failure answers this much later
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i] + load, 2 * kDt) << "retry " << i + 1;
    EXPECT_EQ(ads->rewardedRetryAttempt, 8);  // the eighth failed too

    // A load that succeeds starts the count again.
    sim().setFill(true);
    run(65.0f);
    EXPECT_EQ(ads->rewardedRetryAttempt, 0);
    EXPECT_TRUE(log.contains("-------- Rewarded ad failed to load with error code: NoFill --------"));
}

namespace {
// A mediation service whose rewarded loads are never answered.
class SilentRewardedLoads : public platform::SimulatedAdMediation {
  public:
    using SimulatedAdMediation::SimulatedAdMediation;
    void loadRewarded(const std::string&) override { ++asked; }
    int asked = 0;
};
}  // namespace

TEST_F(AdsTest, ARewardedLoadThatNeverAnswersBlocksLoadsForSixtySecondsOfGameTime) {
    auto silent = std::make_unique<SilentRewardedLoads>(engine);
    SilentRewardedLoads& service = *silent;
    platform::AdMediation::install(std::move(silent));
    startServices();
    ASSERT_EQ(service.asked, 1);
    run(59.0f);
    ads->LoadAd(AdType::REWARDED);
    EXPECT_EQ(service.asked, 1);
    run(1.1f);
    ads->LoadAd(AdType::REWARDED);
    EXPECT_EQ(service.asked, 2);
}

TEST_F(AdsTest, AdvertsOffSilenceInterstitialsAndBannersButNotRewardedAdverts) {
    startServices();
    advanceClock(60.0);
    ads->ShowBannerAd(BannerAdTypes::BANNER);
    ASSERT_TRUE(mediation().placedBanner("banner-1")->visible);

    AdConstants::disableAds();
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    EXPECT_FALSE(mediation().placedBanner("banner-1")->visible);  // hidden on the way off
    ads->ShowBannerAd(BannerAdTypes::BANNER);
    ads->ShowAd(AdType::INTERSTITIAL);
    ads->ShowAd(AdType::STATIC);
    EXPECT_FALSE(mediation().placedBanner("banner-1")->visible);
    EXPECT_EQ(count("interstitial", "show"), 0);
    ads->ShowAd(AdType::REWARDED);
    EXPECT_EQ(count("rewarded", "show"), 1);
    runPastShow();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"reward"}));

    AdConstants::EnableAds();
    EXPECT_FALSE(mediation().placedBanner("banner-1")->visible);  // back only when a screen asks
    ads->ShowAd(AdType::INTERSTITIAL);
    EXPECT_EQ(count("interstitial", "show"), 1);
    runPastShow();
    ads->ShowBannerAd(BannerAdTypes::BANNER);
    EXPECT_TRUE(mediation().placedBanner("banner-1")->visible);
    ads->HideBannerAd(BannerAdTypes::BANNER);
    EXPECT_FALSE(mediation().placedBanner("banner-1")->visible);
}

TEST_F(AdsTest, AnEmptyMediumRectangleIdentifierLeavesTheUnitOut) {
    startServices();
    EXPECT_EQ(mediation().placedMRec(""), nullptr);
    EXPECT_FALSE(ads->IsMRecBannerAdReadToLoad());
    ads->ShowBannerAd(BannerAdTypes::MREC_BANNER);
    EXPECT_FALSE(ads->isMRECBannerAdShowing);
    EXPECT_EQ(count("mrec", "show"), 0);
    EXPECT_EQ(count("mrec", "load"), 0);
    ads->isMRECBannerAdShowing = true;
    ads->HideBannerAd(BannerAdTypes::MREC_BANNER);  // clears the wish, and nothing else
    EXPECT_FALSE(ads->isMRECBannerAdShowing);
    EXPECT_FALSE(log.containsSubstring("was never created"));
}

TEST_F(AdsTest, AClockSetBackBeforeTheLastCloseBlocksNoAdvert) {
    startServices();
    advanceClock(-3600.0);
    EXPECT_TRUE(ads->IsRewardedAdAvailable());
    EXPECT_TRUE(ads->IsInterstitialAdAvailable(true));
    ads->ShowAd(AdType::INTERSTITIAL);
    EXPECT_EQ(count("interstitial", "show"), 1);
}

// An interstitial stands in for a missing rewarded advert: it pays when it closes, and when it cannot be
// shown the request ends without an advert and leaves no stand-in pending for a later interstitial.
TEST_F(AdsTest, AnInterstitialStandingInForARewardPaysOnCloseOrReportsNoAdvert) {
    struct Case {
        const char* name;
        bool adsOn;
        const char* outcome;
    } cases[] = {{"adverts on", true, "reward"}, {"adverts off", false, "none"}};
    // The clock stands still, so the rewarded advert stays within its gap from the set-up: not ready.
    startServices([](AdController& c) { c.MaxInterstitialBackFill = true; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        if (c.adsOn)
            AdConstants::EnableAds();
        else
            AdConstants::disableAds();
        ads->ShowAd(AdType::REWARDED);  // the interstitial's gap does not apply to a stand-in
        runPastShow();
        EXPECT_EQ(outcomes, (std::vector<std::string>{c.outcome}));
        EXPECT_FALSE(AdConstants::isMaxInterReward());
        step(AdSimulation::kLoadFrames + 1);
    }
    // A later plain interstitial pays nothing.
    AdConstants::EnableAds();
    outcomes.clear();
    advanceClock(60.0);
    ads->ShowAd(AdType::INTERSTITIAL);
    runPastShow();
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AdsTest, OnDemandRewardedAdvertsShowOnlyWhileTheirRequestWaits) {
    startServices([](AdController& c) { c.loadAndShowRewardSystem = true; });
    EXPECT_EQ(count("rewarded", "load"), 0);  // nothing loaded ahead
    advanceClock(10.0);
    AdConstants::sawRewarded() = true;  // as an earlier stand-in left it
    sim().queueShow(ScriptedShow{ShowOutcome::Skipped});
    ads->ShowAd(AdType::REWARDED);
    EXPECT_TRUE(ads->rewardedRequestPending());
    EXPECT_NE(platform::find("InAppLoadingMenu(Clone)"), nullptr);
    step(AdSimulation::kLoadFrames + 1);
    EXPECT_EQ(count("rewarded", "show"), 1);  // shown as soon as it loaded
    step();
    EXPECT_EQ(platform::find("InAppLoadingMenu(Clone)"), nullptr);
    runPastShow();
    run(static_cast<float>(AdController::kLateRewardSeconds) + 0.1f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"skipped"}));

    // The overlay gives up on a load that keeps failing; the load that finally comes is not shown.
    sim().setFill(false);
    advanceClock(10.0);
    ads->ShowAd(AdType::REWARDED);
    run(InAppLoadingMenu::kGiveUpSeconds + 0.5f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"skipped", "none"}));
    EXPECT_FALSE(ads->rewardedRequestPending());
    EXPECT_EQ(platform::find("InAppLoadingMenu(Clone)"), nullptr);
    sim().setFill(true);
    run(70.0f);
    EXPECT_EQ(count("rewarded", "loaded"), 2);
    EXPECT_EQ(count("rewarded", "show"), 1);
    EXPECT_TRUE(ads->IsRewardedAdAvailable());
}

TEST_F(AdsTest, TheTestPanelDrivesTheControllerAndMirrorsTheLog) {
    startServices();
    auto& panel = engine.world().create("TestingAds");
    auto& label = panel.addComponent<platform::ui::Text>();
    label.setFontSize(22);
    auto& testing = panel.addComponent<TestingAds>();
    testing.debugText = &label;
    testing.setEnabled(false);
    testing.setEnabled(true);
    EXPECT_EQ(testing.textSize, 22);

    advanceClock(10.0);
    testing.CheckAndShowRewardedAd();
    EXPECT_EQ(label.text(),
              "\n======================================\n========== Rewarded Ad Available ==========");
    testing.ShowRewardedAd();
    EXPECT_TRUE(log.contains("-------- Rewarded Ad Show Call Test Canvas --------"));
    EXPECT_EQ(count("rewarded", "show"), 1);
    testing.ShowBanner();
    EXPECT_TRUE(mediation().placedBanner("banner-1")->visible);
    testing.HideBanner();
    EXPECT_FALSE(mediation().placedBanner("banner-1")->visible);

    testing.setEnabled(false);  // no longer listening
    platform::Log::debug("after");
    EXPECT_EQ(label.text().find("after"), std::string::npos);
}
