/*
 * Keeps one account in memory, writes it to disk after each change and reports results by raising
 * events from delayed callbacks. A buy adds an entry to the open list, complete() removes it, and
 * a non-consumable then moves to the owned list. The products passed to initialise() decide what
 * can be described, bought or delivered, so a catalogue entry alone is not enough. Subscription
 * renewals are not stored as they fall due: they are worked out from the wall clock whenever the
 * end is asked for.
 */
#include "platform/services/simulated_store.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/dates.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/services/provider.h"

namespace platform {

using json::Json;

PurchaseService& PurchaseService::current(Engine& engine) {
    return currentProvider<PurchaseService, SimulatedStore>(engine);
}
void PurchaseService::install(std::unique_ptr<PurchaseService> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

// The last enumerator leaves the switch by break and shares the final return, so every path
// returns a name. parseProductType compares against these strings.
std::string_view productTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "consumable";
        case ProductType::NonConsumable:
            return "nonconsumable";
        case ProductType::Subscription:
            break;
    }
    return "subscription";
}

// Tries each type's own name, so the two directions cannot disagree. The match is exact, including
// case, and an unknown name gives nullopt.
std::optional<ProductType> parseProductType(std::string_view name) {
    for (auto type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
        if (name == productTypeName(type)) return type;
    return std::nullopt;
}

std::string_view purchaseFailureName(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailure::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailure::UserCancelled:
            return "UserCancelled";
        case PurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailure::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailure::Unknown:
            break;
    }
    return "Unknown";
}

std::string_view storeInitFailureName(StoreInitFailure reason) {
    switch (reason) {
        case StoreInitFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreInitFailure::NoProductsAvailable:
            return "NoProductsAvailable";
        case StoreInitFailure::AppNotKnown:
            break;
    }
    return "AppNotKnown";
}

SimulatedStore::SimulatedStore(Engine& engine) : SimulatedStore(engine, serviceSettings(engine)) {}

// The account is read last, because load() needs file_ to be set. The subscription length comes
// from settings in whole days and is held in the wall clock's own unit.
SimulatedStore::SimulatedStore(Engine& engine, const ServiceSettings& settings)
    : engine_(engine),
      catalogue_(settings.store.products),
      period_(std::chrono::duration_cast<WallDuration>(std::chrono::days(settings.store.subscriptionDays))),
      file_(settings.store.accountFile) {
    ServiceCallbacks::of(engine);
    load();
}

// Needs both a registration and a catalogue entry with this id. The pointer leads into catalogue_,
// so it must not be kept across list(), which may grow the vector and move its elements.
const ServiceSettings::Product* SimulatedStore::listed(std::string_view id) const {
    if (!registeredType(id)) return nullptr;
    for (const auto& p : catalogue_)
        if (p.id == id) return &p;
    return nullptr;
}

// If an id was registered twice, the first entry decides its type.
std::optional<ProductType> SimulatedStore::registeredType(std::string_view id) const {
    for (const auto& p : registered_)
        if (p.id == id) return p.type;
    return std::nullopt;
}

// Price and currency stay empty for a product that is not listed. The receipt depends only on
// product and transaction, so delivering a purchase again yields the same receipt as the first
// time.
Purchase SimulatedStore::purchase(const std::string& product, const std::string& transaction,
                                  bool restored) const {
    Purchase p{product, transaction, restored, "", "", ""};
    if (const auto* listing = listed(product)) {
        p.decimalPrice = listing->price;
        p.currency = listing->currency;
    }
    p.receipt = json::dump(Json{{"store", "simulated"}, {"product", product}, {"transaction", transaction}});
    return p;
}

