#include "services/Purchaser.h"

#include <charconv>

#include "platform/log.h"
#include "platform/services/device_info.h"
#include "platform/services/settings.h"

using platform::Log;
using platform::ProductType;
using platform::PurchaseService;

namespace {

PurchaseService& store() {
    return PurchaseService::current();
}

double priceOf(const std::string& text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0.0;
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
            break;
    }
    return "refused";
}

void Purchaser::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    const platform::ServiceSettings& settings = platform::serviceSettings();
    AndroidInAppIds_Consumable = settings.productIds(ProductType::Consumable);
    AndroidInAppIds_NonConsumable = settings.productIds(ProductType::NonConsumable);
    InAppIds_Subscription_Android = settings.productIds(ProductType::Subscription);
    InAppIds_Consumable = AndroidInAppIds_Consumable;
    InAppIds_NonConsumable = AndroidInAppIds_NonConsumable;
    InAppIds_Subs = InAppIds_Subscription_Android;
}

void Purchaser::start() {
    if (!IsInitialized()) InitializePurchasing();
    startRoutine(dailyCheckWhenReady());
}

void Purchaser::onEnable() {
    PurchaseService& s = store();
    s.confirmed.add(this, &Purchaser::ProcessPurchase);
    s.failed.add(this, &Purchaser::OnPurchaseFailed);
    s.initialiseFailed.add(this, &Purchaser::OnInitializeFailed);
}

void Purchaser::onDisable() {
    PurchaseService& s = store();
    s.confirmed.remove(this);
    s.failed.remove(this);
    s.initialiseFailed.remove(this);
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
        end(productId, Result::Refused);
        return;
    }
    if (OnSuccess) OnProcessSuccessful() = std::move(OnSuccess);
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
    inProgress_ = true;
    store().buy(productId);
}

void Purchaser::ProcessPurchase(const platform::Purchase& purchase) {
    if (!published()) return;
    if (!inProgress_ || purchase.restored) {
        // Restored, delivered again or approved late: not this buy's answer. Not acknowledged, so the
        // store keeps it for a later grant.
        Log::debug("ProcessPurchase: '" + purchase.product + "' is not the answer to a purchase in progress");
        return;
    }
    if (purchase.product != InAppToBuy) {
        Log::warning("ProcessPurchase: FAIL. Unrecognized product: '" + purchase.product + "'");
        store().complete(purchase.transaction);
        return;
    }
    inProgress_ = false;
    InappCurrency = purchase.currency;
    InappPrice = priceOf(purchase.decimalPrice);
    if (OnProcessSuccessful()) OnProcessSuccessful()();
    Log::debug("InAppSuccessFullyPurchase");
    store().complete(purchase.transaction);
    end(purchase.product, Result::Confirmed);
}

void Purchaser::OnPurchaseFailed(const std::string& product, platform::PurchaseFailure reason) {
    if (!published()) return;
    Log::warning("OnPurchaseFailed: FAIL. Product: '" + product +
                 "', PurchaseFailureReason: " + std::string(platform::purchaseFailureName(reason)));
    if (!inProgress_ || product != InAppToBuy) return;
    inProgress_ = false;
    end(product, reason == platform::PurchaseFailure::UserCancelled ? Result::Cancelled : Result::Failed);
}

void Purchaser::OnInitializeFailed(platform::StoreInitFailure reason) {
    Log::error("OnInitializeFailed InitializationFailureReason:" +
               std::string(platform::storeInitFailureName(reason)));
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        Log::warning("RestorePurchases FAIL. Not initialized.");
        return;
    }
    Log::warning("RestorePurchases FAIL. Not supported on this platform. Current = " +
                 platform::DeviceInfo::current().operatingSystem());
}
