/*
 * Runs the simulated shop through purchases, restores, pending approvals, subscriptions and
 * failures. The fixture turns each provider event into a line of text in the trace, and tests
 * compare the trace after stepping frames or seconds. What the account owns or still has open
 * lives in a temporary file, so calling open() again plays the part of a new run or a reinstall. A
 * confirmed purchase must be acknowledged with complete(), which the fixture does unless a test
 * turns it off.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/dates.h"
#include "platform/services/simulated_store.h"
#include "service_fixture.h"

using namespace platform;
using namespace std::chrono;

namespace {

class PurchasesTest : public ServiceTest {
  protected:
    // The process id is part of the name so that test processes running at the same time do not
    // share an account file.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("topbin-store-" + std::to_string(::getpid()));
    ServiceSettings settings;
    // Starts the wall clock at a known date, which subscription periods and the name of a moved
    // file depend on.
    ScopedWallClock wall{*parseDate("2025-01-01 00:00:00")};
    std::unique_ptr<SimulatedStore> store;
    std::vector<std::string> transactions;
    // Set to false to leave a confirmed purchase unacknowledged, as if the game had died at that
    // moment.
    bool autoComplete = true;

    void SetUp() override {
        // Clears what an aborted earlier run with the same process id may have left behind.
        std::filesystem::remove_all(dir);
        settings = parseServiceSettings(R"({"store": {"products": [
            {"id": "coins", "type": "consumable", "price": "0.99", "priceText": "$0.99", "currency": "USD"},
            {"id": "noads", "type": "nonconsumable", "price": "2.99", "priceText": "$2.99", "currency": "USD"},
            {"id": "vip", "type": "subscription", "price": "4.99", "priceText": "$4.99", "currency": "USD"}]}})",
                                        "test");
        // Set after parsing because parseServiceSettings returns a whole new settings object that
        // would overwrite it.
        settings.store.accountFile = (dir / "account.json").string();
        open();
    }
    void TearDown() override {
        // The provider is destroyed before its directory is removed.
        store.reset();
        std::filesystem::remove_all(dir);
    }

    // A new provider on the same account, as the next run of the game makes.
    void open() {
        // Assigning the new provider alone would construct it while the old one still lived, with
        // two providers on one account file; resetting first prevents that.
        store.reset();
        store = std::make_unique<SimulatedStore>(engine, settings);
        // Handlers are added before initialise() so that the ready event and redeliveries are not
        // missed.
        store->ready.add(this, [this] { trace.push_back("ready"); });
        store->confirmed.add(this, [this](const Purchase& p) {
            trace.push_back((p.restored ? "restored " : "confirmed ") + p.product);
            transactions.push_back(p.transaction);
            // Acknowledges from inside the handler; a restored item passes through here too.
            if (autoComplete) store->complete(p.transaction);
        });
        store->pending.add(this, [this](const Purchase& p) { trace.push_back("pending " + p.product); });
        store->failed.add(this, [this](const std::string& id, PurchaseFailure reason) {
            trace.push_back("failed " + id + " " + std::string(purchaseFailureName(reason)));
        });
        // "unsold" is registered here but missing from the settings, which gives the tests a
        // product that is known yet not available.
        store->initialise({{"coins", ProductType::Consumable},
                           {"noads", ProductType::NonConsumable},
                           {"vip", ProductType::Subscription},
                           {"unsold", ProductType::Consumable}});
        frames(SimulatedStore::kAnswerFrames);
    }
    void buy(const std::string& id) {
        store->buy(id);
        // The extra tenth of a second takes the clock past the answer time, so the result is in
        // the trace on return.
        seconds(SimulatedStore::kBuySeconds + 0.1);
    }
};

TEST_F(PurchasesTest, ProductsCarryTheirPricesAndOnlyRegisteredOnesAreKnown) {
    EXPECT_EQ(trace, (std::vector<std::string>{"ready"}));
    const auto coins = store->product("coins");
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->available);
    EXPECT_EQ(coins->priceText, "$0.99");
    EXPECT_EQ(coins->decimalPrice, "0.99");
    EXPECT_EQ(coins->currency, "USD");
    EXPECT_FALSE(coins->hasReceipt);
    EXPECT_FALSE(store->product("unsold")->available);  // registered, but the store sells no such thing
    EXPECT_FALSE(store->product("gems"));
}

TEST_F(PurchasesTest, AProductListedLaterIsSoldAndAListedOneKeepsItsPrice) {
    store->list({"unsold", ProductType::Consumable, "1.99", "$1.99", "USD"});
    // Listing "coins" a second time is ignored, so the first price stands and 9.99 never shows.
    store->list({"coins", ProductType::Consumable, "9.99", "$9.99", "USD"});
    EXPECT_TRUE(store->product("unsold")->available);
    EXPECT_EQ(store->product("coins")->priceText, "$0.99");
    buy("unsold");
    EXPECT_EQ(trace.back(), "confirmed unsold");
}

TEST_F(PurchasesTest, ABuyIsAnsweredAboutASecondLaterByItsScriptedOutcome) {
    struct Case {
        SimulatedStore::BuyOutcome outcome;
        std::string id;
        std::vector<std::string> answers;
    };
    using O = SimulatedStore::BuyOutcome;
    // The rows share one account and their order matters: the pending "coins" row causes the
    // refusal after it, and the duplicate "noads" row makes the product owned for the next one.
    // The refused rows all queue Confirmed, so the refusal comes from the state of the account or
    // the catalogue and not from the script.
    const Case cases[] = {
        {O::Confirmed, "coins", {"confirmed coins"}},
        {O::Cancelled, "coins", {"failed coins UserCancelled"}},
        {O::Failed, "coins", {"failed coins PaymentDeclined"}},
        {O::Pending, "coins", {"pending coins"}},
        {O::Confirmed, "coins", {"failed coins ExistingPurchasePending"}},
        {O::Duplicate, "noads", {"confirmed noads", "confirmed noads"}},
        {O::Confirmed, "noads", {"failed noads DuplicateTransaction"}},  // owned
        {O::Confirmed, "unsold", {"failed unsold ProductUnavailable"}},
    };
    for (const auto& c : cases) {
        trace.clear();
        store->queueOutcome(c.outcome);
        store->buy(c.id);
        EXPECT_TRUE(trace.empty());
        // Stops a tenth of a second short of the answer, then goes a tenth past it, which pins the
        // delay from both sides.
        seconds(SimulatedStore::kBuySeconds - 0.1);
        EXPECT_TRUE(trace.empty());
        seconds(0.2);
        EXPECT_EQ(trace, c.answers) << c.id << " " << static_cast<int>(c.outcome);
    }
    // One confirmed "coins" and the two deliveries of "noads"; cancelled, failed and pending
    // purchases add nothing here.
    ASSERT_EQ(transactions.size(), 3u);
    EXPECT_EQ(transactions[1], transactions[2]);  // a duplicate delivery is the same purchase
}

TEST_F(PurchasesTest, AnUnacknowledgedPurchaseIsDeliveredAgainByTheNextProvider) {
    // Set before the purchase, and left so: open() delivers it again and must not acknowledge it
    // either, or complete() below would have nothing left to test.
    autoComplete = false;
    buy("coins");
    EXPECT_EQ(trace.back(), "confirmed coins");
    const std::string paid = transactions.back();
    open();  // the game died before it acknowledged
    EXPECT_EQ(trace.back(), "confirmed coins");
    EXPECT_EQ(transactions.back(), paid);
    store->complete(paid);
    trace.clear();
    open();
    EXPECT_EQ(trace, (std::vector<std::string>{"ready"}));  // a consumed purchase is gone
}

TEST_F(PurchasesTest, TheAccountFileOutlivesTheProviderAndRestoresNonConsumables) {
    buy("noads");
    buy("coins");
    trace.clear();
    open();  // a reinstall: new game data, the same account
    // The acknowledged "coins" was consumed and does not return; "noads" comes back marked as
    // restored.
    EXPECT_EQ(trace, (std::vector<std::string>{"ready", "restored noads"}));
    EXPECT_TRUE(store->product("noads")->hasReceipt);
    trace.clear();
    store->restore();
    frames(SimulatedStore::kAnswerFrames);
    EXPECT_EQ(trace, (std::vector<std::string>{"restored noads"}));
    // Without a file the account lives only as long as the provider.
    settings.store.accountFile.clear();
    trace.clear();
    open();
    buy("noads");
    open();
    // The last run shows a bare "ready": the purchase made without a file was lost together with
    // its provider.
    EXPECT_EQ(trace, (std::vector<std::string>{"ready", "confirmed noads", "ready"}));
}

TEST_F(PurchasesTest, APendingPurchaseIsApprovedOrDeclinedLater) {
    store->queueOutcome(SimulatedStore::BuyOutcome::Pending);
    buy("noads");
    store->queueOutcome(SimulatedStore::BuyOutcome::Pending);
    buy("coins");
    open();  // a run later: still pending, nothing delivered
    EXPECT_EQ(trace.back(), "ready");
    // Pending purchases are taken in the order they were made, so "noads" is approved first and
    // "coins" is left to be declined.
    EXPECT_TRUE(store->approveOldestPending());
    frames(SimulatedStore::kAnswerFrames);
    EXPECT_EQ(trace.back(), "confirmed noads");
    EXPECT_TRUE(store->declineOldestPending());
    EXPECT_FALSE(store->declineOldestPending());
    // Approval was acknowledged by the handler and "coins" was declined, so nothing is open and
    // "noads" is the one owned item.
    EXPECT_TRUE(store->account().open.empty());
    ASSERT_EQ(store->account().owned.size(), 1u);
}

TEST_F(PurchasesTest, TheSubscriptionRenewsOnTheWallClockUntilCancelled) {
    EXPECT_FALSE(store->subscriptionInfo("vip"));  // no receipt
    EXPECT_FALSE(store->subscriptionInfo("coins"));
    buy("vip");
    auto info = store->subscriptionInfo("vip");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->subscribed, TriState::True);
    EXPECT_EQ(info->expired, TriState::False);
    EXPECT_EQ(info->cancelled, TriState::False);
    EXPECT_EQ(info->freeTrial, TriState::False);

    // Periods are 30 days: renewals at day 30 and day 60 pay up to day 90.
    WallClock::advance(days(65));  // two renewals
    EXPECT_EQ(store->subscriptionInfo("vip")->subscribed, TriState::True);
    trace.clear();
    open();
    EXPECT_EQ(trace, (std::vector<std::string>{"ready", "restored vip"}));  // a renewal is no delivery
    store->cancelSubscription();
    // Day 65 plus 24 is day 89, one day before the end; the two days added further down reach day
    // 91, one day past it.
    WallClock::advance(days(24));  // still inside the paid period (it ends at day 90)
    EXPECT_EQ(store->subscriptionInfo("vip")->subscribed, TriState::True);
    EXPECT_EQ(store->subscriptionInfo("vip")->cancelled, TriState::True);
    WallClock::advance(days(2));
    info = store->subscriptionInfo("vip");
    EXPECT_EQ(info->subscribed, TriState::False);
    EXPECT_EQ(info->expired, TriState::True);  // the receipt stays
    trace.clear();
    open();
    // An expired subscription is not restored, although its receipt is still in the account.
    EXPECT_EQ(trace, (std::vector<std::string>{"ready"}));
    store->setSubscriptionUnsupported(true);
    EXPECT_EQ(store->subscriptionInfo("vip")->subscribed, TriState::Unsupported);
}

TEST_F(PurchasesTest, ADamagedAccountFileIsMovedAsideNotWrittenOver) {
    buy("noads");
    // Ends the provider first so that the damaged text is what the next one reads.
    store.reset();
    std::ofstream(settings.store.accountFile, std::ios::trunc) << "{damaged";
    trace.clear();
    open();
    EXPECT_EQ(trace, (std::vector<std::string>{"ready"}));
    EXPECT_TRUE(logs.containsSubstring("cannot be read; it was moved to"));
    EXPECT_TRUE(
        std::filesystem::exists(settings.store.accountFile + ".corrupt-" + fileStamp(WallClock::now())));
}

TEST_F(PurchasesTest, BeforeTheStoreIsReadyNothingIsSold) {
    // A separate engine, which the fixture's frames() and seconds() do not drive, so it is stepped
    // by hand below.
    Engine fresh;
    SimulatedStore cold(fresh, settings);
    std::string answer;
    cold.failed.add(this, [&](const std::string&, PurchaseFailure r) { answer = purchaseFailureName(r); });
    StoreInitFailure failure{};
    cold.initialiseFailed.add(this, [&](StoreInitFailure f) { failure = f; });
    // Must be scripted before initialise(), whose result it decides.
    cold.setInitialiseFailure(StoreInitFailure::NoProductsAvailable);
    cold.initialise({{"coins", ProductType::Consumable}});
    cold.buy("coins");
    for (int i = 0; i < 70; ++i)
        fresh.step(kFrame);
    EXPECT_FALSE(cold.isReady());
    EXPECT_EQ(failure, StoreInitFailure::NoProductsAvailable);
    EXPECT_EQ(answer, "PurchasingUnavailable");
}

}  // namespace
