/*
 * Runs purchases from the buy call to the grant. BuyProductID keeps one purchase in progress, with
 * its product in InAppToBuy and its action in OnProcessSuccessful; the store then answers through
 * confirmed, pending or failed, and a matching answer clears that state and raises PurchaseEnded.
 * Confirmations go to PurchaseLedger, which decides what is granted, either at once or from update
 * when they answer no buyer and no MenuManager exists yet. The product lists filled in awake must
 * be in place before start registers them.
 */
#include "services/Purchaser.h"

#include <charconv>

#include "menus/MenuManager.h"
#include "menus/ShopScript.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/services/attribution.h"
#include "platform/services/device_info.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "services/AnalyticsSend.h"
#include "services/InAppLoadingMenu.h"
#include "services/PurchaseLedger.h"

using platform::Log;
using platform::ProductType;
using platform::PurchaseService;

namespace {

PurchaseService& store() {
    return PurchaseService::current();
}

// The store's decimal text in the invariant form; a text that is no number is logged and counts 0.
double priceOf(const std::string& product, const std::string& text) {
    double value = 0.0;
    // from_chars ignores the locale, and the whole text must be used up: "4.99" gives 4.99, while
    // "4,99" stops at the comma and an empty text fails outright, so both give 0.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size()) return value;
    Log::warning("Purchaser: the price '" + text + "' of '" + product + "' is not a number; 0 is reported");
    return 0.0;
}

std::string priceLabel(const Purchaser& purchaser, const std::vector<std::string>& ids, std::size_t index) {
    return index < ids.size() ? purchaser.GetProductInfo(ids[index]) : std::string();
}

}  // namespace

std::string_view Purchaser::resultName(Result result) {
    switch (result) {
        case Result::Confirmed:
            return "confirmed";
        case Result::Cancelled:
            return "cancelled";
        case Result::Failed:
            return "failed";
        case Result::Refused:
            return "refused";
        case Result::Pending:
            break;
    }
    return "pending";
}

void Purchaser::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    const platform::ServiceSettings& settings = platform::serviceSettings();
    AndroidInAppIds_Consumable = settings.productIds(ProductType::Consumable);
    AndroidInAppIds_NonConsumable = settings.productIds(ProductType::NonConsumable);
    InAppIds_Subscription_Android = settings.productIds(ProductType::Subscription);
    // These are the lists that registration and grants read; SetProducts keeps each pair equal
    // afterwards.
    InAppIds_Consumable = AndroidInAppIds_Consumable;
    InAppIds_NonConsumable = AndroidInAppIds_NonConsumable;
    InAppIds_Subs = InAppIds_Subscription_Android;
}

void Purchaser::start() {
    if (!IsInitialized()) InitializePurchasing();
}

void Purchaser::onEnable() {
    PurchaseService& s = store();
    s.confirmed.add(this, &Purchaser::ProcessPurchase);
    s.pending.add(this, &Purchaser::OnPurchasePending);
    s.failed.add(this, &Purchaser::OnPurchaseFailed);
    s.initialiseFailed.add(this, &Purchaser::OnInitializeFailed);
}

void Purchaser::onDisable() {
    PurchaseService& s = store();
    s.confirmed.remove(this);
    s.pending.remove(this);
    s.failed.remove(this);
    s.initialiseFailed.remove(this);
}

void Purchaser::update() {
    // Grants reach screens of the hub, so deliveries nobody is waiting for wait for it.
    if (!waiting_.empty() && MenuManager::Instance()) {
        // The list is emptied before the loop, since a delivery could bring in a new confirmation
        // and ProcessPurchase would then push into the vector being walked.
        const std::vector<platform::Purchase> due = std::move(waiting_);
        waiting_.clear();
        for (const auto& purchase : due)
            deliver(purchase, false);
    }
    PurchaseLedger::AcknowledgeCommitted();
}

void Purchaser::InitializePurchasing() {
    Log::debug("Initialize Purchasing");
    if (IsInitialized()) return;
    registerProducts();
}

void Purchaser::registerProducts() {
    std::vector<platform::ProductDefinition> products;
    const std::pair<const std::vector<std::string>*, ProductType> lists[] = {
        {&InAppIds_Consumable, ProductType::Consumable},
        {&InAppIds_NonConsumable, ProductType::NonConsumable},
        {&InAppIds_Subs, ProductType::Subscription}};
    for (const auto& [ids, type] : lists)
        for (const std::string& id : *ids)
            products.push_back({id, type});
    store().initialise(products);
}

