/*
 * Turns a confirmed purchase into in-game goods, a stored record and a store acknowledgement, in
 * that order. Deliver checks the record, chooses one source for the grant, and writes goods and
 * record under one save hold; if the commit fails, the transaction waits in the session state
 * until AcknowledgeCommitted sees it saved. Built-in grants go by a product's position in the
 * Purchaser's lists, so reordering a list changes what its products give.
 */
#include "services/PurchaseLedger.h"

#include <algorithm>

#include "data/CupKeys.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "menus/CustomizationScript.h"
#include "menus/ShopScript.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "services/AdConstants.h"
#include "services/Purchaser.h"

using platform::Log;
using platform::Prefs;

namespace {

constexpr int kOfferConsumable = 11;  // offer 0 of the offer pop-up

// The offer of the pop-up that sells non-consumable n.
constexpr int kOfferOfNonConsumable[] = {2, 1, 3};

// Gives the position of the first match, or -1; callers rely on -1 to tell a product outside the
// list from position 0.
int indexIn(const std::vector<std::string>& ids, std::string_view id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

void unlockKits() {
    if (CustomizationScript* catalogue = CustomizationScript::instance())
        catalogue->UnlockAllKitShirt();
    else
        Log::error("PurchaseLedger: no customisation catalogue; the kits are not unlocked");
}

// Lasting: it may run again on a reinstall without giving more than once.
void nonConsumableEntitlement(int index) {
    // Position 0 unlocks nothing beyond the advert removal, 1 adds the kits, and 2 adds kits and
    // leagues; they mark pop-up offers 2, 1 and 3 as purchased. A position of 3 or more marks no
    // offer and still turns adverts off.
    if (index == 1 || index == 2) unlockKits();
    if (index == 2) GameConstants::setLeaguesUnlockStatus("UnLocked");
    if (index < static_cast<int>(std::size(kOfferOfNonConsumable)))
        GameConstants::setPurchasedStatus(kOfferOfNonConsumable[index], "Purchased");
    AdConstants::disableAds();
}

void runRegistered(std::string_view product, std::function<void()> PurchaseLedger::ProductGrant::*part) {
    const auto& grants = PurchaseLedger::state().grants;
    // A product without a registration, or with this part left empty, is passed over silently.
    if (auto it = grants.find(product); it != grants.end() && it->second.*part) (it->second.*part)();
}

bool registered(std::string_view product) {
    return PurchaseLedger::state().grants.contains(product);
}

// The built-in grant of a purchase delivered without its buyer; false for a product in no list.
bool tableGrant(const Purchaser& lists, std::string_view product) {
    const int consumable = indexIn(lists.InAppIds_Consumable, product);
    const int nonConsumable = indexIn(lists.InAppIds_NonConsumable, product);
    // Credits come first, so position 11 reaches the advert branch only while kCredits has no more
    // than 11 entries.
    if (consumable >= 0 && consumable < static_cast<int>(ShopScript::kCredits.size())) {
        const ShopScript::Credit& c = ShopScript::kCredits[static_cast<std::size_t>(consumable)];
        if (c.diamonds)
            GenericVariables::AddDiamonds(c.amount);
        else
            GenericVariables::AddCoins(c.amount);
    } else if (consumable == kOfferConsumable) {
        AdConstants::disableAds();
    } else if (nonConsumable >= 0) {
        nonConsumableEntitlement(nonConsumable);
    } else if (consumable < 0 && indexIn(lists.InAppIds_Subs, product) < 0 && !registered(product)) {
        return false;
    }
    // Reached too by subscriptions, registered products and other consumables past the credits,
    // which have no built-in grant: their registered part, if there is one, is all they give.
    runRegistered(product, &PurchaseLedger::ProductGrant::table);
    return true;
}

void entitlement(const Purchaser& lists, std::string_view product) {
    if (const int n = indexIn(lists.InAppIds_NonConsumable, product); n >= 0) nonConsumableEntitlement(n);
    runRegistered(product, &PurchaseLedger::ProductGrant::entitlement);
}

void acknowledge(const std::string& transaction) {
    platform::PurchaseService::current().complete(transaction);
}

void reachStage(PurchaseLedger::Stage stage) {
    if (const auto& hook = PurchaseLedger::state().stageHook) hook(stage);
}

}  // namespace

std::string_view PurchaseLedger::grantedName(Granted g) {
    switch (g) {
        case Granted::Action:
            return "action";
        case Granted::Table:
            return "table";
        case Granted::Entitlement:
            return "entitlement";
        case Granted::None:
            break;
    }
    return "";
}

void PurchaseLedger::SetProductGrant(const std::string& product, ProductGrant grant) {
    state().grants[product] = std::move(grant);
}

bool PurchaseLedger::GrantAndCommit(const std::function<void()>& grant) {
    {
        // The hold has to end before saveDurably, hence the inner block. An empty grant just
        // commits what is pending.
        platform::SaveHold hold;
        if (grant) grant();
    }
    return Prefs::store().saveDurably();
}

bool PurchaseLedger::IsRecorded(std::string_view transaction) {
    return Prefs::GetString(recordKey(transaction)) == kGranted;
}

bool PurchaseLedger::BuysAdvertsOff(const Purchaser& lists, std::string_view product) {
    // Every non-consumable counts, matching the disableAds call that ends
    // nonConsumableEntitlement; among consumables only position 11 does.
    return indexIn(lists.InAppIds_NonConsumable, product) >= 0 ||
           indexIn(lists.InAppIds_Consumable, product) == kOfferConsumable;
}

PurchaseLedger::Delivery PurchaseLedger::Deliver(const Purchaser& lists, const platform::Purchase& purchase,
                                                 const std::function<void()>& action,
                                                 const std::function<void()>& report) {
    Delivery d{purchase.product, purchase.transaction, purchase.restored, Granted::None, false};
    auto& waiting = state().unacknowledged;
    // Looked up separately from the record, because a record can already be readable while its
    // commit is still outstanding.
    const bool awaitingCommit =
        std::find(waiting.begin(), waiting.end(), purchase.transaction) != waiting.end();
    if (IsRecorded(purchase.transaction)) {
        // Granted before: only its acknowledgement may be missing, and only a committed record earns it.
        if (!awaitingCommit) {
            acknowledge(purchase.transaction);
            d.acknowledged = true;
        }
        Delivered().raise(d);
        return d;
    }
    reachStage(Stage::BeforeGrant);
    const std::string key = recordKey(purchase.transaction);
    const bool committed = GrantAndCommit([&] {
        // The buyer's action replaces the built-in and registered grants rather than adding to
        // them.
        if (action) {
            action();
            d.granted = Granted::Action;
        } else if (purchase.restored) {
            entitlement(lists, purchase.product);
            d.granted = Granted::Entitlement;
        } else if (tableGrant(lists, purchase.product)) {
            d.granted = Granted::Table;
        } else {
            Log::warning("ProcessPurchase: FAIL. Unrecognized product: '" + purchase.product + "'");
        }
        if (d.granted != Granted::None && !purchase.restored && report) report();
        // Written in the same hold as the grant, and also when the product was not recognised, so
        // a later delivery of that transaction takes the early return.
        Prefs::SetString(key, kGranted);
        // The advert state is read after the grant, so kNoAdsKey is stored only if adverts are off
        // by then.
        if (d.granted != Granted::None && BuysAdvertsOff(lists, purchase.product) &&
            !AdConstants::shouldDisplayAds())
            Prefs::SetInt(kNoAdsKey, 1);
    });
    if (committed) {
        reachStage(Stage::BeforeAcknowledge);
        acknowledge(purchase.transaction);
        d.acknowledged = true;
    } else {
        Log::warning("PurchaseLedger: the record of " + purchase.transaction +
                     " is not saved yet; the store is told once it is");
        if (!awaitingCommit) waiting.push_back(purchase.transaction);
    }
    Delivered().raise(d);
    return d;
}

void PurchaseLedger::AcknowledgeCommitted() {
    auto& waiting = state().unacknowledged;
    if (waiting.empty()) return;
    const platform::PrefsStore& store = Prefs::store();
    std::erase_if(waiting, [&](const std::string& transaction) {
        // An entry leaves the list in the same pass that acknowledges it; one whose record is not
        // committed stays for the next call. Delivered is not raised again for it.
        if (!store.committed(recordKey(transaction))) return false;
        reachStage(Stage::BeforeAcknowledge);
        acknowledge(transaction);
        return true;
    });
}
