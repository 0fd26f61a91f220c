// The purchase wrapper over the simulated store: a buy runs its success action only on its own
// confirmation, one purchase is in progress at a time, and every refusal or failure is logged and grants
// nothing.
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services/simulated_store.h"
#include "platform/world.h"
#include "services/Purchaser.h"
#include "support/game_test.h"

using platform::ProductType;
using Outcome = platform::SimulatedStore::BuyOutcome;

namespace {

class PurchaserTest : public GameTest {
  protected:
    platform::LogCapture log;
    platform::SimulatedStore& store =
        dynamic_cast<platform::SimulatedStore&>(platform::PurchaseService::current(engine));
    Purchaser* purchaser = nullptr;
    std::vector<std::string> ends;  // "product result"
    std::vector<std::string> grants;

    void SetUp() override {
        Purchaser::PurchaseEnded().add(this, [this](const Purchaser::PurchaseEnd& e) {
            ends.push_back(e.product + " " + std::string(Purchaser::resultName(e.result)));
        });
        for (const char* id : {"coins", "gems"})
            store.list({id, ProductType::Consumable, "1.99", "$1.99", "EUR"});
        purchaser = &engine.world().create("Purchaser").addComponent<Purchaser>();
        purchaser->InAppIds_Consumable = {"coins", "gems", "unsold"};
        step(platform::SimulatedStore::kAnswerFrames + 1);
    }
    void TearDown() override { Purchaser::PurchaseEnded().remove(this); }

    void buy(const std::string& id) {
        purchaser->BuyProductID(id, [this, id] { grants.push_back(id); });
    }
    void answered() { run(static_cast<float>(platform::SimulatedStore::kBuySeconds) + 0.1f); }
};

TEST_F(PurchaserTest, ABuyGrantsOnlyOnItsConfirmationAndEndsOnceWithTheStoresAnswer) {
    struct Case {
        const char* id;
        Outcome outcome;
        const char* end;
        bool granted;
        const char* logged;
    } cases[] = {
        {"coins", Outcome::Confirmed, "coins confirmed", true, "InAppSuccessFullyPurchase"},
        {"coins", Outcome::Cancelled, "coins cancelled", false,
         "OnPurchaseFailed: FAIL. Product: 'coins', PurchaseFailureReason: UserCancelled"},
        {"coins", Outcome::Failed, "coins failed", false,
         "OnPurchaseFailed: FAIL. Product: 'coins', PurchaseFailureReason: PaymentDeclined"},
        {"unsold", Outcome::Confirmed, "unsold refused", false,
         "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + std::string(" ") + c.end);
        ends.clear();
        grants.clear();
        log.clear();
        store.queueOutcome(c.outcome);
        buy(c.id);
        answered();
        EXPECT_EQ(ends, std::vector<std::string>{c.end});
        EXPECT_EQ(grants.size(), c.granted ? 1u : 0u);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_FALSE(purchaser->PurchaseInProgress());
    }
    EXPECT_EQ(purchaser->InappCurrency, "EUR");
    EXPECT_DOUBLE_EQ(purchaser->InappPrice, 1.99);
}

TEST_F(PurchaserTest, ASecondBuyWhileOneIsInProgressIsRefusedAndTheFirstKeepsItsGrant) {
    buy("coins");
    run(0.5f);
    buy("gems");
    EXPECT_EQ(ends, std::vector<std::string>{"gems refused"});
    EXPECT_EQ(purchaser->InAppToBuy, "coins");
    answered();
    EXPECT_EQ(ends, (std::vector<std::string>{"gems refused", "coins confirmed"}));
    EXPECT_EQ(grants, std::vector<std::string>{"coins"});
    // Over once the store has answered: the next buy goes through.
    buy("gems");
    answered();
    EXPECT_EQ(grants, (std::vector<std::string>{"coins", "gems"}));
}

TEST_F(PurchaserTest, AConfirmationOfAnotherIdentifierOrWithNothingInProgressGrantsNothing) {
    platform::Purchase other{"COINS", "t-1", false, "1.99", "EUR", ""};
    purchaser->ProcessPurchase(other);  // nothing in progress: left for a later grant
    buy("coins");
    purchaser->ProcessPurchase(other);                                      // differs in letter case only
    purchaser->ProcessPurchase({"coins", "t-0", true, "1.99", "EUR", ""});  // restored, not bought now
    EXPECT_TRUE(log.contains("ProcessPurchase: FAIL. Unrecognized product: 'COINS'"));
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(purchaser->PurchaseInProgress());
    answered();
    EXPECT_EQ(grants, std::vector<std::string>{"coins"});
}

TEST_F(PurchaserTest, BeforeTheStoreIsReadyNothingIsBoughtOrRestored) {
    platform::Engine cold;
    platform::ScopedEngine useCold{cold};
    auto& early = cold.world().create("Purchaser").addComponent<Purchaser>();
    early.InAppIds_Consumable = {"coins"};
    early.BuyProductID("coins", [this] { grants.push_back("coins"); });
    early.RestorePurchases();
    EXPECT_TRUE(log.contains("BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(log.contains("RestorePurchases FAIL. Not initialized."));
    EXPECT_FALSE(early.PurchaseInProgress());
    for (int i = 0; i < 90; ++i)
        cold.step(kDt);
    EXPECT_TRUE(grants.empty());
    // Ready now: this platform restores nothing itself.
    early.RestorePurchases();
    EXPECT_TRUE(log.containsSubstring("RestorePurchases FAIL. Not supported on this platform. Current = "));
}

}  // namespace
