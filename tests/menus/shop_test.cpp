// The shop and the not-enough-currency dialogs on the menu hub: packs credited by the purchase wrapper's
// confirmation, energy and fireballs for diamonds, the advert offers and the ways into the shop.
#include <string>
#include <vector>

#include "hub_fixture.h"
#include "menus/AlertDialogs.h"
#include "menus/MainMenuScript.h"
#include "menus/ShopScript.h"
#include "menus/UIAnimations.h"
#include "platform/log.h"
#include "platform/services/simulated_store.h"
#include "platform/time_scale.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/PluginCallBackManager.h"
#include "services/Purchaser.h"

using platform::ProductType;
using Outcome = platform::SimulatedStore::BuyOutcome;

namespace {

// Fixture that opens the shop on the menu hub with eleven packs on sale in a simulated store. A
// tap on a pack starts a buy through Purchaser, the store answers after a delay, and the credit is
// announced by PaymentMade, which fills the payments list. Most tests clear that list, act, and
// compare it whole, so an extra or repeated payment fails as surely as a missing one.
class ShopTest : public HubPastTutorials {
  protected:
    platform::LogCapture log;
    // The cast is to a reference, so it throws std::bad_cast if the engine's purchase service is
    // not the simulated one.
    platform::SimulatedStore& store =
        dynamic_cast<platform::SimulatedStore&>(platform::PurchaseService::current(engine));
    std::vector<std::string> payments;  // "Currency amount"

    void SetUp() override {
        HubPastTutorials::SetUp();
        // Turns each wallet change into text, such as "Diamonds -20" for a spend. Changes of zero
        // are left out so that they do not disturb the exact comparisons.
        GenericVariables::PaymentMade().add(this, [this](const GenericVariables::WalletPayment& p) {
            if (p.amount != 0) payments.push_back(std::string(p.currency) + " " + std::to_string(p.amount));
        });
        std::vector<std::string> ids;
        // Makes pack0 to pack10. The position in this list is the index that the shop's purchase
        // buttons use, so the order matters.
        for (int i = 0; i < 11; ++i) {
            ids.push_back("pack" + std::to_string(i));
            store.list({ids.back(), ProductType::Consumable, "0.99", "$0.99", "USD"});
        }
        platform::GameObject& kept = engine.world().create("Purchaser");
        // Kept through scene loads, because toMenus() below changes the scene and the purchaser
        // must still be there afterwards.
        engine.world().dontDestroyOnLoad(kept);
        auto& purchaser = kept.addComponent<Purchaser>();
        purchaser.SetProducts(ProductType::Consumable, ids);
        toMenus();
        step(5);
        openShop();
        // Drops whatever start-up paid, so each test begins with an empty list.
        payments.clear();
    }
    // The listener captures this fixture, while the event is static and outlives it. Left in
    // place, it would be called on a destroyed object by the next test.
    void TearDown() override { GenericVariables::PaymentMade().remove(this); }

