// The subscription: its offer menu, the bundle a purchase grants, and the daily check that repeats the
// bundle once a day while the store's receipt is active and takes the subscription back when it lapses.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "menus/HeaderMenuManager.h"
#include "menus/HubSteps.h"
#include "menus/ShopScript.h"
#include "menus/SubscriptionMenuManager.h"
#include "menus/hub_fixture.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/log.h"
#include "platform/services/recorders.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/Purchaser.h"
#include "services/ZelkAnalysisManager.h"

using platform::ProductType;
using platform::TriState;
using namespace std::chrono_literals;

namespace {

constexpr const char* kSub = "sub";

// A snapshot of the three balances, taken before and after a step to see what it paid.
struct Wallet {
    int coins, diamonds, fire;
    static Wallet now() {
        using platform::Prefs;
        return {Prefs::GetInt("Coins", 0), Prefs::GetInt("Diamonds", 0), Prefs::GetInt("Fire", 0)};
    }
    // The differences must match exactly, so a bundle paid twice, with 15000 coins, fails just as
    // a missing one does.
    bool paidOnceSince(const Wallet& w) const {
        return coins - w.coins == 7500 && diamonds - w.diamonds == 7500 && fire - w.fire == 20;
    }
    bool same(const Wallet& w) const { return coins == w.coins && diamonds == w.diamonds && fire == w.fire; }
};

// Runs the real purchaser and menus against a simulated store and a wall clock that the tests move
// by hand. The daily check reports through SubscriptionChecked, and each report is kept in checks.
class Subscription : public HubPastTutorials {
  protected:
    platform::ScopedWallClock clock{*platform::parseIsoUtc("2025-01-01T00:00:00Z")};
    platform::SimulatedStore& store =
        dynamic_cast<platform::SimulatedStore&>(platform::PurchaseService::current(engine));
    platform::LogCapture log;
    Purchaser* purchaser = nullptr;
    std::vector<Purchaser::DailyCheck> checks;

    void SetUp() override {
        HubPastTutorials::SetUp();
        platform::ServiceSettings settings = platform::serviceSettings();
        settings.urls = {{"privacy", "https://example.com/privacy"},
                         {"subscriptions", "https://example.com/subs"}};
        platform::useServiceSettings(settings);
        // The store has to know both products before the purchaser is created and starts asking
        // about them.
        store.list({kSub, ProductType::Subscription, "6.99", "$6.99", "USD"});
        store.list({"pack9", ProductType::Consumable, "0.99", "$0.99", "USD"});
        platform::GameObject& kept = engine.world().create("Purchaser");
        // The purchaser must survive the scene change in toMenus() below.
        engine.world().dontDestroyOnLoad(kept);
        purchaser = &kept.addComponent<Purchaser>();
        purchaser->SetProducts(ProductType::Subscription, {kSub});
        // Added before the menus open, so the check made at the start of the run is recorded as
        // well.
        Purchaser::SubscriptionChecked().add(this,
                                             [this](const Purchaser::DailyCheck& c) { checks.push_back(c); });
        toMenus();
        step(5);
    }
    // The listener captures this fixture, so it must not stay registered after the fixture is
    // gone.
    void TearDown() override { Purchaser::SubscriptionChecked().remove(this); }

