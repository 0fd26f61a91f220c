/*
 * Checks the simulated advert service by the order of its callbacks. The fixture turns each
 * callback into a line of text in a trace, and the tests ask for loads and shows, step the engine
 * forward and compare the trace with the expected lines. Answers come in later frames and not
 * inside the call, so a test has to advance time before it looks. A full-screen advert also pauses
 * the application, which separates real time from game time.
 */
#include "platform/services/ad_simulation.h"
#include "platform/services/lifecycle.h"
#include "platform/services/simulated_ad_mediation.h"
#include "service_fixture.h"

using namespace platform;

namespace {

class AdMediationTest : public ServiceTest {
  protected:
    // Bound once when the fixture is built, so it keeps naming that provider even after another
    // one is installed.
    AdMediation& ads = AdMediation::current(engine);
    AdSimulation& sim = AdSimulation::of(engine);

    void SetUp() override {
        // The label is captured by value because the listeners outlive this lambda's call.
        auto record = [this](AdCallbacks& c, std::string kind) {
            c.loaded.add(this, [this, kind](const AdInfo&) { trace.push_back(kind + " loaded"); });
            c.loadFailed.add(this, [this, kind](const std::string&, const AdError& e) {
                trace.push_back(kind + " load failed " + e.code);
            });
            c.displayed.add(this, [this, kind](const AdInfo&) { trace.push_back(kind + " displayed"); });
            c.displayFailed.add(this, [this, kind](const AdInfo&, const AdError& e) {
                trace.push_back(kind + " display failed " + e.code);
            });
            c.hidden.add(this, [this, kind](const AdInfo&) { trace.push_back(kind + " hidden"); });
            c.rewardReceived.add(this, [this, kind](const AdInfo&) { trace.push_back(kind + " reward"); });
            c.revenuePaid.add(this, [this, kind](const AdInfo& i) {
                // The number is written with six decimals and cut to five characters, so 0.004
                // becomes 0.004000 and then 0.004.
                trace.push_back(kind + " paid " + std::to_string(i.revenue).substr(0, 5));
            });
        };
        record(ads.rewarded, "rewarded");
        record(ads.interstitial, "interstitial");
        record(ads.banner, "banner");
        ads.initialised.add(this, [this] { trace.push_back("ready"); });
        ads.initialise("key", {"inter", "banner", "reward"});
        // The service has to be ready before a load can succeed. Its ready line is then removed,
        // so each test starts with an empty trace.
        frames(SimulatedAdMediation::kReadyFrames);
        trace.clear();
    }

