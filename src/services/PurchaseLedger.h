#pragma once
// Every paid purchase is granted exactly once. The record lives in the stored settings ("IAP_" +
// transaction = "granted"), so a grant and its record reach the file in one durable transaction: every
// save made during the grant is held until then. The store hears that a purchase is done only once its
// record is committed, so a kill before the commit leaves the purchase to the next start's redelivery,
// which grants it, and a kill after it leaves a record that makes the redelivery grant nothing.
//
// What a delivery grants: the buyer's action when it answers the purchase in progress; a restored
// purchase's lasting entitlement; otherwise what the product grants by its place in the store's lists.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/event.h"
#include "platform/services/purchases.h"

class Purchaser;

class PurchaseLedger {
  public:
    static constexpr const char* kGranted = "granted";
    static constexpr const char* kNoAdsKey = "IAP_NoAds";  // 1: adverts were bought off, not subscribed off
    static std::string recordKey(std::string_view transaction) { return "IAP_" + std::string(transaction); }

    enum class Granted { None, Action, Table, Entitlement };
    static std::string_view grantedName(Granted g);  // "", "action", "table", "entitlement"

    struct Delivery {
        std::string product;
        std::string transaction;
        bool restored = false;
        Granted granted = Granted::None;
        bool acknowledged = false;
    };

    // What another part of the game adds to a product's grant: `table` runs after the built-in grant of a
    // purchase delivered without its buyer's action, `entitlement` after the built-in one of a restored
    // purchase. Either may be empty. The subscription registers its bundle and its "Yes" this way.
    struct ProductGrant {
        std::function<void()> table;
        std::function<void()> entitlement;
    };

    // Where a kill may strike; the runner's crash commands end the process there.
    enum class Stage { BeforeGrant, BeforeAcknowledge };

    struct SessionState {
        std::map<std::string, ProductGrant, std::less<>> grants;
        std::vector<std::string> unacknowledged;  // recorded, the record not committed yet
        std::function<void(Stage)> stageHook;
        platform::Event<const Delivery&> Delivered;
    };
    static SessionState& state() { return sessionPart<SessionState>(); }
    static platform::Event<const Delivery&>& Delivered() { return state().Delivered; }

    static void SetProductGrant(const std::string& product, ProductGrant grant);

    // Runs `grant` with every save held, then commits the stored settings durably. True when committed;
    // false leaves the writes pending for the next save.
    static bool GrantAndCommit(const std::function<void()>& grant);

    // Grants a confirmed purchase unless its record exists, records it, commits, and acknowledges it to the
    // store once the record is committed. `action` is the buyer's, for the purchase in progress only;
    // `report` runs with the grant of a purchase bought now (not restored), so it is reported once too.
    static Delivery Deliver(const Purchaser& lists, const platform::Purchase& purchase,
                            const std::function<void()>& action, const std::function<void()>& report = {});

    // Acknowledges the purchases whose record a later save has committed. Called every frame.
    static void AcknowledgeCommitted();

    static bool IsRecorded(std::string_view transaction);
    // Whether the product switches adverts off when bought (not the subscription's off).
    static bool BuysAdvertsOff(const Purchaser& lists, std::string_view product);
};
