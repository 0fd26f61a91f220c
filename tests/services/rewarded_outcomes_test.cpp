// A rewarded advert for the summary's doubled coins (reward code 1), whatever the advert service does:
// the doubled coins are paid exactly once when the advert was watched, and never otherwise.
#include "levelend/level_end_fixture.h"

#include <chrono>
#include <stdexcept>

#include "ads_fixture.h"
#include "platform/services/ad_simulation.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

namespace {

using platform::ShowOutcome;

// Most values disturb one step of the advert's life. Some are applied before the level is played,
// as scripted shows, missing fill or a failing listener; the three that need a running services
// object are applied after play(). Watched has no branch and runs the plain path through the
// default case, and so would any new value that is handled nowhere.
enum class Setup {
    Watched,
    Skipped,
    NoFill,
    DisplayFailure,
    RewardHalfASecondLate,
    RewardTwoSecondsLate,
    DuplicateCallbacks,
    StartUpTwice,
    DuplicateController,
    TwoDispatchers,
    FailingFirstHandler
};

struct OutcomeCase {
    const char* name;
    Setup setup;
    // Expected number of reward dispatches and of doubled payments alike. It also selects the
    // final balance: 1 expects 2 * 80 = 160 coins, 0 expects the plain 80.
    int grants;
    const char* result;  // of the controller's three outcome events
    bool noAdvertDialog;
};

// GoogleTest finds this through the parameter's own namespace and prints the case name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr int kLevel = 3;    // at the frontier, won with one star
constexpr int kEarned = 80;  // its coins

}  // namespace

class RewardedOutcome : public LevelEnd, public ::testing::WithParamInterface<OutcomeCase> {
  protected:
    // Starts 24 * 365 * 50 = 438,000 hours after the epoch of WallTime. As a member it exists
    // before SetUp runs, so everything set up there already reads this clock.
    platform::ScopedWallClock clock{platform::WallTime{std::chrono::hours(24 * 365 * 50)}};
    std::vector<int> dispatched;
    std::vector<std::string> results;
    // Only the address is used, as the key of the throwing listener, so that it can be removed
    // apart from the ones registered under this.
    int thrower = 0;

    void SetUp() override {
        LevelEnd::SetUp();
        platform::useServiceSettings(adsTestSettings());
        GenericVariables::setTotalLevelsPassed(kLevel);
        // The events are reached through static accessors, so they can be listened to before the
        // scene has built any services object.
        PluginCallBackManager::RewardDispatched().add(this, [this](int code) { dispatched.push_back(code); });
        AdController::gaveRewardMethod().add(this, [this] { results.push_back("reward"); });
        AdController::cancelRewardedAdMethod().add(this, [this] { results.push_back("skipped"); });
        AdController::noRewardedVideoMethod().add(this, [this] { results.push_back("none"); });
    }
    // The listeners capture this fixture, so they must be gone before it is destroyed. The failing
    // listener is removed in each case, although only one case adds it.
    void TearDown() override {
        PluginCallBackManager::RewardDispatched().remove(this);
        AdController::gaveRewardMethod().remove(this);
        AdController::cancelRewardedAdMethod().remove(this);
        AdController::noRewardedVideoMethod().remove(this);
        PluginCallBackManager::Score2xRewardAdComplete_().remove(&thrower);
        LevelEnd::TearDown();
    }
    // Counts single payments of exactly 160 coins. The ordinary 80 does not count, and neither
    // would two separate payments of 80, so the balance is checked apart from this.
    int doubledPayments() const {
        int n = 0;
        for (const Payment& p : payments)
            n += p.currency == "Coins" && p.amount == 2 * kEarned ? 1 : 0;
        return n;
    }
};

