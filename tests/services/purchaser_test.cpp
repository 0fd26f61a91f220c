// The purchase wrapper over the simulated store: a buy runs its success action only on its own
// confirmation, one purchase is in progress at a time, and every refusal or failure is logged and grants
// nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "menus/MenuManager.h"
#include "menus/ShopScript.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/services/sent_events.h"
#include "platform/services/simulated_store.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "services/InAppLoadingMenu.h"
#include "services/PurchaseLedger.h"
#include "services/Purchaser.h"
#include "support/game_test.h"

using platform::ProductType;
using Outcome = platform::SimulatedStore::BuyOutcome;

namespace {

// Commits succeed or fail as the test says.
class SwitchedFile : public platform::PrefsPersistence {
  public:
    // Keeps a reference to the test's flag, not a copy, so flipping the flag in the middle of a
    // test changes the result of the next commit without attaching a new file.
    explicit SwitchedFile(const bool& ok) : ok_(ok) {}
    bool commit(const platform::PrefValueMap&, const platform::PrefKeySet&, bool) override { return ok_; }

  private:
    const bool& ok_;
};

// Fixture for a purchaser that the store has already answered. Two products are listed and a
// third, "unsold", is asked for but never listed, so the tests have an identifier the purchaser
// knows and the store does not sell.
class PurchaserTest : public GameTest {
  protected:
    bool commits = true;
    platform::LogCapture log;
    // This member hides the base fixture's preference store of the same name, which is why the
    // tests write GameTest::store when they mean that one. The cast to a reference throws
    // std::bad_cast if the engine's purchase service is not the simulated one.
    platform::SimulatedStore& store =
        dynamic_cast<platform::SimulatedStore&>(platform::PurchaseService::current(engine));
    Purchaser* purchaser = nullptr;
    std::vector<std::string> ends;  // "product result"
    // Filled only by the actions passed to buy(), so a grant made from the product's own place in
    // the list does not show here.
    std::vector<std::string> grants;

    void SetUp() override {
        // Attached before anything is bought, so every commit the tests cause goes through the
        // switch.
        GameTest::store.attach(std::make_unique<SwitchedFile>(commits));
        GameConstants::setFirstStartofGame("No");
        engine.world().create("Hub").addComponent<MenuManager>();  // deliveries wait for it
        // The event is reached through the class, not through one purchaser, and the handler
        // captures this fixture. TearDown must remove it under the same key, or a later test would
        // call into a destroyed fixture.
        Purchaser::PurchaseEnded().add(this, [this](const Purchaser::PurchaseEnd& e) {
            ends.push_back(e.product + " " + std::string(Purchaser::resultName(e.result)));
        });
        for (const char* id : {"coins", "gems"})
            store.list({id, ProductType::Consumable, "1.99", "$1.99", "EUR"});
        // The identifiers are filled in after the component is added but before the first step, so
        // they are in place when the frames begin. The steps that follow give the store one frame
        // more than it takes to answer.
        purchaser = &engine.world().create("Purchaser").addComponent<Purchaser>();
        purchaser->InAppIds_Consumable = {"coins", "gems", "unsold"};
        step(platform::SimulatedStore::kAnswerFrames + 1);
    }
    void TearDown() override { Purchaser::PurchaseEnded().remove(this); }

    // The action copies the identifier because it runs frames later, when the parameter no longer
    // exists.
    void buy(const std::string& id) {
        purchaser->BuyProductID(id, [this, id] { grants.push_back(id); });
    }
    // Runs a tenth of a second past the store's buying time, so the answer has certainly arrived
    // when the caller checks.
    void answered() { run(static_cast<float>(platform::SimulatedStore::kBuySeconds) + 0.1f); }
};

// Each row plays one purchase from a clean slate. The three rows for the same product differ only
// in the queued outcome, so a changed end or grant can come only from the store's answer.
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
        // The refused row stands last in the table, so an outcome that its buy leaves unused
        // cannot become the answer to another row.
        store.queueOutcome(c.outcome);
        buy(c.id);
        answered();
        // Comparing the whole list checks the count as well as the text: an end raised twice would
        // give two entries and fail.
        EXPECT_EQ(ends, std::vector<std::string>{c.end});
        EXPECT_EQ(grants.size(), c.granted ? 1u : 0u);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_FALSE(purchaser->PurchaseInProgress());
    }
    // The price arrives as the text "1.99" and is kept as a number. Both values are still those of
    // the listing after the refused buy that ended the loop.
    EXPECT_EQ(purchaser->InappCurrency, "EUR");
    EXPECT_DOUBLE_EQ(purchaser->InappPrice, 1.99);
}

