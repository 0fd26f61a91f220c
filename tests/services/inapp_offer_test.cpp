// The in-game offer pop-up: which offer it shows and swaps to, what each bought offer grants, and that a
// confirmed offer is paid in full even when play behind the pop-up is frozen or the pop-up is closed.
#include <set>
#include <string>
#include <vector>

#include "menus/hub_fixture.h"
#include "platform/services/simulated_device.h"
#include "platform/services/simulated_store.h"
#include "platform/time_scale.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/InAppHandler.h"
#include "services/Purchaser.h"

using platform::ProductType;

namespace {

// Menus with every tutorial done, plus a stocked simulated store and a Purchaser, so a test can
// open the pop-up and buy at once.
class InAppOffer : public HubPastTutorials {
  protected:
    platform::SimulatedStore& store =
        dynamic_cast<platform::SimulatedStore&>(platform::PurchaseService::current(engine));

    void SetUp() override {
        // The base set-up comes first because the lines after it need the engine's world and store
        // ready.
        HubPastTutorials::SetUp();
        std::vector<std::string> consumables, nonConsumables;
        // Twelve packs reach pack11, the product of offer 0, and three items cover those of offers
        // 1 to 3. A product missing from the store could not be bought.
        for (int i = 0; i < 12; ++i)
            consumables.push_back("pack" + std::to_string(i));
        for (int i = 0; i < 3; ++i)
            nonConsumables.push_back("item" + std::to_string(i));
        for (const auto& id : consumables)
            store.list({id, ProductType::Consumable, "0.99", "$0.99", "USD"});
        for (const auto& id : nonConsumables)
            store.list({id, ProductType::NonConsumable, "1.99", "$1.99", "USD"});
        platform::GameObject& kept = engine.world().create("Purchaser");
        // Kept across scene loads, so the one Purchaser made here still serves after the tests
        // move to the menus or into play.
        engine.world().dontDestroyOnLoad(kept);
        auto& purchaser = kept.addComponent<Purchaser>();
        purchaser.SetProducts(ProductType::Consumable, consumables);
        purchaser.SetProducts(ProductType::NonConsumable, nonConsumables);
        toMenus();
        step(5);
    }

