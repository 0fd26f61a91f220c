// What a purchase delivered without its buyer grants, by the product's place in the store's lists, and what
// a restored one gives back, on the menus with their catalogue.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "customisation_fixture.h"
#include "data/GameConstants.h"
#include "platform/log.h"
#include "services/AdConstants.h"
#include "services/PurchaseLedger.h"
#include "services/Purchaser.h"

namespace {

// A store backend that writes nothing and reports success. It notes each commit in order, true for
// a durable one and false for a plain one, so a test can check both how many there were and of
// which kind.
class CountedFile : public platform::PrefsPersistence {
  public:
    explicit CountedFile(std::vector<bool>& commits) : commits_(commits) {}
    bool commit(const platform::PrefValueMap&, const platform::PrefKeySet&, bool) override {
        commits_.push_back(false);
        return true;
    }
    bool commitDurably(const platform::PrefValueMap&, const platform::PrefKeySet&, bool) override {
        commits_.push_back(true);
        return true;
    }

  private:
    // Belongs to the test, so the vector has to outlive this object or the store must be closed
    // first.
    std::vector<bool>& commits_;
};

struct Row {
    const char* product;
    bool restored;
    const char* granted;
    int diamonds, coins;
    // The last two are separate facts: adverts can be off without the stored mark of having been
    // bought off, as with the subscription's registered grant.
    bool kits, cups, advertsOff, boughtOff;
    int offer;  // the pop-up offer marked "Purchased", or -1
};

class PurchaseGrants : public Customisation, public ::testing::WithParamInterface<Row> {
  protected:
    Purchaser* purchaser = nullptr;
    void SetUp() override {
        Customisation::SetUp();
        purchaser = &engine.world().create("Purchaser").addComponent<Purchaser>();
        // The lists are replaced by known ones, because a grant goes by the position in them. Here
        // c0 to c11 stand at positions 0 to 11, so a product's name tells its place.
        purchaser->InAppIds_Consumable.clear();
        for (int i = 0; i < 12; ++i)
            purchaser->InAppIds_Consumable.push_back("c" + std::to_string(i));
        purchaser->InAppIds_NonConsumable = {"n0", "n1", "n2"};
        purchaser->InAppIds_Subs = {"sub"};
        step();
    }
    // True for an empty list too, so it relies on the catalogue being loaded. The assertion before
    // the purchase guards against that, and against a store where the kits are owned already.
    static bool allKitsOwned() {
        const auto s = statuses(ItemKind::body);
        return std::all_of(s.begin(), s.end(), [](int v) { return v == 2; });
    }
};

// Sends one purchase through the purchaser and compares the whole state afterwards, including what
// should not have changed. Balances are compared as differences, so the fixture's starting amounts
// do not matter.
TEST_P(PurchaseGrants, GrantsByTheProductsPlace) {
    const Row& row = GetParam();
    const int diamonds = platform::Prefs::GetInt(GenericVariables::diamondStr);
    const int coins = platform::Prefs::GetInt(GenericVariables::coinStr);
    ASSERT_FALSE(allKitsOwned());
    GameConstants::setLeaguesUnlockStatus("Locked");  // the menus may have opened them already
    std::string granted;
    // Takes the name of what was granted from the ledger's own event. It captures a local by
    // reference and is removed right after the purchase.
    PurchaseLedger::Delivered().add(this, [&](const PurchaseLedger::Delivery& d) {
        granted = std::string(PurchaseLedger::grantedName(d.granted));
    });
    purchaser->ProcessPurchase({row.product, "t-1", row.restored, "0.99", "USD", ""});
    PurchaseLedger::Delivered().remove(this);
    EXPECT_EQ(granted, row.granted);
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::diamondStr) - diamonds, row.diamonds);
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::coinStr) - coins, row.coins);
    EXPECT_EQ(allKitsOwned(), row.kits);
    EXPECT_EQ(platform::Prefs::GetString("WomensLeagueUnlockStatus") == "UnLocked", row.cups);
    EXPECT_EQ(!AdConstants::shouldDisplayAds(), row.advertsOff);
    EXPECT_EQ(platform::Prefs::GetInt(PurchaseLedger::kNoAdsKey), row.boughtOff ? 1 : 0);
    // Goes over the four offers, so a grant that marks a second one fails too. With -1 in the row,
    // none may be marked.
    for (int offer = 0; offer < 4; ++offer)
        EXPECT_EQ(GameConstants::getPurchasedStatus(offer),
                  offer == row.offer ? "Purchased" : "NotPurchased");
    // Holds for each row, the unknown product and the restored consumable included: a transaction
    // is recorded even when it grants nothing.
    EXPECT_TRUE(PurchaseLedger::IsRecorded("t-1"));
}

