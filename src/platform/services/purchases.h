#pragma once
// The in-app purchase service: register the products, buy by identifier, acknowledge what was granted,
// restore, and read prices and subscription state. Answers arrive through the frame loop.
//
// A confirmed purchase stays unacknowledged until complete(transaction); an unacknowledged one is
// delivered again at the next initialisation, so a purchase the game did not finish granting is never
// lost.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/event.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
std::string_view productTypeName(ProductType type);  // "consumable", "nonconsumable", "subscription"
std::optional<ProductType> parseProductType(std::string_view name);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductInfo {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool available = false;    // the store sells it
    std::string priceText;     // as the store shows it, e.g. "$0.99"
    std::string decimalPrice;  // invariant decimal text, e.g. "0.99"
    std::string currency;      // ISO code, e.g. "USD"
    bool hasReceipt = false;
    std::string receipt;
};

struct Purchase {
    std::string product;
    std::string transaction;
    bool restored = false;  // replayed from the account, not bought now
    std::string decimalPrice;
    std::string currency;
    std::string receipt;
};

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
std::string_view purchaseFailureName(PurchaseFailure reason);

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
std::string_view storeInitFailureName(StoreInitFailure reason);

enum class TriState { True, False, Unsupported };

struct SubscriptionInfo {
    TriState subscribed = TriState::Unsupported;
    TriState expired = TriState::Unsupported;
    TriState cancelled = TriState::Unsupported;
    TriState freeTrial = TriState::Unsupported;
};

class PurchaseService {
  public:
    virtual ~PurchaseService() = default;

    static PurchaseService& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<PurchaseService> provider, Engine& engine = Engine::current());

    // Answers ready or initialiseFailed; calling again registers the products again.
    virtual void initialise(const std::vector<ProductDefinition>& products) = 0;
    virtual bool isReady() const = 0;
    // Registered products only; nullopt for an identifier never registered.
    virtual std::optional<ProductInfo> product(std::string_view id) const = 0;
    // Answers confirmed, pending (deferred by the store) or failed.
    virtual void buy(std::string_view id) = 0;
    // Acknowledges a confirmed purchase: the store then keeps it as owned (or, a consumable, forgets it).
    virtual void complete(std::string_view transaction) = 0;
    // Delivers again, as restored where it was acknowledged, what the account holds.
    virtual void restore() = 0;
    // For a subscription product with a receipt; nullopt otherwise.
    virtual std::optional<SubscriptionInfo> subscriptionInfo(std::string_view id) const = 0;

    Event<> ready;
    Event<StoreInitFailure> initialiseFailed;
    Event<const Purchase&> confirmed;
    Event<const Purchase&> pending;
    Event<const std::string&, PurchaseFailure> failed;  // product, reason
};

}  // namespace platform
