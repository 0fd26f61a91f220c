/*
 * Drives the simulated second advert service frame by frame and reads the results from trace.
 * SetUp initialises the service and steps until it reports ready, load() requests an interstitial
 * and keeps the answer in ad, and watch() turns the advert's events into trace lines. A test sets
 * fill, revenue or the show's outcome through AdSimulation, steps the frames a load or show takes,
 * and then checks the event order, the game time and whether the engine is paused.
 */
#include "platform/services/ad_simulation.h"
#include "platform/services/lifecycle.h"
#include "platform/services/simulated_second_adverts.h"
#include "service_fixture.h"

using namespace platform;

namespace {

class SecondAdvertsTest : public ServiceTest {
  protected:
    SecondAdService& ads = SecondAdService::current(engine);
    AdSimulation& sim = AdSimulation::of(engine);
    std::shared_ptr<FullScreenAd> ad;

    void SetUp() override {
        bool ready = false;
        ads.initialise([&](bool ok) { ready = ok; });
        frames(SimulatedSecondAdService::kReadyFrames);
        ASSERT_TRUE(ready);
    }
    // Posts the request and returns; ad changes in the callback, so a test must step kLoadFrames
    // before using it. A refusal arrives as a null advert, which also empties ad, and leaves a
    // line such as "failed NoFill".
    void load(const std::string& unit = "inter") {
        ads.loadInterstitial(unit, [this](std::shared_ptr<FullScreenAd> loaded, const AdError& error) {
            // This test of loaded has to come before the move below, which leaves the pointer
            // empty.
            trace.push_back(loaded ? "loaded" : "failed " + error.code);
            ad = std::move(loaded);
        });
    }
    void watch(FullScreenAd& a) {
        a.opened.add(this, [this] { trace.push_back("opened"); });
        a.paid.add(this, [this](const AdValue& v) {
            trace.push_back("paid " + std::to_string(v.micros) + " " + v.currency + " " +
                            std::string(adPrecisionName(v.precision)));
        });
        a.closed.add(this, [this] { trace.push_back("closed"); });
        a.failedToShow.add(this, [this](const AdError& e) { trace.push_back("failed to show " + e.code); });
    }
};

TEST_F(SecondAdvertsTest, ALoadGivesAnAdvertThatShowsOnceAndPausesTheApplication) {
    load();
    EXPECT_TRUE(trace.empty());
    frames(AdSimulation::kLoadFrames);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->canShow());
    EXPECT_EQ(ad->response().adapterClassName, "SimulatedAdapter");
    watch(*ad);
    sim.setRevenue(AdService::Second, 4000);
    ad->show();
    frames(1);
    EXPECT_TRUE(engine.paused());
    const double game = gameTime();
    // The extra 0.1 s is about 6 frames of 1/60 s after the close. Without the pause, game time
    // would also grow by the length of the show and break the 0.15 limit.
    seconds(AdSimulation::kShowSeconds + 0.1);
    EXPECT_LT(gameTime() - game, 0.15);  // only the frames after the close
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded", "opened", "paid 4000 USD Precise", "closed"}));
    EXPECT_FALSE(ad->canShow());
    // The advert is used up but the object still exists, so a second show is answered with a
    // failedToShow event.
    ad->show();
    frames(1);
    EXPECT_EQ(trace.back(), "failed to show NotReady");
}

TEST_F(SecondAdvertsTest, LoadsFollowTheirOwnFillSwitch) {
    sim.setFill(AdService::Second, false);
    load();
    frames(AdSimulation::kLoadFrames);
    EXPECT_FALSE(ad);
    // Switching off the fill of one service must leave the mediation service's switch as it was.
    EXPECT_TRUE(sim.fills(AdService::Mediation));
    load("");
    // One frame is enough for an empty unit, and its code is InvalidUnit even though the fill is
    // still off.
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"failed NoFill", "failed InvalidUnit"}));
}

TEST_F(SecondAdvertsTest, TheGameMayDropTheAdvertInsideItsOwnCallback) {
    load();
    frames(AdSimulation::kLoadFrames);
    ASSERT_TRUE(ad);
    // This releases the test's pointer while the advert is still raising closed. The show must get
    // through that and still end the pause, as the last check confirms.
    ad->closed.add(this, [this] { ad.reset(); });
    ad->opened.add(this, [this] { trace.push_back("opened"); });
    ad->show();
    seconds(AdSimulation::kShowSeconds + 0.5);
    EXPECT_FALSE(ad);
    EXPECT_FALSE(engine.paused());
}

TEST_F(SecondAdvertsTest, WithoutTheAppPauseAShowLeavesTheGameRunning) {
    ads.setPauseAppWhileShowing(false);
    load();
    frames(AdSimulation::kLoadFrames);
    // Queued before show() so that this show takes the Skipped outcome; it opens and closes but
    // leaves no "paid" line.
    sim.queueShow({ShowOutcome::Skipped});
    watch(*ad);
    ad->show();
    frames(2);
    EXPECT_FALSE(engine.paused());
    seconds(AdSimulation::kShowSeconds);
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(SecondAdvertsTest, AMediumRectangleLoadsWhenAskedAndIsGoneOnceDestroyed) {
    auto view = ads.createMRecView("mrec", AdPosition::BottomLeft);
    view->loaded.add(this, [this] { trace.push_back("view loaded"); });
    EXPECT_FALSE(view->isLoaded());
    view->load();
    frames(AdSimulation::kLoadFrames);
    EXPECT_TRUE(view->isLoaded());
    EXPECT_TRUE(view->isVisible());
    view->destroy();
    EXPECT_FALSE(view->isVisible());
    // Loading a destroyed view must do nothing: after another full load time, trace still holds
    // the single "view loaded".
    view->load();
    frames(AdSimulation::kLoadFrames);
    EXPECT_EQ(trace, (std::vector<std::string>{"view loaded"}));
}

}  // namespace