// The rows take the edges of each range: c0 and c6 give diamonds, c7 and c10 give coins, and c11
// turns adverts off. The restored rows of n0 and n2 must end in the same state as buying them,
// with the grant named "entitlement" instead of "table".
INSTANTIATE_TEST_SUITE_P(
    Ledger, PurchaseGrants,
    ::testing::Values(Row{"c0", false, "table", 25, 0, false, false, false, false, -1},
                      Row{"c6", false, "table", 35000, 0, false, false, false, false, -1},
                      Row{"c7", false, "table", 0, 250, false, false, false, false, -1},
                      Row{"c10", false, "table", 0, 35000, false, false, false, false, -1},
                      Row{"c11", false, "table", 0, 0, false, false, true, true, -1},
                      Row{"n0", false, "table", 0, 0, false, false, true, true, 2},
                      Row{"n1", false, "table", 0, 0, true, false, true, true, 1},
                      // Sold by the cup dialog and by the pop-up: it grants both.
                      Row{"n2", false, "table", 0, 0, true, true, true, true, 3},
                      Row{"n2", true, "entitlement", 0, 0, true, true, true, true, 3},
                      Row{"n0", true, "entitlement", 0, 0, false, false, true, true, 2},
                      // A consumable restores nothing; the subscription grants what its screen registers.
                      Row{"c7", true, "entitlement", 0, 0, false, false, false, false, -1},
                      Row{"sub", false, "table", 0, 0, false, false, false, false, -1},
                      Row{"elsewhere", false, "", 0, 0, false, false, false, false, -1}));

// Uses the fixture without a row, so GetParam() must not be called here or in SetUp().
TEST_F(PurchaseGrants, ARegisteredGrantAddsToTheProductsAndSavesWithItsRecordInOneCommit) {
    PurchaseLedger::SetProductGrant("sub", {[] {
                                                GenericVariables::AddCoins(7500);
                                                AdConstants::disableAds();  // saves: held for the record
                                            },
                                            nullptr});
    std::vector<bool> commits;  // durable or not, one per commit
    // Attached after the grant is registered and just before the purchase, so the commits counted
    // are those the purchase makes.
    GameTest::store.attach(std::make_unique<CountedFile>(commits));
    purchaser->ProcessPurchase({"sub", "t-2", false, "0.99", "USD", ""});
    // One entry, and a durable one. The save inside disableAds() does not show up as a commit of
    // its own, so coins, adverts and the transaction record reach the file together or not at all.
    EXPECT_EQ(commits, std::vector<bool>{true});
    EXPECT_TRUE(GameTest::store.committed(PurchaseLedger::recordKey("t-2")));
    GameTest::store.close();  // the count goes before the store
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::coinStr), 7500);
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    EXPECT_EQ(platform::Prefs::GetInt(PurchaseLedger::kNoAdsKey), 0);  // the subscription's off, not bought
    platform::LogCapture log;
    purchaser->ProcessPurchase({"elsewhere", "t-3", false, "0.99", "USD", ""});
    EXPECT_TRUE(log.contains("ProcessPurchase: FAIL. Unrecognized product: 'elsewhere'"));
}

}  // namespace
