// The second advert service: its start-up a moment after launch, its interstitial as a back-fill and a
// rewarded stand-in, its medium rectangle, and the app-open adverts at launch and on a return to the app.
#include "ads_fixture.h"

#include <string>
#include <vector>

#include "platform/prefs.h"
#include "platform/services/lifecycle.h"
#include "platform/services/simulated_second_adverts.h"
#include "services/AdConstants.h"
#include "services/AdmobAdController.h"
#include "services/AppOpenAdLauncher.h"
#include "services/AppOpenAdManager.h"
#include "services/ThreeTierManager.h"

using platform::AdService;
using platform::AdSimulation;
using platform::ScriptedShow;
using platform::ShowOutcome;

namespace {

// Builds on the shared advert settings and gives each advert of the second service its own unit
// name, so that a test can tell from the name which tier was asked. With the default 4096 MB the
// interstitial is loaded; the memory test passes 2048 to prevent that.
platform::ServiceSettings secondTestSettings(int memoryMB = 4096) {
    platform::ServiceSettings s = adsTestSettings();
    s.second.interstitial = "second-inter";
    s.second.mrec = "second-mrec";
    s.second.appOpen = {"open-1", "open-2", "open-3"};
    s.second.tierInterstitial = {"tier-1", "tier-2", "tier-3"};
    s.second.tierMrec = "tier-mrec";
    s.device.systemMemoryMB = memoryMB;
    return s;
}

// From the services' creation: the start-up wait, the service's answer, the interstitial's own wait and
// every first load.
constexpr float kUntilLoaded = 1.0f + 2.0f + 0.2f;

}  // namespace

class SecondAdsTest : public AdsTest {
  protected:
    // Its address is also the listener's key, so TearDown removes exactly this listener and no
    // other.
    std::vector<platform::AdActivity> second;  // of the second service

    void SetUp() override {
        AdsTest::SetUp();
        // The simulation reports the activity of more than one service on the same event, hence
        // the filter.
        AdSimulation::of().activity.add(&second, [this](const platform::AdActivity& a) {
            if (a.service == AdService::Second) second.push_back(a);
        });
    }
    // Undone in the reverse order of SetUp, while the simulation is still in place.
    void TearDown() override {
        AdSimulation::of().activity.remove(&second);
        AdsTest::TearDown();
    }
    // The services as the game builds them, then up to the second service's first loads.
    template <class F>
    void startAll(int memoryMB, F&& configure) {
        // The settings must be in force before the services are built. The run then lasts 3.2
        // seconds, enough for the start-up wait, the interstitial's own wait and the loads.
        platform::useServiceSettings(secondTestSettings(memoryMB));
        startServices(configure);
        run(kUntilLoaded);
    }
    template <class F>
    void startAll(F&& configure) {
        startAll(4096, configure);
    }
    void startAll(int memoryMB = 4096) {
        startAll(memoryMB, [](AdController&) {});
    }
    AdmobAdController& admob() { return *AdmobAdController::Instance(); }

    int secondCount(const std::string& format, const std::string& action) const {
        int n = 0;
        for (const auto& a : second)
            n += a.format == format && a.action == action ? 1 : 0;
        return n;
    }
    // Keeps the order of the events, so a test can check a whole waterfall and not only how many
    // requests there were.
    std::vector<std::string> units(const std::string& format, const std::string& action) const {
        std::vector<std::string> out;
        for (const auto& a : second)
            if (a.format == format && a.action == action) out.push_back(a.unit);
        return out;
    }
};

TEST_F(SecondAdsTest, StartsASecondAfterLaunchAndLoadsItsAdverts) {
    platform::useServiceSettings(secondTestSettings());
    startServices();
    // The checks fall on both sides of the two waits: 0.8 s is before the one-second start-up, 1.2
    // s is after it but before the interstitial's two seconds, and 3.4 s is after both.
    run(0.8f);
    EXPECT_FALSE(AdConstants::isAdmobSDKInitilized());
    EXPECT_TRUE(second.empty());
    run(0.4f);
    EXPECT_TRUE(AdConstants::isAdmobSDKInitilized());
    EXPECT_TRUE(
        static_cast<platform::SimulatedSecondAdService&>(platform::SecondAdService::current()).pausesApp());
    EXPECT_EQ(units("appopen", "load"), (std::vector<std::string>{"open-1"}));
    EXPECT_EQ(secondCount("interstitial", "load"), 0);  // two seconds after the service is ready
    run(2.2f);
    EXPECT_EQ(units("interstitial", "load"), (std::vector<std::string>{"second-inter"}));
    EXPECT_TRUE(admob().isIntersitialAvaiable());
    EXPECT_EQ(admob().GetCurrentaAdmobInterstitialAdID(), "second-inter");
    EXPECT_TRUE(admob().shouldAdDelay);
    EXPECT_FALSE(admob().shouldCallStaticOnFail);
    EXPECT_EQ(AppOpenAdLauncher::instance()->addType, AppOpenType::Off);
}

