/*
 * Runs the subscription offer from its opening to the reward. Enabling the panel reads the receipt
 * into info and picks the start button from it. A tap hands the store a callback, which comes back
 * through the singleton to PurchaseSubscription; that grants the bundle, closes the panel and
 * schedules the reward screen. Closing the offer and continuing from the reward both lead to the
 * hub's coins reward menu. The purchaser and the hub are looked up at each use and may be absent.
 */
#include "menus/SubscriptionMenuManager.h"

#include "data/GameConstants.h"
#include "menus/HubSteps.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuManager.h"
#include "menus/ShopScript.h"
#include "platform/log.h"
#include "platform/services/settings.h"
#include "platform/services/url_opener.h"
#include "platform/ui/text.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/Purchaser.h"

using hubsteps::setShown;
using platform::Log;

namespace {

// Empty when there is no purchaser; buying and granting both stop on an empty id.
std::string subscriptionProduct() {
    Purchaser* purchaser = Purchaser::Instance();
    return purchaser ? purchaser->subscriptionProduct() : std::string();
}

void openUrl(const char* name) {
    const std::string url = platform::serviceSettings().url(name);
    if (url.empty()) {
        Log::warning(std::string("SubscriptionMenuManager: no '") + name + "' address is configured");
        return;
    }
    platform::UrlOpener::current().open(url);
}

}  // namespace

void SubscriptionMenuManager::awake() {
    if (registerSingleton(*this, SingletonRule::FirstWins)) Log::debug("Subscribe Instance has been created");
}

void SubscriptionMenuManager::onEnable() {
    setShown(termsOfUseBtn, false);
    Purchaser* purchaser = Purchaser::Instance();
    // This snapshot is kept after the menu is set up: PurchaseSubscription reads it again to tell
    // a trial from a paid start. With no receipt the start buttons keep the state they had.
    info = purchaser ? purchaser->GetProductSubscriptionReceipt(subscriptionProduct()) : std::nullopt;
    if (info) {
        // Only a definite True counts as expired; any other state offers the trial and shows the
        // details text.
        const bool expired = info->expired == platform::TriState::True;
        setShown(startButton_Subscription, expired);
        setShown(startButton_FreeTrail, !expired);
        setShown(detailsText, !expired);
    }
    setShown(backButton, false);
    // The button is hidden first and revealed by the coroutine, which counts real time, so a
    // stopped time scale cannot keep the player here.
    startRoutine(EnableBackButton());
    if (detailsText && purchaser)
        if (auto* text = detailsText->getComponent<platform::ui::Text>())
            text->setText(purchaser->GetProductInfo(subscriptionProduct()));
}

platform::Routine SubscriptionMenuManager::EnableBackButton() {
    Log::debug("EnableBackButton");
    co_await platform::WaitForSecondsRealtime{kBackButtonSeconds};
    setShown(backButton, true);
}

void SubscriptionMenuManager::OnClickSubscriptionButton() {
    Log::debug(".....................Calling OnClickSubscriptionButton().......................");
    Log::debug(".....................ProductId.......................");
    Purchaser* purchaser = Purchaser::Instance();
    const std::string id = subscriptionProduct();
    if (!purchaser || id.empty()) {
        Log::warning("SubscriptionMenuManager: no subscription product is configured; nothing is bought");
        return;
    }
    ShopScript::ProductId() = id;
    // The callback captures nothing and looks the menu up when it runs, since a purchase can
    // finish after this component is gone.
    purchaser->BuyProductID(id, [] {
        if (SubscriptionMenuManager* menu = SubscriptionMenuManager::instance()) menu->PurchaseSubscription();
    });
}

void SubscriptionMenuManager::PurchaseSubscription() {
    // The product the store confirmed, not the shop's last tap, which may have changed it meanwhile.
    Purchaser* purchaser = Purchaser::Instance();
    const std::string id = subscriptionProduct();
    if (!purchaser || id.empty() || Purchaser::ConfirmedProduct() != id) return;
    purchaser->GrantSubscriptionPurchase();
    if (MainMenuScript* home = MainMenuScript::instance()) setShown(home->removeAdsButton, false);
    if (ShopScript* shop = ShopScript::instance()) shop->EnableDisableSubscriptionButton(false);
    gameObject().setActive(false);
    // The event depends on the receipt read at opening: without one nothing is sent, and anything
    // but a definite True for the trial is reported as bought.
    if (info)
        AnalyticsManagerSkorvo::Instance().Event_Transitions(
            info->freeTrial == platform::TriState::True ? Event_triggers::Subscription_FreeTrail_Started
                                                        : Event_triggers::Subscription_Bought,
            Event_State::InApp_Events);
    invoke("LoadSubscriptionRewardShowMenu", 1.5f, &SubscriptionMenuManager::LoadSubscriptionRewardShowMenu);
}

void SubscriptionMenuManager::LoadSubscriptionRewardShowMenu() {
    if (MenuManager* hub = MenuManager::Instance()) setShown(hub->SubscriptionRewardShowMenu, true);
}

void SubscriptionMenuManager::OnClickCloseButton() {
    if (MenuManager* hub = MenuManager::Instance()) hub->ShowCoinsRewardMenu();
    gameObject().setActive(false);
    Log::debug("Disable subscription menu");
}

void SubscriptionMenuManager::OnClickRestoreButton() {
    if (Purchaser* purchaser = Purchaser::Instance()) purchaser->RestorePurchases();
}

void SubscriptionMenuManager::OnClickPrivacyPolicyButton() {
    openUrl("privacy");
}

void SubscriptionMenuManager::OnClickHereButton() {
    openUrl("subscriptions");
}

void SubscriptionRewardShowMenu::OnClickContinueButton() {
    if (MenuManager* hub = MenuManager::Instance()) hub->ShowCoinsRewardMenu();
    gameObject().setActive(false);
}
