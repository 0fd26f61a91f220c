// The subscription's receipts, its bundle and the daily check that repeats the bundle while the store's
// receipt shows it active.
#include <chrono>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "menus/CustomizationScript.h"
#include "menus/HeaderMenuManager.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "menus/ShopScript.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "services/AdConstants.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/InAppHandler.h"
#include "services/PurchaseLedger.h"
#include "services/Purchaser.h"

using platform::Log;
using platform::ProductType;
using platform::TriState;

namespace {

constexpr const char* kLastGrantKey = "COINPERDAY";
constexpr const char* kNoReceipt = "the product should have a valid receipt";
// Set by a purchase other than the subscription that switched adverts off: a lapse must not undo it.
constexpr const char* kRemovedAdsKey = PurchaseLedger::kNoAdsKey;
constexpr auto kDay = std::chrono::hours(24);

bool isTrue(TriState t) {
    return t == TriState::True;
}

void storeGrantTime(platform::WallTime t) {
    platform::Prefs::SetString(kLastGrantKey, platform::formatDate(t));
}

std::optional<platform::WallTime> lastGrantTime() {
    if (!platform::Prefs::HasKey(kLastGrantKey)) return std::nullopt;
    const std::string text = platform::Prefs::GetString(kLastGrantKey, "");
    if (auto t = platform::parseDate(text)) return t;
    return platform::parseRegionalDate(text);  // as older versions wrote it
}

void shopSubscriptionButton(bool shown) {
    if (ShopScript* shop = ShopScript::instance()) shop->EnableDisableSubscriptionButton(shown);
}

void transitions(const platform::SubscriptionInfo& info) {
    auto& analytics = AnalyticsManagerSkorvo::Instance();
    const std::pair<TriState, Event_triggers> kReported[] = {
        {info.subscribed, Event_triggers::Subscription_Bought},
        {info.freeTrial, Event_triggers::Subscription_FreeTrail_Started},
        {info.expired, Event_triggers::Subscription_Expired},
        {info.cancelled, Event_triggers::Subscription_Cancelled}};
    for (const auto& [result, trigger] : kReported)
        if (isTrue(result)) analytics.Event_Transitions(trigger, Event_State::InApp_Events);
}

}  // namespace

std::string Purchaser::subscriptionProduct() const {
    return InAppIds_Subs.empty() ? std::string() : InAppIds_Subs.front();
}

std::optional<platform::SubscriptionInfo> Purchaser::GetProductSubscriptionReceipt(
    const std::string& productId) const {
    if (IsInitialized()) {
        const auto product = platform::PurchaseService::current().product(productId);
        if (!product || !product->hasReceipt)
            Log::debug(kNoReceipt);
        else if (product->type != ProductType::Subscription)
            Log::debug("the product is not a subscription product");
        else
            return platform::PurchaseService::current().subscriptionInfo(productId);
    }
    Log::debug(std::string(kNoReceipt) + ", returning null");
    return std::nullopt;
}

void Purchaser::GenerateProductSubscriptionReceipt(const std::string& productId) const {
    if (!IsInitialized()) return;
    const auto product = platform::PurchaseService::current().product(productId);
    if (!product || !product->hasReceipt)
        Log::debug(std::string("Generating Receipt Failed! ") + kNoReceipt);
    else if (product->type != ProductType::Subscription)
        Log::debug("Generating Receipt Failed! the product is not a subscription product");
    else
        Log::debug("CheckSubscription");
}

void Purchaser::GrantSubscriptionBundle(int look) {
    GenericVariables::AddCoins(7500);
    GenericVariables::AddDiamonds(7500);
    GenericVariables::AddFire(20);
    if (look == 0 || look == 1) {
        // Whatever the catalogue still has to give, the new-item dots call the player to the screen.
        if (CustomizationScript* looks = CustomizationScript::instance()) {
            if (look == 0)
                looks->UnlockBallsForSubscription();
            else
                looks->UnlockKitShirtForSubscription();
        }
        if (look == 0)
            GameConstants::SetNewNotificationFootballMenu(1);
        else
            GameConstants::SetNewNotification_Shirt_Menu(1);
        GameConstants::SetNewNotificationCustomizationMenu(1);
        if (BottomTabPanelScript* tabs = BottomTabPanelScript::instance())
            tabs->EnableNotificationIndicatorOnCustomizationButton();
    }
    AdConstants::disableAds();
}

