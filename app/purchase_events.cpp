/*
 * Prints a purchase_delivery line for each delivery the purchase ledger announces. The handler
 * captures this and is registered under it, so the removal must run before the object goes.
 */
#include <string>

#include "game_events.h"
#include "services/PurchaseLedger.h"

namespace app {

void GameEvents::addPurchaseEvents() {
    PurchaseLedger::Delivered().add(this, [this](const PurchaseLedger::Delivery& d) {
        // An empty name is printed as null.
        const std::string_view granted = PurchaseLedger::grantedName(d.granted);
        out_.emit("purchase_delivery",
                  {{"product", d.product},
                   {"transaction", d.transaction},
                   {"restored", d.restored},
                   {"granted", granted.empty() ? EventJson() : EventJson(std::string(granted))},
                   {"acknowledged", d.acknowledged}});
    });
}

void GameEvents::removePurchaseEvents() {
    PurchaseLedger::Delivered().remove(this);
}

}  // namespace app