// The refusal has to leave the running purchase alone: its identifier, its action and its own end
// must all survive the second call.
TEST_F(PurchaserTest, ASecondBuyWhileOneIsInProgressIsRefusedAndTheFirstKeepsItsGrant) {
    buy("coins");
    run(0.5f);
    buy("gems");
    // No frame runs between the second call and this check, so the refusal must be raised within
    // BuyProductID itself.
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

TEST_F(PurchaserTest, AConfirmationThatIsNotTheBuysAnswerIsGrantedByWhatItsProductGrants) {
    // Nothing in progress: consumable 0 is the shop's first diamond pack. The buyer's action is not run.
    purchaser->ProcessPurchase({"coins", "t-1", false, "1.99", "EUR", ""});
    // The amount follows from the identifier's place in InAppIds_Consumable: "coins" is at place
    // 0, which grants 25 diamonds.
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::diamondStr), 25);
    buy("coins");
    // Both deliveries come while the buy of "coins" is waiting. Neither may be taken for its
    // answer, or the action would run early and the purchase would no longer be in progress.
    purchaser->ProcessPurchase({"COINS", "t-2", false, "1.99", "EUR", ""});  // differs in letter case only
    purchaser->ProcessPurchase({"coins", "t-0", true, "1.99", "EUR", ""});   // restored: no entitlement
    EXPECT_TRUE(log.contains("ProcessPurchase: FAIL. Unrecognized product: 'COINS'"));
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::diamondStr), 25);
    EXPECT_TRUE(grants.empty());
    EXPECT_TRUE(purchaser->PurchaseInProgress());
    answered();
    EXPECT_EQ(grants, std::vector<std::string>{"coins"});
    // Still 25: the confirmed buy ran its action in place of the product's own grant. Had both
    // been applied, the count would be 50.
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::diamondStr), 25);
}

// Uses a second engine that has not run a frame, so its purchaser has had no answer from a store
// when the calls are made.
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
    // Ninety frames give the new engine time to become ready. The grant list must stay empty
    // afterwards, which shows that a refused buy is dropped and not kept for later.
    for (int i = 0; i < 90; ++i)
        cold.step(kDt);
    EXPECT_TRUE(grants.empty());
    // Ready now: this platform restores nothing itself.
    early.RestorePurchases();
    // Only the start of the message is compared, because it ends with the name of the current
    // platform.
    EXPECT_TRUE(log.containsSubstring("RestorePurchases FAIL. Not supported on this platform. Current = "));
}

// Returns the transactions the store still holds open, in its order. A transaction leaves this
// list when the purchaser acknowledges it, so an empty result means nothing is outstanding.
std::vector<std::string> acknowledgedOpen(const platform::SimulatedStore& store) {
    std::vector<std::string> open;
    for (const auto& o : store.account().open)
        open.push_back(o.transaction);
    return open;
}

// The order under test is grant, record, commit, acknowledge. Acknowledging before the commit
// could lose the record in a crash, with no further delivery to make up for it.
TEST_F(PurchaserTest, AGrantIsAcknowledgedOnlyOnceItsRecordIsCommittedAndADeliveryAgainGrantsNothing) {
    commits = false;  // a full disk
    buy("coins");
    answered();
    EXPECT_EQ(grants, std::vector<std::string>{"coins"});
    // The ledger already knows the transaction although the commit failed, and that is enough to
    // stop a second grant while the game runs.
    EXPECT_TRUE(PurchaseLedger::IsRecorded("txn-1"));
    EXPECT_EQ(acknowledgedOpen(store), std::vector<std::string>{"txn-1"});
    // Delivered again meanwhile (a duplicate): its record is still only in memory.
    purchaser->ProcessPurchase({"coins", "txn-1", false, "1.99", "EUR", ""});
    EXPECT_EQ(acknowledgedOpen(store), std::vector<std::string>{"txn-1"});
    commits = true;
    EXPECT_TRUE(GameTest::store.save());  // as the next autosave would
    // The acknowledgement is not part of the save: it follows on the next frame, so the open list
    // is read only after this step.
    step();
    EXPECT_TRUE(acknowledgedOpen(store).empty());
    purchaser->ProcessPurchase({"coins", "txn-1", false, "1.99", "EUR", ""});
    // Three deliveries of one transaction, the buy's own and two by hand, end in a single grant.
    EXPECT_EQ(grants, std::vector<std::string>{"coins"});
}