TEST_P(RewardedOutcome, TheDoubledCoinsArePaidOnlyForAWatchedAdvertAndOnlyOnce) {
    const OutcomeCase& c = GetParam();
    auto& sim = platform::AdSimulation::of();
    // The advert's behaviour is scripted before the level is played, long before the claim button
    // asks for a show.
    switch (c.setup) {
        case Setup::Skipped:
            sim.queueShow({ShowOutcome::Skipped});
            break;
        case Setup::NoFill:
            sim.setFill(false);
            break;
        case Setup::DisplayFailure:
            sim.queueShow({ShowOutcome::Failed});
            break;
        case Setup::RewardHalfASecondLate:
            sim.queueShow({ShowOutcome::LateReward, 0.5});
            break;
        case Setup::RewardTwoSecondsLate:
            sim.queueShow({ShowOutcome::LateReward, 2.0});
            break;
        case Setup::DuplicateCallbacks:
            sim.queueShow({ShowOutcome::Duplicate});
            break;
        case Setup::FailingFirstHandler:
            // An earlier listener of the same reward (an analytics one, say) that fails.
            PluginCallBackManager::Score2xRewardAdComplete_().add(
                &thrower, [] { throw std::runtime_error("listener down"); });
            break;
        default:
            break;
    }
    play(kLevel);  // builds the services object with the scene
    MenuManager* hub = MenuManager::Instance();
    ASSERT_NE(hub, nullptr);
    // The test supplies its own dialog, inactive at first, so that activeSelf() at the end tells
    // whether the hub opened it. The hub exists only after play().
    auto& dialog = engine.world().create("NoRewardAdDialog");
    dialog.setActive(false);
    hub->NoRewardAdDialog = &dialog;
    // This and the next two set-ups repeat something the scene has already built, so they must
    // follow play(). Each still expects one grant; a reward heard twice would show up as two
    // dispatches or two payments.
    if (c.setup == Setup::StartUpTwice) AdController::instance()->InitializeAds();
    if (c.setup == Setup::DuplicateController) engine.world().create("AdsCopy").addComponent<AdController>();
    if (c.setup == Setup::TwoDispatchers)
        engine.world().create("SecondDispatcher").addComponent<PluginCallBackManager>();

    lastKickAt(10.0f);
    ASSERT_TRUE(runUntil([&] { return popUpShown(levelendscene::kLevelCompletePopUp); }));
    platform::WallClock::advance(std::chrono::seconds(10));  // past the rewarded gap
    ASSERT_TRUE(platform::ui::pressButton("ClaimButton2x"));
    // Waits for the first outcome only. The run that follows gives a late or repeated callback
    // time to arrive, including the reward scripted two seconds late.
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }, 10.0f));
    run(6.0f);  // the advert's close, the coin flight and the claim that would follow

    // Compares the whole list, so a second event fails the case even when the first was right,
    // such as "skipped" followed by "reward".
    EXPECT_EQ(results, (std::vector<std::string>{c.result}));
    EXPECT_EQ(static_cast<int>(dispatched.size()), c.grants);
    EXPECT_EQ(doubledPayments(), c.grants);
    EXPECT_EQ(GenericVariables::GetCoins(), (c.grants ? 2 : 1) * kEarned);
    EXPECT_EQ(dialog.activeSelf(), c.noAdvertDialog);
    EXPECT_EQ(platform::Prefs::GetInt("GameSession"), 1);
    // Half a second late still pays and two seconds late does not, so the cut-off lies between
    // them. The log line shows that the reward did arrive and was turned away.
    if (c.setup == Setup::RewardTwoSecondsLate) {
        EXPECT_TRUE(log.contains(
            "-------- Rewarded ad reward arrived after its advert was settled; dropped --------"));
    }
    // The failing listener was added before the scene was built, yet grants is 1: its exception
    // has to be caught and logged while the handler that pays still runs.
    if (c.setup == Setup::FailingFirstHandler) {
        EXPECT_TRUE(log.contains("Exception in GaveReward for RewardAdIndex = 1 | listener down"));
    }
}

// The last argument turns each name into part of the test's name, so names must be unique and use
// only characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedOutcome,
    ::testing::Values(
        OutcomeCase{"Watched", Setup::Watched, 1, "reward", false},
        OutcomeCase{"Skipped", Setup::Skipped, 0, "skipped", false},
        OutcomeCase{"NoFill", Setup::NoFill, 0, "none", true},
        OutcomeCase{"DisplayFailure", Setup::DisplayFailure, 0, "none", true},
        OutcomeCase{"RewardHalfASecondAfterClose", Setup::RewardHalfASecondLate, 1, "reward", false},
        OutcomeCase{"RewardTwoSecondsAfterClose", Setup::RewardTwoSecondsLate, 0, "skipped", false},
        OutcomeCase{"DuplicateCallbacks", Setup::DuplicateCallbacks, 1, "reward", false},
        OutcomeCase{"StartUpRunTwice", Setup::StartUpTwice, 1, "reward", false},
        OutcomeCase{"DuplicateController", Setup::DuplicateController, 1, "reward", false},
        OutcomeCase{"TwoDispatchers", Setup::TwoDispatchers, 1, "reward", false},
        OutcomeCase{"FailingFirstHandler", Setup::FailingFirstHandler, 1, "reward", false}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });
