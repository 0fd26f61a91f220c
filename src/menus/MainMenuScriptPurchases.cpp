/*
 * Buys the first configured non-consumable product with AdConstants::disableAds as its callback;
 * the member disableAds calls that same function and also hides the remove-ads button.
 */
#include "menus/HubSteps.h"
#include "menus/MainMenuScript.h"
#include "platform/log.h"
#include "services/AdConstants.h"
#include "services/Purchaser.h"

void MainMenuScript::removeAdButtonClicked() {
    Purchaser* purchaser = Purchaser::Instance();
    if (!purchaser) {
        platform::Log::error("MainMenuScript: Purchaser.Instance is null");
        return;
    }
    // front() on an empty list is undefined, so this check must precede the purchase.
    if (purchaser->InAppIds_NonConsumable.empty()) {
        platform::Log::warning("MainMenuScript: no non-consumable product is configured; nothing is bought");
        return;
    }
    purchaser->BuyProductID(purchaser->InAppIds_NonConsumable.front(), &AdConstants::disableAds);
}

void MainMenuScript::disableAds() {
    AdConstants::disableAds();
    hubsteps::setShown(removeAdsButton, false);
}
