#pragma once
// The local stand-in for the purchase service. It sells the products of the service settings at their
// prices, answers a buy about kBuySeconds of real time later by the outcome scripts choose, and keeps
// the player's account (owned non-consumables, purchases not yet acknowledged, pending ones, the
// subscription) in a JSON file written at each change: a purchase confirmed but never acknowledged
// survives a crash, and the account survives new game data as it would a reinstall.
//
// At initialisation and on restore it delivers the unacknowledged purchases again, then the acknowledged
// non-consumables and a live subscription as restored. The subscription renews on the wall clock every
// period until cancelled.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/services/callbacks.h"
#include "platform/services/purchases.h"
#include "platform/services/settings.h"

namespace platform {

class SimulatedStore : public PurchaseService {
  public:
    static constexpr int kAnswerFrames = 3;  // initialise, restore, approvals
    static constexpr double kBuySeconds = 1.0;

    enum class BuyOutcome { Confirmed, Cancelled, Failed, Pending, Duplicate };

    // Catalogue, subscription period and account file from the engine's service settings.
    explicit SimulatedStore(Engine& engine);
    SimulatedStore(Engine& engine, const ServiceSettings& settings);

    void initialise(const std::vector<ProductDefinition>& products) override;
    bool isReady() const override { return ready_; }
    std::optional<ProductInfo> product(std::string_view id) const override;
    void buy(std::string_view id) override;
    void complete(std::string_view transaction) override;
    void restore() override;
    std::optional<SubscriptionInfo> subscriptionInfo(std::string_view id) const override;

    // Scripts.
    void queueOutcome(BuyOutcome outcome) { outcomes_.push_back(outcome); }  // later buys: Confirmed
    // Sells a product the settings did not list; one listed already keeps its type and price.
    void list(const ServiceSettings::Product& product);
    bool approveOldestPending();  // false: none pending
    bool declineOldestPending();
    void cancelSubscription();  // stops renewing at the end of the paid period
    void setSubscriptionUnsupported(bool unsupported) { unsupported_ = unsupported; }
    void setInitialiseFailure(std::optional<StoreInitFailure> failure) { initFailure_ = failure; }

    struct Open {
        std::string transaction;
        std::string product;
        bool pending = false;  // deferred by the store: not paid yet
    };
    struct Owned {
        std::string product;
        std::string transaction;
    };
    struct Subscription {
        std::string product;
        std::string transaction;
        WallTime end{};  // of the paid period, before renewals since
        bool cancelled = false;
    };
    struct Account {
        std::vector<Owned> owned;
        std::vector<Open> open;
        std::optional<Subscription> subscription;
        long long nextTransaction = 1;
    };
    const Account& account() const { return account_; }

  private:
    const ServiceSettings::Product* listed(std::string_view id) const;  // registered and sold
    std::optional<ProductType> registeredType(std::string_view id) const;
    Purchase purchase(const std::string& product, const std::string& transaction, bool restored) const;
    void answerBuy(const std::string& id, BuyOutcome outcome);
    std::optional<PurchaseFailure> refusal(const std::string& id) const;
    void startSubscription(const std::string& product, const std::string& transaction);
    WallTime subscriptionEnd() const;  // with the renewals due by now
    void deliverAccount();
    void load();
    void save();

    Engine& engine_;
    CallbackGuard guard_;
    std::vector<ServiceSettings::Product> catalogue_;
    WallDuration period_;
    std::filesystem::path file_;
    std::vector<ProductDefinition> registered_;
    Account account_;
    std::deque<BuyOutcome> outcomes_;
    std::optional<StoreInitFailure> initFailure_;
    bool ready_ = false;
    bool unsupported_ = false;
};

}  // namespace platform