// The reports are counted over a purchase queued with the duplicate outcome, an ordinary one and a
// restored one, so two are expected from three.
TEST_F(PurchaserTest, EveryGrantedPurchaseIsReportedOnceWithQuantityOneAndRestoresAreNot) {
    store.queueOutcome(Outcome::Duplicate);
    buy("coins");
    answered();
    buy("gems");
    answered();
    purchaser->ProcessPurchase({"gems", "txn-9", true, "1.99", "EUR", ""});
    std::vector<std::string> reported;
    for (const auto& e : platform::SentEvents::of(engine).from("analytics")) {
        if (e.name != "inapp_purchases_data") continue;
        // Stops the test before the parameters are read by place: product, currency, price,
        // quantity. Each std::get throws if the parameter has another type, so the types are
        // checked too.
        ASSERT_EQ(e.params.size(), 4u);
        reported.push_back(std::get<std::string>(e.params[0].value) + " " +
                           std::get<std::string>(e.params[1].value) + " " +
                           std::to_string(std::get<std::int64_t>(e.params[3].value)));
        EXPECT_DOUBLE_EQ(std::get<double>(e.params[2].value), 1.99);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"coins EUR 1", "gems EUR 1"}));
    EXPECT_EQ(platform::SentEvents::of(engine).count("attribution", "purchase"), 2);
}

// The three below would go the other way on the wrapper as first described.
TEST_F(PurchaserTest, AnActionBelongsToItsPurchaseSoALaterBuyWithoutOneRunsNone) {
    store.queueOutcome(Outcome::Cancelled);
    buy("coins");
    answered();
    purchaser->BuyProductID("gems", nullptr);
    answered();
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::diamondStr), 100);  // what gems grants by its place
}

TEST_F(PurchaserTest, APriceThatIsNoNumberCountsZeroAndThePurchaseIsStillGranted) {
    // The decimal comma is the point here. Reading only the digits before it would give 1, so the
    // expected 0.0 shows that the whole text has to be a number.
    store.list({"odd", ProductType::Consumable, "1,99", "1,99 EUR", "EUR"});
    // SetProducts replaces the list and the store has to answer again, so the new product can be
    // bought only after these frames.
    purchaser->SetProducts(ProductType::Consumable, {"coins", "gems", "odd"});
    step(platform::SimulatedStore::kAnswerFrames + 1);
    buy("odd");
    answered();
    EXPECT_EQ(grants, std::vector<std::string>{"odd"});
    EXPECT_DOUBLE_EQ(purchaser->InappPrice, 0.0);
    EXPECT_TRUE(log.containsSubstring("the price '1,99' of 'odd' is not a number"));
}

// The shop's identifier is a shared value that a tap can change while the store is still
// answering. The credit must follow the product in the confirmation: "pack7" gives 250 coins.
TEST_F(PurchaserTest, TheShopCreditsTheConfirmedPackNotTheOneItsIdentifierNamedSince) {
    std::vector<std::string> packs;
    for (int i = 0; i < 11; ++i) {
        packs.push_back("pack" + std::to_string(i));
        store.list({packs.back(), ProductType::Consumable, "0.99", "$0.99", "USD"});
    }
    purchaser->SetProducts(ProductType::Consumable, packs);
    step(platform::SimulatedStore::kAnswerFrames + 1);
    ShopScript::ProductId() = "pack7";
    purchaser->BuyProductID("pack7", &ShopScript::PurchaseCoins);
    ShopScript::ProductId() = "pack8";  // a tap on another pack meanwhile
    answered();
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::coinStr), 250);
}

