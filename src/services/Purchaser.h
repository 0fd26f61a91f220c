#pragma once
// The one wrapper around the store: it registers the product lists, buys a product by identifier and runs
// the buyer's success action when the store confirms it, so the screen that sold a product decides what it
// grants. One purchase is in progress at a time, from the buy until the store confirms, cancels, fails or
// defers it; its action belongs to it alone. Every confirmation goes through the ledger (PurchaseLedger.h),
// which grants each paid purchase once; those that are not the answer to the purchase in progress wait
// until the menu hub is up. Every newly created wrapper takes over.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/services/purchases.h"

class Purchaser : public platform::Component {
  public:
    static Purchaser* Instance() { return sessionInstance<Purchaser>(); }

    enum class Result { Confirmed, Cancelled, Failed, Refused, Pending };
    // "confirmed", "cancelled", "failed", "refused", "pending"
    static std::string_view resultName(Result result);
    struct PurchaseEnd {
        std::string product;
        Result result;
    };

    // Fresh with every game session.
    struct SessionState {
        std::function<void()> OnProcessSuccessful;  // the purchase in progress's, dropped as it ends
        platform::Event<const PurchaseEnd&> PurchaseEnded;
        std::string confirmedProduct;  // while a confirmation is being granted
    };
    static std::function<void()>& OnProcessSuccessful() {
        return sessionPart<SessionState>().OnProcessSuccessful;
    }
    // The product whose confirmation is being granted, for the success actions; empty otherwise.
    static const std::string& ConfirmedProduct() { return sessionPart<SessionState>().confirmedProduct; }
    // Once per buy: its confirmation, cancellation, failure or deferral, or its refusal before it reached
    // the store.
    static platform::Event<const PurchaseEnd&>& PurchaseEnded() {
        return sessionPart<SessionState>().PurchaseEnded;
    }

    // The store's lists, from the service settings (empty without them); the registered lists are copied
    // from them as the wrapper is made.
    std::vector<std::string> AndroidInAppIds_Consumable;
    std::vector<std::string> AndroidInAppIds_NonConsumable;
    std::vector<std::string> InAppIds_Subscription_Android;
    std::vector<std::string> InAppIds_Consumable;
    std::vector<std::string> InAppIds_NonConsumable;
    std::vector<std::string> InAppIds_Subs;
    std::string InAppToBuy;  // the purchase in progress, or the last one
    double InappPrice = 0.0;
    std::string InappCurrency;

    Purchaser() = default;
    Purchaser(const Purchaser&) = default;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    void InitializePurchasing();
    bool IsInitialized() const;
    void BuyProductID(const std::string& productId, std::function<void()> OnSuccess);
    bool PurchaseInProgress() const { return inProgress_; }
    void RestorePurchases();
    // The store's price text; empty, with a log line, before initialisation or for a product not sold.
    std::string GetProductInfo(const std::string& id) const;
    // The shop's price labels from the store; the shop keeps its built-in labels until it is ready.
    void SetPricesInShop();
    void LogPurchase(const std::string& productId, const std::string& currency, double price, int quantity);

    // Replaces one registered list and registers every product with the store again.
    void SetProducts(platform::ProductType type, std::vector<std::string> ids);

    // The store's answers.
    void OnInitializeFailed(platform::StoreInitFailure reason);
    void ProcessPurchase(const platform::Purchase& purchase);
    void OnPurchasePending(const platform::Purchase& purchase);
    void OnPurchaseFailed(const std::string& product, platform::PurchaseFailure reason);

    // Deliveries waiting for the menu hub.
    std::size_t WaitingDeliveries() const { return waiting_.size(); }

  private:
    void registerProducts();
    void deliver(const platform::Purchase& purchase, bool answersPurchaseInProgress);
    void end(const std::string& product, Result result);
    void openOverlay();
    bool published() const { return Instance() == this; }

    bool inProgress_ = false;
    std::vector<platform::Purchase> waiting_;
};