    // Leaves one rewarded advert ready and the trace empty. A show uses the advert up, so this is
    // called again before each further show.
    void loadRewarded() {
        ads.loadRewarded("reward");
        frames(AdSimulation::kLoadFrames);
        ASSERT_TRUE(ads.isRewardedReady("reward"));
        trace.clear();
    }
};

TEST_F(AdMediationTest, InitialisationAndLoadsAnswerInLaterFrames) {
    // A second listener under the same owner joins the first one and does not replace it, which is
    // why the trace below holds both lines.
    ads.initialised.add(this, [this] { trace.push_back("ready again"); });
    ads.initialise("key", {"inter"});
    ads.loadInterstitial("inter");
    EXPECT_TRUE(trace.empty());
    // One frame short of the load time, so the next frame shows exactly when the advert becomes
    // ready.
    frames(AdSimulation::kLoadFrames - 1);
    EXPECT_FALSE(ads.isInterstitialReady("inter"));
    frames(1);
    EXPECT_TRUE(ads.isInterstitialReady("inter"));
    EXPECT_EQ(trace, (std::vector<std::string>{"ready", "ready again", "interstitial loaded"}));
}

TEST_F(AdMediationTest, LoadsThatCannotFill) {
    sim.setFill(false);
    ads.loadRewarded("reward");
    ads.loadInterstitial("");  // a unit the game never configured
    frames(AdSimulation::kLoadFrames);
    EXPECT_FALSE(ads.isRewardedReady("reward"));
    // The interstitial was asked for second but is refused first, so the trace follows the order
    // of the answers and not of the requests.
    EXPECT_EQ(trace, (std::vector<std::string>{"interstitial load failed InvalidUnit",
                                               "rewarded load failed NoFill"}));

    // Before the service is ready nothing loads.
    Engine fresh;
    // A separate engine has its own service, which is never initialised here. The fixture's
    // service is ready by now and could not give this answer.
    auto& cold = AdMediation::current(fresh);
    std::string code;
    cold.rewarded.loadFailed.add(this, [&](const std::string&, const AdError& e) { code = e.code; });
    cold.loadRewarded("reward");
    fresh.step(kFrame);
    EXPECT_EQ(code, "NotInitialised");
}

TEST_F(AdMediationTest, AFullScreenShowEndsByItsScriptedOutcome) {
    struct Case {
        ShowOutcome outcome;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {ShowOutcome::Watched, {"rewarded displayed", "rewarded reward", "rewarded hidden"}},
        {ShowOutcome::Skipped, {"rewarded displayed", "rewarded hidden"}},
        {ShowOutcome::Failed, {"rewarded display failed DisplayFailed"}},
        {ShowOutcome::LateReward, {"rewarded displayed", "rewarded hidden", "rewarded reward"}},
        {ShowOutcome::Duplicate,
         {"rewarded displayed", "rewarded displayed", "rewarded reward", "rewarded reward", "rewarded hidden",
          "rewarded hidden"}},
    };
    for (const auto& c : cases) {
        loadRewarded();
        // The outcome is queued before the show that uses it. The 0.5 is the delay in seconds of a
        // reward that comes after the close.
        sim.queueShow({c.outcome, 0.5});
        ads.showRewarded("reward");
        EXPECT_TRUE(trace.empty());
        // The extra second leaves room for the late reward, half a second after the close.
        seconds(AdSimulation::kShowSeconds + 1.0);
        EXPECT_EQ(trace, c.calls) << static_cast<int>(c.outcome);
        EXPECT_FALSE(ads.isRewardedReady("reward"));  // shown once
        EXPECT_FALSE(engine.paused());
    }
}

TEST_F(AdMediationTest, TheApplicationIsPausedWhileTheAdvertCoversIt) {
    loadRewarded();
    auto& life = AppLifecycle::of(engine);
    life.pauseChanged.add(this, [this](bool paused) { trace.push_back(paused ? "paused" : "resumed"); });
    sim.queueShow({ShowOutcome::LateReward, 0.5});
    ads.showRewarded("reward");
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"rewarded displayed", "paused"}));
    // Both clocks are read once the advert is up, so the differences below cover only the time
    // under it.
    const double game = gameTime();
    const double shown = realTime();
    frames(2);
    EXPECT_TRUE(engine.paused());
    // Goes on frame by frame to stop on the very frame of the close. A longer run would let game
    // time move again and bring in the late reward.
    while (trace.back() != "rewarded hidden")
        frames(1);
    EXPECT_EQ(gameTime(), game);  // no game time under the advert
    // The readings can only fall on whole frames, hence the margin of one and a half.
    EXPECT_NEAR(realTime() - shown, AdSimulation::kShowSeconds, 1.5 * kFrame);
    // The application resumes before the game hears of the close, so a hidden handler already runs
    // in a resumed application.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"rewarded displayed", "paused", "resumed", "rewarded hidden"}));
    seconds(0.5);
    EXPECT_EQ(trace.back(), "rewarded reward");  // half a second of real time after the close
    EXPECT_GT(gameTime(), game);
}