void Purchaser::SetProducts(ProductType type, std::vector<std::string> ids) {
    // The order of ids matters as well as their content, because PurchaseLedger grants by
    // position: swapping non-consumables 0 and 1 moves the kit unlock to the other product.
    switch (type) {
        case ProductType::Consumable:
            AndroidInAppIds_Consumable = InAppIds_Consumable = std::move(ids);
            break;
        case ProductType::NonConsumable:
            AndroidInAppIds_NonConsumable = InAppIds_NonConsumable = std::move(ids);
            break;
        case ProductType::Subscription:
            InAppIds_Subscription_Android = InAppIds_Subs = std::move(ids);
            break;
    }
    registerProducts();
}

bool Purchaser::IsInitialized() const {
    return store().isReady();
}

void Purchaser::end(const std::string& product, Result result) {
    PurchaseEnded().raise(PurchaseEnd{product, result});
}

void Purchaser::BuyProductID(const std::string& productId, std::function<void()> OnSuccess) {
    // A second buy would take over the first one's identifier and action, so the first one's
    // confirmation would be paid and never granted.
    if (inProgress_) {
        Log::warning("BuyProductID: FAIL. A purchase of '" + InAppToBuy + "' is in progress; '" + productId +
                     "' is not bought");
        // The refusal names the new product and leaves InAppToBuy, the action and inProgress_ to
        // the purchase already running.
        end(productId, Result::Refused);
        return;
    }
    // The store handlers compare InAppToBuy only while inProgress_ is true, so a refusal below can
    // leave it set.
    InAppToBuy = productId;
    Log::debug("BuyProductID" + productId);
    if (!IsInitialized()) {
        Log::warning("BuyProductID FAIL. Not initialized.");
        end(productId, Result::Refused);
        return;
    }
    const auto product = store().product(productId);
    if (!product || !product->available) {
        Log::warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        end(productId, Result::Refused);
        return;
    }
    Log::debug("Purchasing product asychronously: '" + productId + "'");
    // The action and the flag are in place before buy, so an answer raised inside that call would
    // already be matched to this purchase.
    OnProcessSuccessful() = std::move(OnSuccess);
    inProgress_ = true;
    openOverlay();
    store().buy(productId);
}

void Purchaser::openOverlay() {
    platform::GameObject* overlay = platform::Resources::load<platform::GameObject>("InAppLoadingMenu");
    if (!overlay) return;
    platform::GameObject& shown = platform::instantiate(*overlay);
    if (auto* menu = shown.getComponent<InAppLoadingMenu>()) menu->WaitForPurchase();
}

void Purchaser::ProcessPurchase(const platform::Purchase& purchase) {
    if (!published()) return;
    // With "a" in progress, a new purchase of "a" gets the buyer's action, while a restored "a" or
    // a purchase of "b" does not.
    const bool answer = inProgress_ && !purchase.restored && purchase.product == InAppToBuy;
    // The buyer's answer is delivered even without the hub; anything else is queued for update.
    if (!answer && !MenuManager::Instance()) {
        waiting_.push_back(purchase);
        return;
    }
    deliver(purchase, answer);
}

void Purchaser::deliver(const platform::Purchase& purchase, bool answersPurchaseInProgress) {
    std::function<void()> action;
    if (answersPurchaseInProgress) {
        // The action moves to a local and the state is cleared before the grant, so an action that
        // starts another purchase is not refused and does not overwrite the function being run.
        // The explicit nullptr matters because a moved-from std::function has unspecified content.
        action = std::move(OnProcessSuccessful());
        OnProcessSuccessful() = nullptr;
        inProgress_ = false;
    }
    // The store's current product data is preferred; the purchase's own price and currency are the
    // fallback for a product the store does not return.
    const auto info = store().product(purchase.product);
    const std::string decimal = info ? info->decimalPrice : purchase.decimalPrice;
    const std::string currency = info ? info->currency : purchase.currency;
    // Holds the product for code that runs inside Deliver, such as the grant and the Delivered
    // listeners, and is cleared right afterwards.
    sessionPart<SessionState>().confirmedProduct = purchase.product;
    // The lambda refers to locals, which works because Deliver runs the report before it returns
    // and does not keep it. It is skipped for restored, already recorded and unrecognised
    // purchases, so none of these is tracked as a new sale.
    PurchaseLedger::Deliver(*this, purchase, action, [&] {
        InappCurrency = currency;
        InappPrice = priceOf(purchase.product, decimal);
        platform::AttributionService::current().validateAndTrackPurchase(purchase.product, decimal, currency,
                                                                         purchase.transaction);
        Log::debug("Purchase of '" + purchase.product + "' sent to the attribution service");
        LogPurchase(purchase.product, InappCurrency, InappPrice, 1);
        Log::debug("InAppSuccessFullyPurchase");
    });
    sessionPart<SessionState>().confirmedProduct.clear();
    // Raised last, so listeners find the delivery finished; it says Confirmed even if the commit
    // is still outstanding.
    if (answersPurchaseInProgress) end(purchase.product, Result::Confirmed);
}