// An unregistered id gives nullopt, while a registered one missing from the catalogue still gives
// its id and type, without price or availability.
std::optional<ProductInfo> SimulatedStore::product(std::string_view id) const {
    const auto type = registeredType(id);
    if (!type) return std::nullopt;
    ProductInfo info;
    info.id = std::string(id);
    info.type = *type;
    if (const auto* listing = listed(id)) {
        info.available = true;
        info.priceText = listing->priceText;
        info.decimalPrice = listing->price;
        info.currency = listing->currency;
    }
    // Later matches overwrite earlier ones: owned, then open, then subscription. With txn-3 and
    // txn-5 both open for one consumable, the receipt is for txn-5. Pending purchases are skipped
    // because they are not paid.
    std::string transaction;
    for (const auto& o : account_.owned)
        if (o.product == id) transaction = o.transaction;
    for (const auto& o : account_.open)
        if (o.product == id && !o.pending) transaction = o.transaction;
    // The end date is not checked here, so a receipt does not show that the subscription is live;
    // subscriptionInfo() answers that.
    if (*type == ProductType::Subscription && account_.subscription && account_.subscription->product == id)
        transaction = account_.subscription->transaction;
    if (!transaction.empty()) {
        info.hasReceipt = true;
        info.receipt = purchase(info.id, transaction, false).receipt;
    }
    return info;
}

// Adding a product here does not make it sellable by itself: its id must also be among those given
// to initialise().
void SimulatedStore::list(const ServiceSettings::Product& product) {
    const bool known = std::any_of(catalogue_.begin(), catalogue_.end(),
                                   [&](const ServiceSettings::Product& p) { return p.id == product.id; });
    if (!known) catalogue_.push_back(product);
}

void SimulatedStore::initialise(const std::vector<ProductDefinition>& products) {
    // Replaced at once, not when the answer arrives, so lookups use the new list during the wait.
    registered_ = products;
    // Copied at the call, so a script that changes the failure afterwards affects only later
    // initialise calls.
    const auto failure = initFailure_;
    ServiceCallbacks::of(engine_).afterFrames(guard_, kAnswerFrames, [this, failure] {
        if (failure) {
            initialiseFailed.raise(*failure);
            return;
        }
        // Set before the event, so a handler that asks isReady() or buys at once finds the store
        // open. Deliveries come after it, when listeners already know the store is ready.
        ready_ = true;
        ready.raise();
        deliverAccount();
    });
}

// Readiness is tested when the callback runs, not at the call. If the store is still not ready
// then, nothing is raised.
void SimulatedStore::restore() {
    ServiceCallbacks::of(engine_).afterFrames(guard_, kAnswerFrames, [this] {
        if (ready_) deliverAccount();
    });
}

void SimulatedStore::deliverAccount() {
    // Collected first: a handler acknowledges, which changes the account.
    std::vector<Purchase> deliveries;
    // Paid but unacknowledged purchases go out as new ones, not restored, because the game may not
    // have granted them yet.
    for (const auto& o : account_.open)
        if (!o.pending && registeredType(o.product))
            deliveries.push_back(purchase(o.product, o.transaction, false));
    for (const auto& o : account_.owned)
        if (registeredType(o.product)) deliveries.push_back(purchase(o.product, o.transaction, true));
    if (const auto& sub = account_.subscription;
        sub && registeredType(sub->product) && WallClock::now() < subscriptionEnd()) {
        // A subscription still in the open list was already collected above as a new purchase.
        // Without this test the same transaction would be delivered twice, the second time as
        // restored.
        const bool acknowledged =
            std::none_of(account_.open.begin(), account_.open.end(),
                         [&](const Open& o) { return o.transaction == sub->transaction; });
        if (acknowledged) deliveries.push_back(purchase(sub->product, sub->transaction, true));
    }
    for (const auto& p : deliveries)
        confirmed.raise(p);
}

void SimulatedStore::buy(std::string_view id) {
    // The outcome is taken at the call, so queued outcomes match buys in call order, and a buy
    // refused later still uses one up. With only Cancelled queued, the first of two buys is
    // cancelled and the second confirmed.
    BuyOutcome outcome = BuyOutcome::Confirmed;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    // The id is copied into a string because the caller's view may be gone when the answer is due.
    ServiceCallbacks::of(engine_).afterRealSeconds(
        guard_, kBuySeconds, [this, id = std::string(id), outcome] { answerBuy(id, outcome); });
}