TEST_F(AdMediationTest, ShowsThatCannotStart) {
    ads.showRewarded("reward");  // nothing loaded
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"rewarded display failed NotReady"}));
    loadRewarded();
    ads.loadInterstitial("inter");
    frames(AdSimulation::kLoadFrames);
    // Both adverts are ready now, so the second show below is refused only because the first is in
    // progress.
    trace.clear();
    ads.showRewarded("reward");
    ads.showInterstitial("inter");  // one full-screen advert at a time
    seconds(AdSimulation::kShowSeconds + 0.5);
    // The refusal is posted before the rewarded advert covers the application, so it waits for its close.
    EXPECT_EQ(trace, (std::vector<std::string>{"rewarded displayed", "rewarded reward", "rewarded hidden",
                                               "interstitial display failed AlreadyShowing"}));
    // A refused show does not use up the loaded advert, unlike one that was displayed.
    EXPECT_TRUE(ads.isInterstitialReady("inter"));
}

TEST_F(AdMediationTest, RevenueIsPaidWithEachDisplayedAdvertOnceSet) {
    loadRewarded();
    ads.showRewarded("reward");
    seconds(AdSimulation::kShowSeconds + 0.5);
    // No revenue has been set yet, so a whole show passes without a payment line of either kind.
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](auto& t) { return t.find("paid") != t.npos; }), 0);

    sim.setRevenue(AdService::Mediation, 0.004);
    loadRewarded();
    ads.showRewarded("reward");
    // One frame is enough for the display and its payment, in that order; the reward and the close
    // are still to come.
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"rewarded displayed", "rewarded paid 0.004"}));
    // Created while the rewarded advert is still up. Its payment must end the trace, behind that
    // advert's reward and close.
    ads.createBanner("banner", AdPosition::BottomCenter);
    seconds(AdSimulation::kShowSeconds + 0.5);
    EXPECT_EQ(trace.back(), "banner paid 0.004");
}

TEST_F(AdMediationTest, BannersKeepTheirPlacementAndVisibility) {
    ads.createBanner("banner", AdPosition::TopCenter);
    ads.setBannerWidth("banner", 320.0f);
    ads.setBannerExtraParameter("banner", "adaptive_banner", "true");
    // Width, parameter and visibility are all set before the banner has loaded, and the load must
    // not lose them.
    ads.showBanner("banner");
    frames(AdSimulation::kLoadFrames);
    // What was placed can be read only from the simulated provider. The cast throws if another
    // kind of provider is installed.
    auto& simulated = dynamic_cast<SimulatedAdMediation&>(ads);
    const auto* placed = simulated.placedBanner("banner");
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->loaded);
    EXPECT_TRUE(placed->visible);
    EXPECT_EQ(placed->position, AdPosition::TopCenter);
    EXPECT_EQ(placed->width, 320.0f);
    EXPECT_EQ(placed->parameters.at("adaptive_banner"), "true");
    ads.hideBanner("banner");
    // The same record is read again, so hiding changes the banner in place and does not remove it.
    EXPECT_FALSE(placed->visible);
    // Showing and hiding a banner adds no line of its own, unlike a full-screen advert.
    EXPECT_EQ(trace, (std::vector<std::string>{"banner loaded"}));
    // An unconfigured medium rectangle: nothing made, nothing said.
    ads.createMRec("", AdPosition::Centered);
    ads.hideMRec("");
    EXPECT_EQ(simulated.placedMRec(""), nullptr);
    EXPECT_FALSE(logs.containsSubstring("never created"));
}

TEST_F(AdMediationTest, AReplacedProviderNeverAnswersButTheApplicationResumes) {
    loadRewarded();
    ads.showRewarded("reward");
    frames(1);
    EXPECT_TRUE(engine.paused());
    // Replaces the provider in the middle of its show. The fixture's reference still names the old
    // one, so the lines below go through the engine and the trace alone.
    AdMediation::install(std::make_unique<SimulatedAdMediation>(engine), engine);
    seconds(AdSimulation::kShowSeconds + 0.5);
    EXPECT_FALSE(engine.paused());
    // The reward and the close of the interrupted show never arrive, so a game must not wait for
    // them after a change of provider.
    EXPECT_EQ(trace, (std::vector<std::string>{"rewarded displayed"}));
}

}  // namespace