TEST_F(PurchaserTest, DeliveriesThatAnswerNoBuyWaitForTheHub) {
    // The hub is still there until the frame ends, hence the step before the delivery is made.
    platform::destroy(MenuManager::Instance()->gameObject());
    step();
    purchaser->ProcessPurchase({"gems", "txn-5", false, "1.99", "EUR", ""});
    // The delivery is held and nothing is credited yet. Once a hub exists again it is paid by its
    // place, 100 diamonds for "gems" at place 1.
    EXPECT_EQ(purchaser->WaitingDeliveries(), 1u);
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::diamondStr), 0);
    buy("coins");  // the answer to a buy needs no hub
    answered();
    EXPECT_EQ(grants, std::vector<std::string>{"coins"});
    engine.world().create("Hub").addComponent<MenuManager>();
    step(2);
    EXPECT_EQ(purchaser->WaitingDeliveries(), 0u);
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::diamondStr), 100);
}

// The overlay has to go on any answer, not only on a confirmation. A pending purchase is the case
// most easily missed, since it is neither granted nor failed.
TEST_F(PurchaserTest, TheLoadingOverlayShowsFromTheBuyUntilTheStoresAnswer) {
    platform::GameObject& overlay = engine.world().createTemplate("InAppLoadingMenu");
    overlay.addComponent<InAppLoadingMenu>();
    // Registered under the name the purchaser loads it by. The copy made from it is called
    // "InAppLoadingMenu(Clone)", which is what the checks look for.
    platform::Resources::addTemplate("InAppLoadingMenu", overlay);
    for (Outcome outcome : {Outcome::Confirmed, Outcome::Cancelled, Outcome::Pending}) {
        store.queueOutcome(outcome);
        buy("coins");
        step(2);
        EXPECT_NE(platform::find("InAppLoadingMenu(Clone)"), nullptr);
        answered();
        EXPECT_EQ(platform::find("InAppLoadingMenu(Clone)"), nullptr);
    }
}

TEST_F(PurchaserTest, PricesComeFromTheStoreAndTheShopKeepsItsLabelsForProductsNotSold) {
    EXPECT_EQ(purchaser->GetProductInfo("coins"), "$1.99");
    EXPECT_TRUE(log.contains("Price of product coins is $1.99"));
    EXPECT_EQ(purchaser->GetProductInfo("unsold"), "");
    EXPECT_TRUE(log.contains("Product not available"));
    auto& shop = engine.world().create("Shop").addComponent<ShopMenuScript>();
    std::vector<platform::ui::Text*> labels;
    // The first five labels go to the diamond offers and the last two to the coin offers, while
    // one list keeps all seven in order for the comparison.
    for (int i = 0; i < 7; ++i) {
        auto& text = engine.world().create("Label").addComponent<platform::ui::Text>();
        text.setText("built-in");
        labels.push_back(&text);
        (i < 5 ? shop.DiamondsOfferText : shop.CoinsOfferText)
            .push_back(platform::Ref<platform::ui::Text>(&text));
    }
    store.list({"inapp.diamond300", ProductType::Consumable, "2.99", "$2.99", "USD"});
    std::vector<std::string> packs;
    for (int i = 0; i < 11; ++i) {
        packs.push_back("pack" + std::to_string(i));
        // Each pack's shown price is its own place, so a label tells which product it was filled
        // from. Pack 5 is left out to give one label no price.
        if (i != 5)
            store.list({packs.back(), ProductType::Consumable, "0.99", "$" + std::to_string(i), "USD"});
    }
    packs.push_back("inapp.diamond300");
    purchaser->SetProducts(ProductType::Consumable, packs);
    step(platform::SimulatedStore::kAnswerFrames + 1);
    purchaser->SetPricesInShop();
    std::vector<std::string> shown;
    for (auto* label : labels)
        shown.push_back(label->text());
    // The first label takes the product found as "inapp.diamond300". The third to fifth read packs
    // 4, 5 and 6, and the missing pack 5 leaves "built-in" in place. The two coin labels read
    // packs 9 and 10.
    EXPECT_EQ(shown, (std::vector<std::string>{"$2.99", "built-in", "$4", "built-in", "$6", "$9", "$10"}));
}

}  // namespace