// Returns the first reason that applies, or nullopt when the buy may go on. A consumable with an
// unacknowledged paid purchase can be bought again; only a pending one blocks it.
std::optional<PurchaseFailure> SimulatedStore::refusal(const std::string& id) const {
    if (!ready_) return PurchaseFailure::PurchasingUnavailable;
    const auto* listing = listed(id);
    if (!listing) return PurchaseFailure::ProductUnavailable;
    for (const auto& o : account_.open)
        if (o.product == id && o.pending) return PurchaseFailure::ExistingPurchasePending;
    if (listing->type == ProductType::NonConsumable) {
        // Generic over the list type, since owned and open hold different structs that both have a
        // product field. A non-consumable counts as bought from payment on, even before it is
        // acknowledged.
        const auto owns = [&](const auto& list) {
            return std::any_of(list.begin(), list.end(), [&](const auto& o) { return o.product == id; });
        };
        if (owns(account_.owned) || owns(account_.open)) return PurchaseFailure::DuplicateTransaction;
    }
    // Only a live subscription to this same product blocks the buy. After a cancelled one has run
    // out, it can be bought again.
    if (listing->type == ProductType::Subscription && account_.subscription &&
        account_.subscription->product == id && WallClock::now() < subscriptionEnd())
        return PurchaseFailure::DuplicateTransaction;
    return std::nullopt;
}

void SimulatedStore::answerBuy(const std::string& id, BuyOutcome outcome) {
    // Decided when the store answers, so a second buy of an item bought meanwhile is refused.
    if (auto reason = refusal(id)) {
        failed.raise(id, *reason);
        return;
    }
    if (outcome == BuyOutcome::Cancelled || outcome == BuyOutcome::Failed) {
        failed.raise(id, outcome == BuyOutcome::Cancelled ? PurchaseFailure::UserCancelled
                                                          : PurchaseFailure::PaymentDeclined);
        return;
    }
    // The counter is saved with the account, so numbers go on across runs: a new account starts at
    // txn-1, and a restart after txn-4 continues with txn-5.
    const std::string transaction = "txn-" + std::to_string(account_.nextTransaction++);
    const bool deferred = outcome == BuyOutcome::Pending;
    account_.open.push_back(Open{transaction, id, deferred});
    // The listing cannot be null here, since refusal() has just found it. A deferred subscription
    // does not start now; its period begins on approval.
    if (!deferred && listed(id)->type == ProductType::Subscription) startSubscription(id, transaction);
    save();  // before the game hears of it: a crash in its grant leaves the purchase to deliver again
    const Purchase p = purchase(id, transaction, false);
    if (deferred) {
        pending.raise(p);
        return;
    }
    confirmed.raise(p);
    // Same transaction raised twice for a single account entry, which lets a script check that the
    // game grants it once. If the first handler acknowledged it, a second complete() finds
    // nothing.
    if (outcome == BuyOutcome::Duplicate) confirmed.raise(p);
}

// A pending purchase cannot be acknowledged: its transaction is treated as not found.
void SimulatedStore::complete(std::string_view transaction) {
    auto it = std::find_if(account_.open.begin(), account_.open.end(),
                           [&](const Open& o) { return o.transaction == transaction && !o.pending; });
    if (it == account_.open.end()) return;  // acknowledged before: nothing to do
    // Copied because erase invalidates the iterator and the product is still needed below.
    const Open done = *it;
    account_.open.erase(it);
    const auto type = registeredType(done.product);
    // Only non-consumables are remembered as owned. A consumable leaves no trace, and a
    // subscription lives on in its own field.
    if (type == ProductType::NonConsumable) account_.owned.push_back(Owned{done.product, done.transaction});
    save();
}