    void openShop() {
        UIAnimations::instance()->MainButton(screens::Shop);
        step();
    }
    ShopScript& shop() { return *ShopScript::instance(); }
    bool shopShown() { return shown(hub().MainPanels[screens::Shop]); }
    // A failed ASSERT inside a helper leaves only the helper, so the test itself runs on after a
    // button that could not be pressed.
    void tap(const std::string& name) { ASSERT_TRUE(platform::ui::pressButton(name)) << name; }
    // Runs just past the store's answer time; the extra tenth of a second covers frame rounding.
    void answered() { run(static_cast<float>(platform::SimulatedStore::kBuySeconds) + 0.1f); }
};

TEST_F(ShopTest, EachPackCreditsItsCurrencyOnceItsPurchaseIsConfirmed) {
    // Indexed by pack: 0 to 6 pay diamonds and 7 to 10 pay coins. Pack 9 is therefore "Coins
    // 9000", which later tests rely on.
    const char* credits[] = {"Diamonds 25",   "Diamonds 100",  "Diamonds 3000",  "Diamonds 6000",
                             "Diamonds 7500", "Diamonds 9000", "Diamonds 35000", "Coins 250",
                             "Coins 650",     "Coins 9000",    "Coins 35000"};
    for (int i = 0; i < 11; ++i) {
        payments.clear();
        tap("ShopScript.onPurchase." + std::to_string(i));
        EXPECT_TRUE(payments.empty());  // not before the store answers
        answered();
        EXPECT_EQ(payments, std::vector<std::string>{credits[i]}) << i;
    }
}

TEST_F(ShopTest, ACancelledOrFailedBuyAndAnUnknownIdentifierCreditNothing) {
    for (Outcome outcome : {Outcome::Cancelled, Outcome::Failed}) {
        // The outcome is queued before the tap, so that the buy started by the tap picks it up.
        store.queueOutcome(outcome);
        tap("ShopScript.onPurchase.9");
        answered();
    }
    // A success action meets an identifier of none of its packs.
    ShopScript::ProductId() = "pack9";
    // Pack9 is a coins pack, so the diamonds action finds no match and pays nothing. The coins
    // action below meets an identifier that belongs to neither currency.
    ShopScript::PurchaseDiamonds();
    ShopScript::ProductId() = "elsewhere";
    ShopScript::PurchaseCoins();
    EXPECT_TRUE(payments.empty());
}

TEST_F(ShopTest, APackTappedWhileAnotherIsBeingBoughtChangesNeitherPurchase) {
    tap("ShopScript.onPurchase.9");
    // The first buy is still waiting for its answer at this point, so the second tap must be
    // ignored: one payment arrives, and the identifier stays that of the first pack.
    run(0.5f);
    tap("ShopScript.onPurchase.1");
    answered();
    EXPECT_EQ(payments, std::vector<std::string>{"Coins 9000"});
    EXPECT_EQ(ShopScript::ProductId(), "pack9");
}

TEST_F(ShopTest, APackPastTheConfiguredListBuysNothing) {
    // Shrinks the configured list to two, so that the shop's pack 9 points past its end.
    Purchaser::Instance()->SetProducts(ProductType::Consumable, {"pack0", "pack1"});
    int ends = 0;
    Purchaser::PurchaseEnded().add(this, [&](const Purchaser::PurchaseEnd&) { ++ends; });
    shop().onPurchase(9);
    shop().onPurchase(11);  // no pack at all
    answered();
    Purchaser::PurchaseEnded().remove(this);
    // The refusal comes before any buy starts, so not even a failed purchase is reported; the log
    // line is the trace it leaves.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(
        log.contains("ShopScript: no consumable product at index 9 (2 configured); nothing is bought"));
    EXPECT_TRUE(payments.empty());
}