TEST_F(SecondAdsTest, OnlyTheThirdAppOpenAttemptOfAnInstallationShows) {
    startAll();  // the launch advert loaded and was tried: the installation's first attempt
    EXPECT_EQ(platform::Prefs::GetInt(AppOpenAdManager::kFirstSessionsKey), 1);
    EXPECT_TRUE(log.contains("DisabelAppOpenSession1"));
    EXPECT_EQ(secondCount("appopen", "show"), 0);
    EXPECT_FALSE(AppOpenAdLauncher::instance()->showShowOpenAdOnOpen);  // tried once per run
    struct Case {
        int storedBefore;
        int storedAfter;
        bool shows;
    };
    // Each row overwrites the stored count. From 0 and 1 an attempt only raises it; at 2 the
    // advert shows and the count stays at 2, so later attempts show as well.
    for (const Case c : {Case{0, 1, false}, Case{1, 2, false}, Case{2, 2, true}}) {
        SCOPED_TRACE(c.storedBefore);
        ASSERT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
        platform::Prefs::SetInt(AppOpenAdManager::kFirstSessionsKey, c.storedBefore);
        second.clear();
        AppOpenAdManager::Instance().ShowAdIfAvailable();
        step();
        EXPECT_EQ(platform::Prefs::GetInt(AppOpenAdManager::kFirstSessionsKey), c.storedAfter);
        EXPECT_EQ(secondCount("appopen", "show"), c.shows ? 1 : 0);
        runPastShow();  // a closed advert is replaced
        // The replacement must be fully loaded before the next row asserts that an advert is
        // available; the extra frame lets the load's result be handled.
        step(AdSimulation::kLoadFrames + 1);
    }
    // Adverts switched off: the count still moves on, nothing shows.
    AdConstants::disableAds();
    second.clear();
    // The stored count is 2 here, which would allow a show, so only the switch-off can hold it
    // back.
    AppOpenAdManager::Instance().ShowAdIfAvailable();
    step();
    EXPECT_EQ(secondCount("appopen", "show"), 0);
}

TEST_F(SecondAdsTest, AnAppOpenAdvertOlderThanFourHoursIsReloadedNotShown) {
    startAll();  // the launch attempt only counts
    // Gets past the rule that the first attempts only count, so that age alone decides below.
    platform::Prefs::SetInt(AppOpenAdManager::kFirstSessionsKey, 2);
    auto& manager = AppOpenAdManager::Instance();
    ASSERT_TRUE(manager.IsAdAvailable());
    struct Case {
        double age;  // seconds since the load
        bool shows;
    };
    // The rows sit one second either side of the limit of 14,400 seconds: 14,401 asks for a new
    // load and shows nothing, 14,399 shows and asks for no load.
    for (const Case c : {Case{4 * 3600 + 1, false}, Case{4 * 3600 - 1, true}}) {
        SCOPED_TRACE(c.age);
        // Moves the load time back and leaves the clock alone, so nothing else that depends on the
        // time of day changes with it.
        manager.loadTime = platform::WallClock::now() - std::chrono::seconds(static_cast<long long>(c.age));
        second.clear();
        manager.ShowAdIfAvailable();
        step();
        EXPECT_EQ(secondCount("appopen", "show"), c.shows ? 1 : 0);
        EXPECT_EQ(secondCount("appopen", "load"), c.shows ? 0 : 1);
        // Lets the reload of the first row finish, since the second row needs a loaded advert to
        // show.
        step(AdSimulation::kLoadFrames + 1);
    }
}

TEST_F(SecondAdsTest, ThreeFailedAppOpenTiersStopWithTheFirstTierNext) {
    // Set before the services start, so that even the very first load fails.
    sim().setFill(AdService::Second, false);
    startAll();
    run(5.0f);
    // Five more seconds bring no fourth request: the tiers are tried once each, in order, and then
    // left alone.
    EXPECT_EQ(units("appopen", "load"), (std::vector<std::string>{"open-1", "open-2", "open-3"}));
    // Tiers are counted from 1, so the next request begins again at "open-1".
    EXPECT_EQ(AppOpenAdManager::Instance().tierIndex, 1);
    EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
}