bool SimulatedStore::approveOldestPending() {
    // New purchases are appended, so the first pending entry is the oldest.
    auto it =
        std::find_if(account_.open.begin(), account_.open.end(), [](const Open& o) { return o.pending; });
    if (it == account_.open.end()) return false;
    it->pending = false;
    // A copy, because the callback below runs frames later, when the vector may have changed.
    const Open approved = *it;
    const auto* listing = listed(approved.product);
    if (listing && listing->type == ProductType::Subscription)
        startSubscription(approved.product, approved.transaction);
    save();
    // Not initialised yet: the next initialisation delivers it with the other open purchases.
    if (ready_)
        ServiceCallbacks::of(engine_).afterFrames(guard_, kAnswerFrames, [this, approved] {
            // A restore during the wait may have delivered this purchase already and the game
            // acknowledged it; raising it again would then be a repeat.
            const bool stillOpen =
                std::any_of(account_.open.begin(), account_.open.end(),
                            [&](const Open& o) { return o.transaction == approved.transaction; });
            if (stillOpen && registeredType(approved.product))
                confirmed.raise(purchase(approved.product, approved.transaction, false));
        });
    return true;
}

// The entry is dropped without raising any event, and its transaction number is not used again.
bool SimulatedStore::declineOldestPending() {
    auto it =
        std::find_if(account_.open.begin(), account_.open.end(), [](const Open& o) { return o.pending; });
    if (it == account_.open.end()) return false;
    account_.open.erase(it);
    save();
    return true;
}

// There is one subscription per account, so this replaces whatever was there, including one for
// another product.
void SimulatedStore::startSubscription(const std::string& product, const std::string& transaction) {
    account_.subscription = Subscription{product, transaction, WallClock::now() + period_, false};
}

// Call only when a subscription exists, because the optional is read unchecked. It computes the
// end without changing the stored one.
WallTime SimulatedStore::subscriptionEnd() const {
    const auto& sub = *account_.subscription;
    const WallTime now = WallClock::now();
    // A cancelled subscription no longer moves, and a period of zero or less cannot renew; that
    // test also keeps the division below from dividing by zero.
    if (sub.cancelled || now < sub.end || period_.count() <= 0) return sub.end;
    // With 30-day periods, a stored end on day 30 and now on day 95, 65 / 30 gives 2 whole
    // periods, plus 1 makes 3, so the end is day 120. At exactly day 30 the result is day 60, so
    // there is no gap between periods.
    const auto periods = (now - sub.end) / period_ + 1;
    return sub.end + periods * period_;
}

void SimulatedStore::cancelSubscription() {
    if (!account_.subscription) return;
    // The end must be fixed before the flag is set: once cancelled, subscriptionEnd() returns the
    // stored date, which would lose the renewals since. A second cancel changes nothing.
    account_.subscription->end = subscriptionEnd();
    account_.subscription->cancelled = true;
    save();
}

std::optional<SubscriptionInfo> SimulatedStore::subscriptionInfo(std::string_view id) const {
    if (registeredType(id) != ProductType::Subscription || !account_.subscription ||
        account_.subscription->product != id)
        return std::nullopt;
    // Checked after ownership, so a product without a subscription still gives nullopt, and only
    // an existing one gives the default answer.
    if (unsupported_) return SubscriptionInfo{};
    const bool live = WallClock::now() < subscriptionEnd();
    const auto tri = [](bool b) { return b ? TriState::True : TriState::False; };
    // The first two values are opposites. A cancelled subscription still reports live until its
    // paid period ends.
    return SubscriptionInfo{tri(live), tri(!live), tri(account_.subscription->cancelled), TriState::False};
}