TEST_F(ShopTest, TheTwoAdvertOffersPayOnEverySecondAdvertAndShowTheCount) {
    struct Case {
        const char* button;
        int code;
        // Pointer to a static accessor that returns the event by reference, so one loop can raise
        // either offer's event.
        platform::Event<>& (*event)();
        const char* paid;
    };
    const Case cases[] = {{"ShopScript.OnClickCoinsRewardAd2", 14,
                           &PluginCallBackManager::CoinsRewardAdComplete2_, "Coins 1200"},
                          {"ShopScript.OnClickDiamondsRewardAd2", 15,
                           &PluginCallBackManager::DiamondsRewardAdComplete2_, "Diamonds 100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The two offers keep separate labels, and the code tells which one this pass should
        // watch.
        const auto& label = c.code == 14 ? shop().coinAdText : shop().diamondAdText;
        payments.clear();
        tap(c.button);
        EXPECT_EQ(GenericVariables::RewardAdIndex(), c.code);
        // First advert: the count goes from 0 to 1, the label says so and nothing is paid. The
        // second raise reaches 2, which pays, returns the count to 0 and sets the pending code to
        // -1.
        c.event().raise();
        EXPECT_TRUE(payments.empty());
        EXPECT_EQ(label->text(), "1 / 2");
        EXPECT_EQ(GenericVariables::RewardAdIndex(), c.code);  // kept until the offer pays
        c.event().raise();
        EXPECT_EQ(payments, std::vector<std::string>{c.paid});
        EXPECT_EQ(label->text(), "0 / 2");
        EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    }
}

TEST_F(ShopTest, AStoredAdvertCountPastTwoPaysAtTheNextAdvertInsteadOfNever) {
    GenericVariables::SetCoinAdAmount(5);  // as a damaged store may hold
    // The count is already past 2, so a check for exactly 2 would not match again however many
    // adverts followed. Paying from 2 upwards lets the offer recover, and the count restarts at 0.
    PluginCallBackManager::CoinsRewardAdComplete2_().raise();
    EXPECT_EQ(payments, std::vector<std::string>{"Coins 1200"});
    EXPECT_EQ(GenericVariables::GetCoinAdAmount(), 0);
}

TEST_F(ShopTest, TheSingleAdvertOffersPayOnceAndSetTheCodeBack) {
    struct Case {
        const char* button;
        int code;
        const char* paid;
    } cases[] = {{"ShopScript.onClickFireRewardAd", 0, "Fire 1"},
                 {"ShopScript.OnClickCoinsRewardAd1", 12, "Coins 500"},
                 {"ShopScript.OnClickDiamondRewardAd1", 13, "Diamonds 25"}};
    for (const Case& c : cases) {
        payments.clear();
        tap(c.button);
        EXPECT_EQ(GenericVariables::RewardAdIndex(), c.code);
        // Looks the event up by the code that the button left pending, so this also checks that
        // code and event belong together.
        PluginCallBackManager::EventFor(c.code)->raise();
        EXPECT_EQ(payments, std::vector<std::string>{c.paid}) << c.button;
        EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    }
}

TEST_F(ShopTest, EnergyAndFireballsAreBoughtForDiamondsOrOpenTheDiamondsDialog) {
    GenericVariables::AddDiamonds(20);  // exactly the energy's price
    payments.clear();
    tap("ShopScript.energyButton");
    // The price is taken before the goods are credited, and the order is part of the check. A
    // balance equal to the price is enough: 20 - 20 leaves 0.
    EXPECT_EQ(payments, (std::vector<std::string>{"Diamonds -20", "Energy 10"}));
    EXPECT_EQ(platform::Prefs::GetInt(GenericVariables::diamondStr), 0);
    EXPECT_FALSE(shown(hub().AlertDialogueDiamonds));
    payments.clear();
    // The balance is now 0, so the purchase is refused with no wallet change and the dialog opens
    // instead.
    tap("ShopScript.SecondFireBuyButton");
    EXPECT_TRUE(payments.empty());
    EXPECT_TRUE(shown(hub().AlertDialogueDiamonds));
    // Tops the balance up to 80, exactly what the ten fireballs cost.
    GenericVariables::AddDiamonds(80);
    payments.clear();
    tap("ShopScript.ThirdFireBuyButton");
    EXPECT_EQ(payments, (std::vector<std::string>{"Diamonds -80", "Fire 10"}));
}

TEST_F(ShopTest, BothAdvertButtonsOfTheDiamondsDialogPay25AndCloseIt) {
    for (const char* button :
         {"AlertDialogueDiamonds.watchAdButton", "AlertDialogueDiamonds.GiveDiamondsOnRewardAd"}) {
        SCOPED_TRACE(button);
        hub().AlertDialogueDiamonds->setActive(true);
        step();
        payments.clear();
        tap(button);
        // Both buttons leave the same code, so they share one reward event.
        EXPECT_EQ(GenericVariables::RewardAdIndex(), 17);
        PluginCallBackManager::RewardNotEnoughDiamonds_().raise();
        EXPECT_EQ(payments, std::vector<std::string>{"Diamonds 25"});
        EXPECT_FALSE(shown(hub().AlertDialogueDiamonds));
        // Hidden, it hears no more rewards.
        PluginCallBackManager::RewardNotEnoughDiamonds_().raise();
        EXPECT_EQ(payments.size(), 1u);
    }
}

TEST_F(ShopTest, BothAdvertButtonsOfTheCoinsDialogPay100) {
    // Unlike the diamonds dialog, each button here has its own code and event, though both pay the
    // same 100 coins.
    for (auto [button, code] : {std::pair{"AlertDialogManager.watchAdClicked", 10},
                                std::pair{"AlertDialogManager.GiveCoinsOnRewardAd", 16}}) {
        hub().AlertDialogMenu->setActive(true);
        step();
        payments.clear();
        tap(button);
        EXPECT_EQ(GenericVariables::RewardAdIndex(), code);
        PluginCallBackManager::EventFor(code)->raise();
        EXPECT_EQ(payments, std::vector<std::string>{"Coins 100"}) << button;
        EXPECT_FALSE(shown(hub().AlertDialogMenu));
    }
}

TEST_F(ShopTest, GoToShopInTheMenusOpensTheShopTabAtTimeScaleOne) {
    for (const char* button :
         {"AlertDialogManager.GoToShopButton", "AlertDialogueDiamonds.GotoShopClicked"}) {
        SCOPED_TRACE(button);
        // Returning to Home first matters on the second pass: the shop is still open from the
        // first one and would pass the last check by itself.
        UIAnimations::instance()->MainButton(screens::Home);
        // Stops time by hand, so the later check for 1 proves that the button restored it.
        MenuManager::ChangeTimeScale(0.0f);
        // Picks the dialog that owns the button by the prefix of the button's name.
        auto& dialog = std::string(button).starts_with("AlertDialogManager") ? hub().AlertDialogMenu
                                                                             : hub().AlertDialogueDiamonds;
        dialog->setActive(true);
        step();
        tap(button);
        run(1.0f);
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_FALSE(shown(dialog));
        EXPECT_TRUE(shopShown());
    }
}

TEST_F(ShopTest, GoToShopInPlayOpensTheShopPausedAndItsBackButtonGivesPlayBack) {
    hub().setPanels();  // as a level's start does
    play(2);
    ASSERT_EQ(scene(), "Gameplay");
    hub().AlertDialogueDiamonds->setActive(true);
    step();
    tap("AlertDialogueDiamonds.GotoShopClicked");
    step();
    // In play the shop opens over a stopped game, the opposite of the menus, where the same button
    // sets the time scale to 1.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(shopShown());
    EXPECT_FALSE(shown(hub().AlertDialogueDiamonds));
    // The back button is the way back to the game, so the test stops here if it is missing.
    ASSERT_TRUE(shown(shop().backButton));
    tap("ShopScript.backButton");
    step();
    EXPECT_FALSE(shopShown());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(ShopTest, TheShopOpensAtTheTopOfItsContentWithItsBackButtonOnlyInPlay) {
    // SetUp has already opened the shop, so the content's position can be read without any action.
    EXPECT_FLOAT_EQ(shop().contentShop->transform().position().y, ShopScript::kContentY);
    EXPECT_FALSE(shown(shop().backButton));
    EXPECT_TRUE(shown(shop().SubscriptionButton));
    tap("ShopScript.SubscriptionButton");
    EXPECT_TRUE(shown(hub().SubscriptionMenu));
}

TEST_F(ShopTest, TheRemoveAdvertsPurchaseSwitchesAdvertsOffAndItsButtonGoesAtTheNextHomeShowing) {
    // This product is listed after SetUp, so it has to reach both the store and the purchaser's
    // configuration before the button can buy it.
    store.list({"noads", ProductType::NonConsumable, "2.99", "$2.99", "USD"});
    Purchaser::Instance()->SetProducts(ProductType::NonConsumable, {"noads"});
    step(5);
    UIAnimations::instance()->MainButton(screens::Home);
    step();
    MainMenuScript& home = *MainMenuScript::instance();
    ASSERT_TRUE(shown(home.removeAdsButton));
    tap("MainMenuScript.removeAdsButton");
    answered();
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    // The purchase turns adverts off at once, but the button is looked at again only when Home is
    // shown. Going to the shop and back triggers that.
    EXPECT_TRUE(shown(home.removeAdsButton));
    openShop();
    UIAnimations::instance()->MainButton(screens::Home);
    step();
    EXPECT_FALSE(shown(home.removeAdsButton));
    // Switched off at once, the button goes with them.
    AdConstants::EnableAds();
    openShop();
    UIAnimations::instance()->MainButton(screens::Home);
    step();
    ASSERT_TRUE(shown(home.removeAdsButton));
    home.disableAds();
    EXPECT_FALSE(shown(home.removeAdsButton));
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
}

}  // namespace