    InAppHandler& offers() { return *InAppHandler::instance(); }
    void open(int index) {
        // The index is set before the menu is enabled, because opening starts from it and may move
        // it past bought offers.
        GameConstants::activeInAppIndex() = index;
        hub().EnableInAppMenu();
        step();
    }
    // The one offer panel shown; -1 when none or several are.
    int shownOffer() {
        int found = -1;
        for (int i = 0; i < InAppHandler::kOffers; ++i)
            if (shown(offers().InApp[static_cast<std::size_t>(i)].InApp)) {
                if (found != -1) return -1;
                found = i;
            }
        return found;
    }
    static void markBought(const std::set<int>& bought) {
        for (int i : bought)
            GameConstants::setPurchasedStatus(i, "Purchased");
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The macro also needs a
    // function returning void.
    static void press(const std::string& name) { ASSERT_TRUE(platform::ui::pressButton(name)) << name; }
    // Waits just past the time the simulated store takes to answer a buy.
    void answered() { run(static_cast<float>(platform::SimulatedStore::kBuySeconds) + 0.1f); }
    bool allKitsOwned() {
        const int kits = static_cast<int>(CustomizationScript::instance()->itemsOf(ItemKind::body).size());
        for (int i = 0; i < kits; ++i)
            if (CustomizationScript::statusOf(ItemKind::body, i) != 2) return false;
        return true;
    }
};

TEST_F(InAppOffer, WhichOfferShowsWhenOpenedSwappedAndClosed) {
    enum class Act { Open, Right, Left, Close };
    struct Case {
        const char* name;
        std::set<int> bought;
        int index;
        Act act;
        int shows;  // the offer shown and the index afterwards
    };
    // A swap goes on in its direction past bought offers. With offer 3 bought, right from 2 finds
    // nothing further and ends on 2 again; with 1 and 2 bought, left from 3 ends on 0. When
    // everything is bought, the first offer is the fallback.
    const Case cases[] = {
        {"opening skips a bought offer", {2}, 2, Act::Open, 3},
        {"every offer from the index on bought: the first", {1, 2, 3}, 1, Act::Open, 0},
        {"right skips a bought offer", {2}, 1, Act::Right, 3},
        {"right onto a bought last offer hands over to the left", {3}, 2, Act::Right, 2},
        {"left skips bought offers to the first", {1, 2}, 3, Act::Left, 0},
        {"right at the last offer does nothing", {}, 3, Act::Right, 3},
        {"every offer bought: the swaps end on the first", {0, 1, 2, 3}, 1, Act::Right, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Purchase statuses are stored outside the pop-up and would carry over from one case to
        // the next.
        for (int i = 0; i < InAppHandler::kOffers; ++i)
            GameConstants::setPurchasedStatus(i, "NotPurchased");
        // For an Open case the offers must be bought before opening. For swaps they are marked
        // afterwards, so the pop-up really opens on c.index; marked earlier, opening would already
        // have moved on. Marking twice does no harm.
        if (c.act == Act::Open) markBought(c.bought);
        open(c.index);
        markBought(c.bought);
        if (c.act == Act::Right) offers().OnButtonClickSwapRight();
        if (c.act == Act::Left) offers().OnButtonClickSwapLeft();
        EXPECT_EQ(shownOffer(), c.shows);
        EXPECT_EQ(GameConstants::activeInAppIndex(), c.shows);
        hub().CloseInAppMenu();
        step();
    }
}

TEST_F(InAppOffer, ClosingOnTheLastOfferLeavesTheIndexThere) {
    open(3);
    // Long enough for the pop-up's delayed freeze, which the test over play sees after the same
    // 1.6 s. In the menus the scale must stay at 1.
    run(1.6f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);  // only play is frozen behind the pop-up
    press("InAppHandler.OnButtonClickClose");
    EXPECT_FALSE(shown(hub().InAppMenu));
    EXPECT_EQ(GameConstants::activeInAppIndex(), 3);
    open(1);
    press("InAppHandler.OnButtonClickClose");
    // Closing moves the index one on, here from 1 to 2, but on the last offer it stays at 3 and
    // does not wrap.
    EXPECT_EQ(GameConstants::activeInAppIndex(), 2);  // the next opening starts on another offer
}

TEST_F(InAppOffer, EachBoughtOfferGrantsItsBundle) {
    struct Case {
        int offer;
        const char* product;
        bool coins, kits, marked;
    };
    // Only offer 0 is a consumable, so it alone is never marked as bought. The others are
    // non-consumables and are marked whatever they grant.
    const Case cases[] = {
        {0, "pack11", true, false, false},
        {1, "item1", false, true, true},
        {2, "item0", false, false, true},
        {3, "item2", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        // Every bought offer turns adverts off, so they are switched on again for each case;
        // otherwise the advert check would pass on an earlier purchase.
        AdConstants::EnableAds();
        open(c.offer);
        const int coins = GameConstants::getCollectedCoins();
        // Kits granted by offer 1 stay owned in the later cases, so offer 2, which grants none, is
        // still expected to find them owned.
        const bool kitsBefore = allKitsOwned();
        press("InAppHandler.RewordButton");
        // The press itself sets the product, before the store has answered.
        EXPECT_EQ(InAppHandler::ProductId(), c.product);
        answered();
        run(5.0f);
        const int paid = offers().InApp[static_cast<std::size_t>(c.offer)].numberOfCoins;
        EXPECT_EQ(GameConstants::getCollectedCoins() - coins, c.coins ? paid : 0);
        EXPECT_EQ(allKitsOwned(), c.kits || kitsBefore);
        EXPECT_FALSE(AdConstants::shouldDisplayAds());
        EXPECT_EQ(GameConstants::getPurchasedStatus(c.offer), c.marked ? "Purchased" : "NotPurchased");
        // A bought offer shows its tick and continue; the single offer turns back into a buy.
        EXPECT_EQ(shown(offers().InApp[static_cast<std::size_t>(c.offer)].tick), c.marked);
        EXPECT_EQ(shown(offers().RewordButton), !c.marked);
        EXPECT_EQ(shown(offers().continueButton), c.marked);
        hub().CloseInAppMenu();
        step();
    }
}

TEST_F(InAppOffer, TheSingleOfferPaysEachTimeItIsBought) {
    open(0);
    const int coins = GameConstants::getCollectedCoins();
    // The second press works only if the first purchase left the buy button in place, so the total
    // must be exactly twice the offer's coins.
    for (int i = 0; i < 2; ++i) {
        press("InAppHandler.RewordButton");
        answered();
        run(5.0f);
    }
    EXPECT_EQ(GameConstants::getCollectedCoins() - coins, 2 * offers().InApp[0].numberOfCoins);
    EXPECT_EQ(GameConstants::getPurchasedStatus(0), "NotPurchased");
}

// Over play the pop-up freezes the game after a moment; what the store confirmed is in the wallet at once,
// and stays there when the pop-up is closed before its coin flight would have ended.
TEST_F(InAppOffer, OverFrozenPlayABoughtOfferIsPaidAtOnceAndClosingKeepsIt) {
    play(15);
    open(3);
    run(1.6f);
    // Asserted so that the payment below really happens with game time stopped.
    ASSERT_EQ(platform::Time::timeScale(), 0.0f);
    const int coins = GameConstants::getCollectedCoins();
    press("InAppHandler.RewordButton");
    answered();
    // Checked right after the store's answer, before any coin flight could have finished.
    EXPECT_EQ(GameConstants::getCollectedCoins() - coins, offers().InApp[3].numberOfCoins);
    EXPECT_EQ(GameConstants::getPurchasedStatus(3), "Purchased");
    press("InAppHandler.OnButtonClickClose");
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    run(5.0f);
    // After closing, game time runs for 5 s more. The same difference shows that the coins were
    // neither taken back nor paid a second time.
    EXPECT_EQ(GameConstants::getCollectedCoins() - coins, offers().InApp[3].numberOfCoins);
    EXPECT_EQ(GameConstants::getPurchasedStatus(3), "Purchased");
}

TEST_F(InAppOffer, ThePriceIsTheStoresOnlineAndTheOffersOwnOffline) {
    open(1);
    EXPECT_EQ(offers().InAppAmountText->text(), "$1.99");
    hub().CloseInAppMenu();
    static_cast<platform::SimulatedReachability&>(platform::Reachability::current())
        .set(platform::NetworkReach::NotReachable);
    // Opened again because the price text is filled in for an opening. The store lists item1 at
    // $1.99; without a network the offer's own text is used.
    open(1);
    EXPECT_EQ(offers().InAppAmountText->text(), "$ 4.99");
}

}  // namespace

namespace {

// A purchase approved after its buy ended has no buyer's action: the offers' coins come with the grant of
// their product all the same.
TEST_F(InAppOffer, AnOfferApprovedLatePaysItsCoins) {
    using Outcome = platform::SimulatedStore::BuyOutcome;
    // These are the two offers that pay coins, one through a consumable and one through a
    // non-consumable.
    for (int offer : {0, 3}) {
        SCOPED_TRACE(offer);
        open(offer);
        const int coins = GameConstants::getCollectedCoins();
        // Queued before the press so that this buy takes it. The buy then ends as pending, and the
        // wallet must not change until the approval.
        store.queueOutcome(Outcome::Pending);
        press("InAppHandler.RewordButton");
        answered();
        EXPECT_EQ(GameConstants::getCollectedCoins(), coins);
        ASSERT_TRUE(store.approveOldestPending());
        // The approval reaches the game some frames later, so the wallet is read one frame beyond
        // the store's answer delay.
        step(platform::SimulatedStore::kAnswerFrames + 1);
        EXPECT_EQ(GameConstants::getCollectedCoins() - coins, InAppHandler::kCoins[offer]);
        EXPECT_FALSE(AdConstants::shouldDisplayAds());
        hub().CloseInAppMenu();
        step();
    }
}

}  // namespace