namespace {

// The subscription key is left out when there is none, which accountFrom() accepts as a valid
// account.
Json accountJson(const SimulatedStore::Account& a) {
    Json owned = Json::array(), open = Json::array();
    for (const auto& o : a.owned)
        owned.push_back({{"product", o.product}, {"transaction", o.transaction}});
    for (const auto& o : a.open)
        open.push_back({{"product", o.product}, {"transaction", o.transaction}, {"pending", o.pending}});
    Json doc{{"nextTransaction", a.nextTransaction}, {"owned", owned}, {"open", open}};
    if (a.subscription)
        doc["subscription"] = {{"product", a.subscription->product},
                               {"transaction", a.subscription->transaction},
                               {"end", formatDate(a.subscription->end)},
                               {"cancelled", a.subscription->cancelled}};
    return doc;
}

// Nullopt when the document is not an account at all.
std::optional<SimulatedStore::Account> accountFrom(const Json& doc) {
    // The order of the tests matters: the key is read only once it is known to exist in an object.
    if (!doc.is_object() || !doc.contains("nextTransaction") || !doc["nextTransaction"].is_number_integer())
        return std::nullopt;
    SimulatedStore::Account a;
    // Zero or a negative number is raised to 1, the value a new account starts with.
    a.nextTransaction = std::max<long long>(1, doc["nextTransaction"].get<long long>());
    // Any faulty entry sets this and rejects the whole document in the end, so load() does not go
    // on with half an account that the next save would write out.
    bool bad = false;
    // A missing list counts as empty, but one of the wrong type, or an entry without product or
    // transaction, is an error.
    auto entries = [&](const char* key, auto&& take) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (!it->is_array()) {
            bad = true;
            return;
        }
        for (const Json& e : *it) {
            const std::string product = json::getString(e, "product", "", &bad);
            const std::string transaction = json::getString(e, "transaction", "", &bad);
            if (product.empty() || transaction.empty()) {
                bad = true;
                continue;
            }
            take(e, product, transaction);
        }
    };
    entries("owned", [&](const Json&, const std::string& p, const std::string& t) {
        a.owned.push_back({p, t});
    });
    entries("open", [&](const Json& e, const std::string& p, const std::string& t) {
        // Open starts with the transaction and Owned with the product, so the order here differs
        // from the one above. Both are strings, and the compiler would not notice a swap.
        a.open.push_back({t, p, json::getBool(e, "pending", false, &bad)});
    });
    if (auto it = doc.find("subscription"); it != doc.end()) {
        const Json& s = *it;
        auto end = parseDate(json::getString(s, "end", "", &bad));
        const std::string product = json::getString(s, "product", "", &bad);
        const std::string transaction = json::getString(s, "transaction", "", &bad);
        // A subscription needs a readable end date, a product and a transaction; otherwise the
        // document is rejected.
        if (end && !product.empty() && !transaction.empty())
            a.subscription = SimulatedStore::Subscription{product, transaction, *end,
                                                          json::getBool(s, "cancelled", false, &bad)};
        else
            bad = true;
    }
    if (bad) return std::nullopt;
    return a;
}

}  // namespace

void SimulatedStore::load() {
    // Without a file name the account lives in memory only, and save() returns early in the same
    // way.
    if (file_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;  // a new account
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that cannot be opened gives nullopt, as malformed text does, and takes the same path
    // below.
    auto doc = in ? json::parse(text.str()) : std::nullopt;
    auto account = doc ? accountFrom(*doc) : std::nullopt;
    if (account) {
        account_ = std::move(*account);
        return;
    }
    // Never written over: what it holds may still be worth reading by hand.
    const auto aside = file_.string() + ".corrupt-" + fileStamp(WallClock::now());
    std::filesystem::rename(file_, aside, ec);
    Log::error("Simulated store: the account file " + file_.string() + " cannot be read; it was moved to " +
               aside + " and the account starts empty");
}

void SimulatedStore::save() {
    if (file_.empty()) return;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Written beside it and moved over it, so a crash mid-write leaves the old account whole.
    const auto temp = file_.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, since some systems refuse to move
        // an open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << accountJson(account_).dump(2) << "\n";
        // Flushed first, so a write error such as a full disk shows in the stream state tested
        // next. On failure the previous account file stays in place.
        out.flush();
        if (!out) {
            Log::error("Simulated store: cannot write the account file " + temp);
            return;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec)
        Log::error("Simulated store: cannot replace the account file " + file_.string() + ": " +
                   ec.message());
}

}  // namespace platform