    SubscriptionMenuManager& menu() { return *SubscriptionMenuManager::instance(); }
    // Switched off first, because activating a menu that is already active would not make it read
    // the receipt afresh.
    void openMenu() {
        hub().SubscriptionMenu->setActive(false);
        hub().SubscriptionMenu->setActive(true);
        step();
    }
    // Waits just past the store's buying time, so the answer has arrived when this returns.
    void answered() { run(static_cast<float>(platform::SimulatedStore::kBuySeconds) + 0.1f); }
    void buyFromMenu() {
        openMenu();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(platform::ui::pressButton("SubscriptionMenuManager.OnClickSubscriptionButton"));
        answered();
    }
    static void later(platform::WallDuration d) { platform::WallClock::advance(d); }
    static std::string lastGrant() { return platform::Prefs::GetString("COINPERDAY", "(none)"); }
    static std::string nowText() { return platform::formatDate(platform::WallClock::now()); }
    // Runs one check by hand and returns its report. Older reports are cleared first, and exactly
    // one is expected before the call returns. If none came, a default report is returned, since
    // back() on an empty vector is undefined.
    Purchaser::DailyCheck check() {
        checks.clear();
        purchaser->CheckSubscriptionOnGameStart();
        EXPECT_EQ(checks.size(), 1u);
        return checks.empty() ? Purchaser::DailyCheck{} : checks.back();
    }
};

// The check needs no call from the test: it comes by itself after the menus open. Opening them a
// second time in the same run adds no further report.
TEST_F(Subscription, TheDailyCheckRunsOnceARunOnceTheStoreAndTheHubAreUp) {
    run(2.0f);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_FALSE(checks[0].info);  // nothing bought: no receipt
    EXPECT_EQ(checks[0].status, "No");
    EXPECT_TRUE(log.contains("NOT A VALID RECEIPT"));
    toMenus();
    run(2.0f);
    EXPECT_EQ(checks.size(), 1u);
}

// The bundle, the status, the date and the end of adverts are all in place as soon as the store
// answers. The reward panel alone comes later: it is still hidden right after the purchase and is
// up 1.6 seconds on.
TEST_F(Subscription, ABuyGrantsTheBundleAndMarksThePlayerSubscribed) {
    const Wallet before = Wallet::now();
    buyFromMenu();
    EXPECT_TRUE(Wallet::now().paidOnceSince(before));
    EXPECT_EQ(GameConstants::GetSubscriptionStatus(), "Yes");
    EXPECT_EQ(lastGrant(), nowText());
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    EXPECT_FALSE(shown(hub().SubscriptionMenu));
    EXPECT_EQ(GameConstants::GetNewNotificationCustomizationMenu(), 1);
    EXPECT_FALSE(shown(hub().SubscriptionRewardShowMenu));
    run(1.6f);
    EXPECT_TRUE(shown(hub().SubscriptionRewardShowMenu));
    ASSERT_TRUE(platform::ui::pressButton("SubscriptionRewardShowMenu.OnClickContinueButton"));
    EXPECT_FALSE(shown(hub().SubscriptionRewardShowMenu));
}

// The shop may change the product it remembers while the subscription is being bought; the grant follows
// what the store confirmed.
TEST_F(Subscription, TheGrantFollowsTheConfirmedProductNotTheShopsLastTap) {
    openMenu();
    ASSERT_TRUE(platform::ui::pressButton("SubscriptionMenuManager.OnClickSubscriptionButton"));
    // Written after the tap and before the store answers, which is when the remembered product can
    // drift from the one being bought.
    ShopScript::ProductId() = "pack9";
    const Wallet before = Wallet::now();
    answered();
    EXPECT_TRUE(Wallet::now().paidOnceSince(before));
    EXPECT_EQ(GameConstants::GetSubscriptionStatus(), "Yes");
}

// Look 0 gives a ball, 1 a kit and 2 neither. A ball lights both the customization and the
// football dot, a kit the customization dot alone. Owning everything stops the item counts from
// rising but changes neither the payment nor the dots.
TEST_F(Subscription, TheBundlesLookIsABallAKitOrNoneAndItsDotsShowEvenWhenAllIsOwned) {
    struct Case {
        int look;
        bool ball, kit;
    };
    auto& looks = *CustomizationScript::instance();
    // Counts the items of a kind whose status is 2, the value this test takes as owned.
    auto owned = [&](ItemKind kind) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(looks.itemsOf(kind).size()); ++i)
            n += CustomizationScript::statusOf(kind, i) == 2;
        return n;
    };
    // The pass with everything owned has to come second, as the unlocking is not undone.
    for (bool everythingOwned : {false, true}) {
        if (everythingOwned) {
            looks.UnlockAll(ItemKind::body);
            looks.UnlockAll(ItemKind::football);
        }
        for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
            SCOPED_TRACE(std::to_string(c.look) + (everythingOwned ? " all owned" : ""));
            GameConstants::SetNewNotificationCustomizationMenu(0);
            GameConstants::SetNewNotificationFootballMenu(0);
            // Adverts are turned on again for each case, so the check below shows that this grant
            // turned them off.
            AdConstants::EnableAds();
            const int balls = owned(ItemKind::football), kits = owned(ItemKind::body);
            const Wallet before = Wallet::now();
            Purchaser::GrantSubscriptionBundle(c.look);
            EXPECT_TRUE(Wallet::now().paidOnceSince(before));
            EXPECT_FALSE(AdConstants::shouldDisplayAds());
            EXPECT_EQ(owned(ItemKind::football) - balls, c.ball && !everythingOwned ? 1 : 0);
            EXPECT_EQ(owned(ItemKind::body) - kits, c.kit && !everythingOwned ? 1 : 0);
            EXPECT_EQ(GameConstants::GetNewNotificationCustomizationMenu(), c.look == 2 ? 0 : 1);
            EXPECT_EQ(GameConstants::GetNewNotificationFootballMenu(), c.ball ? 1 : 0);
        }
    }
}