void Purchaser::GrantSubscriptionPurchase() const {
    GrantSubscriptionBundle(platform::Random::Range(0, 2) == 1 ? 1 : 0);
    GenerateProductSubscriptionReceipt(subscriptionProduct());
    storeGrantTime(platform::WallClock::now());
    GameConstants::SetSubscriptionStatus("Yes");
}

void Purchaser::registerScreenGrants() const {
    // A subscription approved late or delivered again pays as a bought one; a restored one is "Yes" again.
    if (const std::string sub = subscriptionProduct(); !sub.empty())
        PurchaseLedger::SetProductGrant(sub, {[] {
                                                  if (Purchaser* p = Instance())
                                                      p->GrantSubscriptionPurchase();
                                              },
                                              [] { GameConstants::SetSubscriptionStatus("Yes"); }});
    // The offer pop-up's coins of offers 0 and 3; a restore pays no coins.
    for (int offer : {0, 3}) {
        const std::string id = InAppHandler::productOf(*this, offer);
        if (id.empty()) continue;
        PurchaseLedger::SetProductGrant(
            id, {[offer] { GenericVariables::AddCoins(InAppHandler::kCoins[offer]); }, {}});
    }
}

platform::Routine Purchaser::dailyCheckWhenReady() {
    co_await platform::WaitUntil{[this] { return IsInitialized() && MenuManager::Instance(); }};
    // The store delivers what it kept at start-up as it reports ready; the check follows those grants.
    co_await platform::NextFrame{};
    bool& done = sessionPart<SubscriptionState>().dailyCheckDone;
    if (done) co_return;
    done = true;
    CheckSubscriptionOnGameStart();
}

void Purchaser::CheckSubscriptionOnGameStart() {
    DailyCheck check;
    check.info = GetProductSubscriptionReceipt(subscriptionProduct());
    if (!check.info) {
        Log::debug("NOT A VALID RECEIPT");
        check.status = GameConstants::GetSubscriptionStatus();
        SubscriptionChecked().raise(check);
        return;
    }
    const platform::SubscriptionInfo& info = *check.info;
    // The day's time and its bundle reach the file in one commit: a kill pays either both or neither.
    PurchaseLedger::GrantAndCommit([&] {
        if (isTrue(info.subscribed) || isTrue(info.freeTrial)) {
            GameConstants::SetSubscriptionStatus("Yes");
            const platform::WallTime now = platform::WallClock::now();
            const auto last = lastGrantTime();
            if (!last || *last > now) {
                // Lost, damaged or ahead of a clock set back: the day counts from now rather than never
                // ending.
                Log::warning(std::string(kLastGrantKey) + " is " +
                             (last ? "after now" : "missing or unreadable") +
                             "; the next daily bundle is due a day from now");
                storeGrantTime(now);
            } else if (now - *last >= kDay) {
                // The time first: a grant cut short is not paid twice.
                storeGrantTime(now);
                GrantSubscriptionBundle(platform::Random::Range(0, 3));
                shopSubscriptionButton(false);
                if (MenuManager* hub = MenuManager::Instance())
                    hubsteps::setShown(hub->SubscriptionRewardShowMenu, true);
                check.granted = true;
            }
        } else if (info.subscribed == TriState::False || isTrue(info.expired) ||
                   info.freeTrial == TriState::False) {
            GameConstants::SetSubscriptionStatus("No");
            if (platform::Prefs::GetInt(kRemovedAdsKey, 0) != 1) AdConstants::EnableAds();
            shopSubscriptionButton(true);
        }
        transitions(info);
    });
    check.status = GameConstants::GetSubscriptionStatus();
    SubscriptionChecked().raise(check);
}