TEST_F(SecondAdsTest, AReturnToTheAppShowsAnAppOpenAdvertOnlyWhenTheBuildAllowsIt) {
    startAll();
    platform::Prefs::SetInt(AppOpenAdManager::kFirstSessionsKey, 2);
    struct Case {
        AppOpenType type;
        bool fullScreenAdvertUp;  // a game's advert was why the app was left
        bool shows;
    };
    // The type must include the second service's adverts and the return must not come from a
    // game's own advert. The third and fourth rows differ only in that flag, which shows that it
    // alone blocks the show.
    const Case cases[] = {{AppOpenType::Off, false, false},
                          {AppOpenType::MaxAppOpen, false, false},
                          {AppOpenType::AdmobAppOpen, true, false},
                          {AppOpenType::AdmobAppOpen, false, true},
                          {AppOpenType::Both, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
        AppOpenAdLauncher::instance()->addType = c.type;
        // Set in every row, also to false, because the flag is shared and would otherwise carry
        // over from the row before.
        AdConstants::resumeFromAds() = c.fullScreenAdvertUp;
        second.clear();
        platform::AppLifecycle::of().sendToBackground();
        // The frames between the two calls let the move to the background be handled before the
        // return begins.
        step(2);
        platform::AppLifecycle::of().bringToForeground();
        step(2);
        EXPECT_EQ(secondCount("appopen", "show"), c.shows ? 1 : 0);
        runPastShow();
        step(AdSimulation::kLoadFrames + 1);
    }
}

TEST_F(SecondAdsTest, ADeviceWithTooLittleMemoryNeverLoadsTheInterstitialAndItsStandInReportsNoAdvertOnce) {
    sim().setFill(AdService::Mediation, false);
    startAll(2048, [](AdController& a) { a.AdmobInterstitialBackFillToReward = true; });
    EXPECT_EQ(secondCount("interstitial", "load"), 0);
    ads->ShowAd(AdType::REWARDED);
    runPastShow();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"none"}));
    EXPECT_EQ(secondCount("interstitial", "load"), 0);

    // With a lower limit the same device loads it, and the stand-in pays.
    admob().lowMemoryLimit = 1024;
    // The load has to be asked for again, as the one at start-up was held back; the lowered limit
    // is taken into account at this call.
    admob().LoadAdmobInterstitialAd();
    step(AdSimulation::kLoadFrames + 1);
    outcomes.clear();
    ads->ShowAd(AdType::REWARDED);
    runPastShow();
    // Mediation still has no fill, so this reward can only come from the second service's
    // interstitial.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"reward"}));
}

TEST_F(SecondAdsTest, AFailedShowOfAStandInWithBothFlagsReportsNoAdvertOnce) {
    startAll();
    ASSERT_TRUE(admob().isIntersitialAvaiable());
    // Each flag marks the interstitial as standing in for a rewarded advert. With both set, a
    // failure handled once per flag would report "none" twice.
    AdConstants::isMaxInterReward() = true;
    admob().isShowingIntersitialReward = true;
    sim().queueShow(ScriptedShow{ShowOutcome::Failed});
    admob().showAdmobInterstitialAd(false);
    step(3);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"none"}));
    EXPECT_FALSE(AdConstants::isMaxInterReward());
    EXPECT_FALSE(admob().isShowingIntersitialReward);
    EXPECT_FALSE(AdConstants::resumeFromAds());
}