// The day is up at exactly 24 hours, and a longer absence still pays a single bundle. A date that
// is missing, unreadable or in the future pays nothing but is replaced by the present time, so the
// count starts again.
TEST_F(Subscription, AnActiveSubscriptionRepeatsTheBundleOnceADay) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // none: removed
        bool granted;
        bool restarted;  // the day counts from now
    };
    // A negative age gives a date in the future, as in the last case.
    const auto at = [](platform::WallDuration ago) {
        return platform::formatDate(platform::WallClock::now() - ago);
    };
    // The purchase gives the store an active receipt, without which no case could grant anything.
    buyFromMenu();
    const Case cases[] = {
        {"23 hours on", at(23h), false, false},
        {"24 hours on", at(24h), true, true},
        {"three days on: one bundle", at(72h), true, true},
        {"written by an older version", "12/30/2024 11:00:00 PM", true, true},
        {"missing", std::nullopt, false, true},
        {"unreadable", "yesterday", false, true},
        {"after now, the clock set back", at(-5h), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            platform::Prefs::SetString("COINPERDAY", *c.stored);
        else
            platform::Prefs::DeleteKey("COINPERDAY");
        const std::string before = lastGrant();
        const Wallet wallet = Wallet::now();
        // Hidden before each check, so a visible panel can only come from this one. A daily bundle
        // shows it at once, with no wait as after a purchase.
        hubsteps::setShown(hub().SubscriptionRewardShowMenu, false);
        const Purchaser::DailyCheck result = check();
        EXPECT_EQ(result.granted, c.granted);
        EXPECT_EQ(result.status, "Yes");
        EXPECT_EQ(c.granted ? Wallet::now().paidOnceSince(wallet) : Wallet::now().same(wallet), true);
        EXPECT_EQ(shown(hub().SubscriptionRewardShowMenu), c.granted);
        // A check that comes too early must leave the stored date alone. Moving it to the present
        // would push the next bundle back with each start of the game.
        EXPECT_EQ(lastGrant(), c.restarted ? nowText() : before);
    }
}

// A lost or damaged date does not end the daily bundle: it counts again from the day it was found so.
TEST_F(Subscription, AMissingOrUnreadableDateDelaysTheNextBundleByADayAtMost) {
    buyFromMenu();
    // An empty text, a month of 31 and a month of 13 all count as unreadable. The first check
    // stores the present time in their place, and the check a day later pays.
    for (const char* damaged : {"", "31/31/2025", "2025-13-01 00:00:00"}) {
        SCOPED_TRACE(damaged);
        platform::Prefs::SetString("COINPERDAY", damaged);
        EXPECT_FALSE(check().granted);
        later(24h);
        EXPECT_TRUE(check().granted);
    }
    // A date 30 days ahead is handled the same way, so the player waits one day and not 31.
    platform::Prefs::SetString("COINPERDAY", platform::formatDate(platform::WallClock::now() + 24h * 30));
    EXPECT_FALSE(check().granted);
    later(24h);
    EXPECT_TRUE(check().granted);
}

// A lapse sets the status to No and brings adverts back, unless IAP_NoAds records a separate
// purchase that removed them. The buyer of that product comes second because the key stays set.
TEST_F(Subscription, ALapseTakesTheSubscriptionBackButNotARemoveAdvertsPurchase) {
    for (bool removedAds : {false, true}) {
        SCOPED_TRACE(removedAds ? "remove-adverts buyer" : "subscriber only");
        if (removedAds) platform::Prefs::SetInt("IAP_NoAds", 1);
        store.setSubscriptionUnsupported(false);
        buyFromMenu();
        ASSERT_EQ(GameConstants::GetSubscriptionStatus(), "Yes");
        // Cancelling does not end the subscription at once; the 31 days that follow carry it past
        // its end.
        store.cancelSubscription();
        later(24h * 31);
        const Purchaser::DailyCheck result = check();
        ASSERT_TRUE(result.info);
        EXPECT_EQ(result.info->expired, TriState::True);
        EXPECT_EQ(result.status, "No");
        EXPECT_FALSE(result.granted);
        EXPECT_EQ(AdConstants::shouldDisplayAds(), !removedAds);
        if (ShopScript* shop = ShopScript::instance()) {
            EXPECT_TRUE(shown(shop->SubscriptionButton));
        }
    }
}

