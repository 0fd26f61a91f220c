// The connectivity gate on the services object: it freezes play only while adverts are on and the network
// is gone, and it gives back exactly the time scale the menus had set.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "platform/gameobject.h"
#include "platform/prefs.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_ad_mediation.h"
#include "platform/services/simulated_device.h"
#include "platform/time.h"
#include "platform/time_scale.h"
#include "services/AdConstants.h"
#include "services/InternetCheckScript.h"
#include "services/ServicesScene.h"
#include "support/game_test.h"

namespace {

// Fixture for tests that drive a live gate. They change the network or a switch, let real seconds
// pass, then read the hold, the panel and the time scale.
class GateTest : public GameTest {
  protected:
    // A cast to a reference throws std::bad_cast on a mismatch, so a platform without the
    // simulated network stops the test before it checks anything.
    platform::SimulatedReachability& network =
        dynamic_cast<platform::SimulatedReachability&>(platform::Reachability::current(engine));

    // The first call builds the services and steps one frame; later calls return the same gate.
    // Tests call it first because the six seconds to the first check run from there.
    InternetCheckScript& gate() {
        if (!InternetCheckScript::instance()) {
            buildServices(engine);
            step();
        }
        return *InternetCheckScript::instance();
    }
    void netOn(bool on) {
        network.set(on ? platform::NetworkReach::ViaLocalArea : platform::NetworkReach::NotReachable);
    }
    // A panel that was never made counts as not shown, so the pointer is tested before its state
    // is read.
    bool panelShown() { return gate().noInternetPanel && gate().noInternetPanel->activeInHierarchy(); }
    float scale() const { return platform::Time::timeScale(); }
    // Real seconds past the next check (checks come 6 s after the start, then every 5 s).
    void pastNextCheck() { run(InternetCheckScript::kAfterCheck + InternetCheckScript::kBetweenChecks); }
};

// One row of inputs and the single answer expected of the hold, the panel and the time scale
// together.
struct GateCase {
    const char* name;
    bool network, adsOn, checking;
    bool frozen;
};

class GateCases : public GateTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateCases, FreezesOnlyWithAdvertsOnAndNoNetwork) {
    const GateCase& c = GetParam();
    // The gate is built before the inputs change, so a row passes only if the check reads them
    // when it runs.
    gate();
    netOn(c.network);
    if (!c.adsOn) AdConstants::disableAds();
    GameConstants::ShouldCheckInternet() = c.checking;
    // 6.5 s falls between the first check at 6 s and the second at 11 s, so exactly one check has
    // run.
    run(6.5f);  // the first check
    EXPECT_EQ(gate().holdsPlay(), c.frozen);
    EXPECT_EQ(panelShown(), c.frozen);
    EXPECT_FLOAT_EQ(scale(), c.frozen ? 0.0f : 1.0f);
}

// Each later row flips one input of NoNetwork, which shows that all three are needed for a freeze.
// The names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gate, GateCases,
                         ::testing::Values(GateCase{"NoNetwork", false, true, true, true},
                                           GateCase{"Online", true, true, true, false},
                                           GateCase{"AdvertsRemoved", false, false, true, false},
                                           GateCase{"NotChecking", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateTest, NoCheckBeforeSixSecondsThenEveryFive) {
    gate();
    netOn(false);
    // The steps add up to 5.9 s, 6.1 s, 10.9 s and 11.3 s, which puts one reading on each side of
    // the checks at 6 s and 11 s. The network's return alone changes nothing until the second
    // check.
    run(5.9f);
    EXPECT_FALSE(gate().holdsPlay());
    run(0.2f);
    EXPECT_TRUE(gate().holdsPlay());
    netOn(true);
    run(4.8f);
    EXPECT_TRUE(gate().holdsPlay());
    run(0.4f);
    EXPECT_FALSE(gate().holdsPlay());
    EXPECT_FALSE(panelShown());
}

// An online check must not reset slow motion (or any scale the gate did not set itself).
TEST_F(GateTest, AnOnlineCheckLeavesSlowMotionAlone) {
    gate();
    run(5.5f);
    // Set at 5.5 s, after the gate started but before its first check, so the check meets a scale
    // it did not set.
    platform::TimeScale::set(0.25f);
    pastNextCheck();
    EXPECT_FLOAT_EQ(scale(), 0.25f);
}

// The menus' own pause (0) is what comes back, not a running game.
TEST_F(GateTest, TheNetworkBackRestoresTheMenusTimeScale) {
    gate();
    // The freeze also uses 0, so the scale alone could not show a release. The holdsPlay check
    // below tells the menus' pause from the gate's.
    GameConstants::defaultTimeScale() = 0.0f;
    netOn(false);
    run(6.5f);
    ASSERT_TRUE(gate().holdsPlay());
    netOn(true);
    pastNextCheck();
    EXPECT_FALSE(gate().holdsPlay());
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_FALSE(panelShown());
}

TEST_F(GateTest, SwitchedOffWhileHoldingPlayGivesItBack) {
    gate();
    netOn(false);
    run(6.5f);
    ASSERT_TRUE(gate().holdsPlay());
    // The network stays away here, so only the switch can explain the release at the next check.
    GameConstants::ShouldCheckInternet() = false;
    pastNextCheck();
    EXPECT_FALSE(gate().holdsPlay());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(panelShown());
}

TEST_F(GateTest, RetryEndsTheFreezeOnlyOnceTheNetworkIsBack) {
    gate();
    netOn(false);
    run(6.5f);
    // Retry acts inside the call instead of waiting for the next check: offline it keeps the hold,
    // online it restores the scale before another frame runs.
    gate().Retry();
    EXPECT_TRUE(gate().holdsPlay());
    netOn(true);
    gate().Retry();
    EXPECT_FALSE(gate().holdsPlay());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    step();
    EXPECT_FALSE(panelShown());
}

TEST_F(GateTest, RestartsTheAdvertStartUpWhileTheServiceIsNotReady) {
    auto& mediation = dynamic_cast<platform::SimulatedAdMediation&>(platform::AdMediation::current(engine));
    mediation.setAnswersInitialise(false);
    gate();
    // Counted after the services are built, so start-up calls made while building are not mistaken
    // for those the checks make.
    const int before = mediation.initialiseCalls();
    run(6.5f);
    EXPECT_EQ(mediation.initialiseCalls(), before + 1);
    pastNextCheck();
    EXPECT_EQ(mediation.initialiseCalls(), before + 2);
    mediation.setAnswersInitialise(true);
    // This check still finds the service not ready and calls once more. The extra frames let the
    // answer arrive, after which further checks must leave the count alone.
    pastNextCheck();
    step(5);
    const int ready = mediation.initialiseCalls();
    pastNextCheck();
    EXPECT_EQ(mediation.initialiseCalls(), ready);
}

TEST_F(GateTest, ASecondGateRemovesOnlyItself) {
    InternetCheckScript& first = gate();
    auto& other = engine.world().create("Other");
    other.addComponent<InternetCheckScript>();
    step(2);
    EXPECT_EQ(InternetCheckScript::instance(), &first);
    // Only the surplus component goes; its object stays active, since it may carry other
    // components.
    EXPECT_EQ(other.getComponent<InternetCheckScript>(), nullptr);
    EXPECT_TRUE(other.activeSelf());
}

}  // namespace