TEST_F(SecondAdsTest, TheInterstitialGapHoldsBackOnlyAGapCheckedShowWithinIt) {
    startAll([](AdController& a) { a.AdmobInterstitialBackFillToInter = true; });
    struct Case {
        double sinceLastClose;  // seconds; negative: the clock was set back before it
        bool checkGap;
        bool shouldAdDelay;
        bool shows;
    };
    // Ten seconds is inside the gap and 31 outside. Inside it, a show is held back only if the
    // caller asks for the check and shouldAdDelay is on; the second and third rows each switch one
    // of these off. With -3600 the last close lies an hour in the future, and that must not block
    // adverts until the clock catches up.
    const Case cases[] = {{10, true, true, false},
                          {10, false, true, true},
                          {10, true, false, true},
                          {31, true, true, true},
                          {-3600, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceLastClose);
        ASSERT_TRUE(admob().isIntersitialAvaiable());
        // Subtracting a negative number of seconds gives the time in the future that the last row
        // needs.
        ads->currentTime_Interstitial =
            platform::WallClock::now() - std::chrono::seconds(static_cast<long long>(c.sinceLastClose));
        admob().shouldAdDelay = c.shouldAdDelay;
        second.clear();
        admob().showAdmobInterstitialAd(c.checkGap);
        step();
        EXPECT_EQ(secondCount("interstitial", "show"), c.shows ? 1 : 0);
        // A row that was held back leaves its advert loaded, so the next row can use it without a
        // reload.
        if (!c.shows) continue;
        EXPECT_TRUE(AdConstants::resumeFromAds());
        runPastShow();
        // Closed: the app may show a resume advert again, the gap restarts when it applies, a new load.
        EXPECT_FALSE(AdConstants::resumeFromAds());
        // On close the gap restarts at the current time only with shouldAdDelay on. In the third
        // row it is off, so the time stays ten seconds back and the comparison must be false.
        EXPECT_EQ(ads->currentTime_Interstitial == platform::WallClock::now(), c.shouldAdDelay);
        // The next load is requested two seconds after the close; the extra tenth steps past that
        // moment.
        run(2.0f + 0.1f);
        EXPECT_EQ(secondCount("interstitial", "load"), 1);
        step(AdSimulation::kLoadFrames + 1);
    }
    // None of these shows stood in for a rewarded advert, so no reward outcome may be reported.
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(SecondAdsTest, TheAdvertControllerRoutesToTheSecondService) {
    startAll([](AdController& a) { a.callAdmobOnly = true; });
    // Moves past the interstitial gap, which would otherwise be able to hold the show back.
    advanceClock(31);
    ads->ShowAd(AdType::INTERSTITIAL);
    step();
    EXPECT_EQ(secondCount("interstitial", "show"), 1);
    EXPECT_EQ(count("interstitial", "show"), 0);
    runPastShow();

    ads->ShowAd(AdType::REWARD_ADMOB);
    // No frame has run since the request: this advert type is answered with "none" at once.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"none"}));
}

TEST_F(SecondAdsTest, AHiddenMediumRectangleIsRequestedAnewWhenShownAgain) {
    startAll();
    ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    step(AdSimulation::kLoadFrames + 1);
    ASSERT_TRUE(admob().IsAdmobNativeBannerAvailable());
    EXPECT_TRUE(admob().mrecBannerView->isVisible());
    ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
    EXPECT_FALSE(admob().IsAdmobNativeBannerAvailable());
    // Hidden again while loading: the next show still asks for one.
    ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    // Hiding has to drop the pending request as well. If it still counted as being requested, the
    // next show would wait for a rectangle that no longer exists.
    ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
    ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    step(AdSimulation::kLoadFrames + 1);
    // One request from the first show and two from the show, hide, show sequence, since hiding
    // destroys the rectangle each time.
    EXPECT_EQ(units("mrec", "load").size(), 3u);
    EXPECT_TRUE(admob().IsAdmobNativeBannerAvailable());
    EXPECT_FALSE(admob().isMrecBannerAdBeingRequested);

    // Adverts off: shows nothing, hiding still destroys.
    AdConstants::disableAds();
    ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
    admob().ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    EXPECT_EQ(units("mrec", "load").size(), 3u);
}

TEST_F(SecondAdsTest, TheThreeTierWaterfallPausesAfterThreeFailuresUntilAShowAsks) {
    // Given before the manager is created, which starts loading by itself; the other services are
    // not built in this test.
    platform::useServiceSettings(secondTestSettings());
    sim().setFill(AdService::Second, false);
    auto& tiers = engine.world().create("ThreeTierManager").addComponent<ThreeTierManager>();
    run(1.0f);
    EXPECT_EQ(units("interstitial", "load"), (std::vector<std::string>{"tier-1", "tier-2", "tier-3"}));
    EXPECT_EQ(tiers.failedAttemptsToLoadInterstitial, 3);
    run(ThreeTierManager::kFailurePauseSeconds);
    // The pause only resets the counter. The request count is still 3 afterwards, so no new load
    // starts until a show asks for one.
    EXPECT_EQ(tiers.failedAttemptsToLoadInterstitial, 0);
    EXPECT_EQ(units("interstitial", "load").size(), 3u);

    sim().setFill(AdService::Second, true);
    tiers.showAd(ThreeTierAd::INTERSTITIAL);  // not ready: loads on the current tier
    step(AdSimulation::kLoadFrames + 1);
    // The waterfall stays on the tier where it stopped, unlike the app-open adverts, which go back
    // to their first tier.
    EXPECT_EQ(units("interstitial", "load").back(), "tier-3");
    // The first call only started a load; with the advert now ready, the second one shows it.
    tiers.showAd(ThreeTierAd::INTERSTITIAL);
    step();
    EXPECT_EQ(secondCount("interstitial", "show"), 1);
    EXPECT_TRUE(log.contains("------ Showing interstitial AD: Tier{3 }-)} -------"));
    runPastShow();
    EXPECT_EQ(units("interstitial", "load").back(), "tier-3");  // closed: the same tier again
}