// When the receipt cannot be judged, the check neither grants nor takes back. Two days have
// passed, so a bundle would be due, yet even the status Yes earns none.
TEST_F(Subscription, AnUnsupportedReceiptLeavesTheStatusAsItWas) {
    buyFromMenu();
    store.setSubscriptionUnsupported(true);
    later(48h);
    for (const char* status : {"Yes", "No"}) {
        GameConstants::SetSubscriptionStatus(status);
        const Wallet wallet = Wallet::now();
        const Purchaser::DailyCheck result = check();
        EXPECT_EQ(result.status, status);
        EXPECT_FALSE(result.granted);
        EXPECT_TRUE(Wallet::now().same(wallet));
    }
}

// The transitions do not exclude each other: a subscription cancelled but still running is
// reported both as bought and as cancelled, and not as expired.
TEST_F(Subscription, TheDailyCheckReportsEveryTransitionThatHolds) {
    engine.world().create("Analytics").addComponent<ZelkAnalysisManager>().sendAnalytics = true;
    buyFromMenu();
    store.cancelSubscription();
    // Drops the lines written during the purchase, so the ones found below come from this check.
    log.clear();
    check();
    EXPECT_TRUE(log.contains("Event_transitions InApp_Events Subscription_Bought"));
    EXPECT_TRUE(log.contains("Event_transitions InApp_Events Subscription_Cancelled"));
    EXPECT_FALSE(log.containsSubstring("Subscription_Expired"));
}

// The menu picks its buttons when it opens, so the test opens it again after each change. Without
// a receipt it offers the free trial with the store's price; after an expiry it offers the plain
// subscription and hides the price text.
TEST_F(Subscription, TheMenuShowsTheButtonsTheReceiptCallsForAndItsBackButtonLater) {
    openMenu();  // no receipt: the buttons as built
    EXPECT_TRUE(shown(menu().startButton_FreeTrail));
    EXPECT_FALSE(shown(menu().startButton_Subscription));
    EXPECT_FALSE(shown(menu().termsOfUseBtn));
    EXPECT_EQ(menu().detailsText->getComponent<platform::ui::Text>()->text(), "$6.99");
    EXPECT_FALSE(shown(menu().backButton));
    // The back button is held back for kBackButtonSeconds after the menu opens.
    run(SubscriptionMenuManager::kBackButtonSeconds + 0.1f);
    EXPECT_TRUE(shown(menu().backButton));
    buyFromMenu();
    store.cancelSubscription();
    later(24h * 31);
    openMenu();  // expired: subscribe again
    EXPECT_FALSE(shown(menu().startButton_FreeTrail));
    EXPECT_TRUE(shown(menu().startButton_Subscription));
    EXPECT_FALSE(shown(menu().detailsText));
}

TEST_F(Subscription, ThePrivacyAndManageButtonsOpenTheConfiguredAddresses) {
    auto& urls = dynamic_cast<platform::RecordingUrlOpener&>(platform::UrlOpener::current());
    openMenu();
    ASSERT_TRUE(platform::ui::pressButton("SubscriptionMenuManager.privacyBtn"));
    ASSERT_TRUE(platform::ui::pressButton("SubscriptionMenuManager.OnClickHereButton"));
    // Compares the whole list, so the order counts and a press that opened an address twice would
    // fail.
    EXPECT_EQ(urls.opened(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/subs"}));
}

}  // namespace

namespace {

// A pending purchase grants nothing when the buying time is over, and the status stays No. The
// later approval arrives without a tap in the menu and must still pay the full bundle and store
// the date.
TEST_F(Subscription, ASubscriptionApprovedLateIsGrantedAsABoughtOne) {
    store.queueOutcome(platform::SimulatedStore::BuyOutcome::Pending);
    buyFromMenu();
    EXPECT_EQ(GameConstants::GetSubscriptionStatus(), "No");
    // Taken after the pending answer, so the payment measured comes from the approval alone.
    const Wallet before = Wallet::now();
    ASSERT_TRUE(store.approveOldestPending());
    // The approval reaches the purchaser some frames later, so the test steps one frame past the
    // store's answer time.
    step(platform::SimulatedStore::kAnswerFrames + 1);
    EXPECT_TRUE(Wallet::now().paidOnceSince(before));
    EXPECT_EQ(GameConstants::GetSubscriptionStatus(), "Yes");
    EXPECT_EQ(lastGrant(), nowText());
}

}  // namespace