void Purchaser::LogPurchase(const std::string& productId, const std::string& currency, double price,
                            int quantity) {
    analyticssend::event("inapp_purchases_data", {{"item_id", productId},
                                                  {"currency", currency},
                                                  {"value", price},
                                                  {"quantity", static_cast<std::int64_t>(quantity)}});
    Log::debug("inapp_purchases_data sent for '" + productId + "'");
}

void Purchaser::OnPurchasePending(const platform::Purchase& purchase) {
    if (!published()) return;
    Log::debug("ProcessPurchase: '" + purchase.product + "' is pending; it is granted once approved");
    if (!inProgress_ || purchase.product != InAppToBuy) return;
    // The buyer's action is dropped here, so an approval that comes later with no purchase in
    // progress is granted by the product's place in the lists.
    inProgress_ = false;
    OnProcessSuccessful() = nullptr;
    end(purchase.product, Result::Pending);
}

void Purchaser::OnPurchaseFailed(const std::string& product, platform::PurchaseFailure reason) {
    if (!published()) return;
    Log::warning("OnPurchaseFailed: FAIL. Product: '" + product +
                 "', PurchaseFailureReason: " + std::string(platform::purchaseFailureName(reason)));
    // A failure for any other product is only logged and leaves the running purchase alone.
    if (!inProgress_ || product != InAppToBuy) return;
    inProgress_ = false;
    OnProcessSuccessful() = nullptr;
    end(product, reason == platform::PurchaseFailure::UserCancelled ? Result::Cancelled : Result::Failed);
}

std::string Purchaser::GetProductInfo(const std::string& id) const {
    if (!IsInitialized()) {
        Log::debug("Not Initlized");
        return {};
    }
    const auto info = store().product(id);
    if (!info || !info->available) {
        Log::debug("Product not available");
        return {};
    }
    Log::debug("Price of product " + id + " is " + info->priceText);
    return info->priceText;
}

void Purchaser::SetPricesInShop() {
    ShopMenuScript* shop = ShopMenuScript::instance();
    if (!shop || !IsInitialized()) return;
    const auto write = [](const std::vector<ShopMenuScript::TextRef>& labels, std::size_t i,
                          const std::string& price) {
        // A product the store does not sell keeps its built-in label.
        if (i < labels.size() && labels[i] && !price.empty()) labels[i]->setText(price);
    };
    write(shop->DiamondsOfferText, 0, GetProductInfo("inapp.diamond300"));
    write(shop->DiamondsOfferText, 1, GetProductInfo("inapp.diamond600"));
    // Labels 2, 3 and 4 show consumables 4, 5 and 6. The first two diamond labels use fixed
    // identifiers instead, so reordering the list does not move their prices.
    for (std::size_t i = 2; i <= 4; ++i)
        write(shop->DiamondsOfferText, i, priceLabel(*this, InAppIds_Consumable, i + 2));
    write(shop->CoinsOfferText, 0, priceLabel(*this, InAppIds_Consumable, 9));
    write(shop->CoinsOfferText, 1, priceLabel(*this, InAppIds_Consumable, 10));
}

void Purchaser::OnInitializeFailed(platform::StoreInitFailure reason) {
    // Only logged: BuyProductID refuses purchases for as long as the store is not ready.
    Log::error("OnInitializeFailed InitializationFailureReason:" +
               std::string(platform::storeInitFailureName(reason)));
}

void Purchaser::RestorePurchases() {
    // Both paths only log; purchases marked restored are handled when the store's confirmed event
    // brings them.
    if (!IsInitialized()) {
        Log::warning("RestorePurchases FAIL. Not initialized.");
        return;
    }
    Log::warning("RestorePurchases FAIL. Not supported on this platform. Current = " +
                 platform::DeviceInfo::current().operatingSystem());
}
