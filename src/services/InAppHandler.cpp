/*
 * Runs the popup that sells the in-app offers one panel at a time. Opening it picks an offer not
 * yet bought, the swap buttons walk to others, and the reward button sends the matching product to
 * the store, whose answer calls the grant chosen beforehand. The current offer and the purchase
 * records live in GameConstants, not in the popup, so they carry over from one opening to the
 * next. During gameplay the popup also switches off the kick area and stops time, and disabling it
 * restores both.
 */
#include "services/InAppHandler.h"

#include <cstdio>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/KickAreaController.h"
#include "levelplay/GamePlayManager.h"
#include "menus/CustomizationScript.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/services/purchases.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/Purchaser.h"

using hubsteps::inGameplayScene;
using hubsteps::setShown;
using platform::Log;

namespace {

constexpr int kLastOffer = InAppHandler::kOffers - 1;

int& index() {
    return GameConstants::activeInAppIndex();
}

// Any status other than this exact text counts as bought, an empty one included. Offer 0 is never
// recorded as bought by the code below.
bool bought(int offer) {
    return GameConstants::getPurchasedStatus(offer) != "NotPurchased";
}

const std::string* entry(const std::vector<std::string>& ids, std::size_t i) {
    return i < ids.size() ? &ids[i] : nullptr;
}

// Not symmetrical: switching off touches the kick area alone, while switching on also shows
// AreaShoot.
void kickAreaAndShots(bool on) {
    if (KickAreaController* area = KickAreaController::instance()) {
        if (on)
            area->EnableKickArea();
        else
            area->DisableKickArea();
    }
    if (!on) return;
    if (GamePlayManager* gpm = GamePlayManager::instance()) setShown(gpm->AreaShoot, true);
}

}  // namespace

// Offer numbers and list places differ: offer 1 is non-consumable 1, but offer 2 is non-consumable
// 0 and offer 3 is non-consumable 2. Reordering the Purchaser lists would sell the wrong product.
// An unknown offer or a list that is too short gives empty text, which the reward button treats as
// no product.
std::string InAppHandler::productOf(const Purchaser& lists, int offer) {
    const Purchaser* purchaser = &lists;
    const std::string* id = nullptr;
    switch (offer) {
        case 0:
            id = entry(purchaser->InAppIds_Consumable, 11);
            break;
        case 1:
            id = entry(purchaser->InAppIds_NonConsumable, 1);
            break;
        case 2:
            id = entry(purchaser->InAppIds_NonConsumable, 0);
            break;
        case 3:
            id = entry(purchaser->InAppIds_NonConsumable, 2);
            break;
        default:
            break;
    }
    return id ? *id : std::string();
}

void InAppHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

// The search starts at the remembered offer and only goes up: with 1 remembered and 1 and 2
// bought, it opens on 3. A remembered index out of range skips the search and opens on 0.
void InAppHandler::onEnable() {
    Log::debug("InappPopUpEnableHere");
    int offer = index();
    while (offer >= 0 && offer <= kLastOffer && bought(offer))
        ++offer;
    // Every offer from here on is bought: start again from the first, which can always be bought again.
    if (offer < 0 || offer > kLastOffer) offer = 0;
    for (int i = 0; i < kOffers; ++i)
        showPanel(i, false);
    showOffer(offer);
    if (inGameplayScene()) kickAreaAndShots(false);
    startRoutine(timeScaleLater());
}

void InAppHandler::onDisable() {
    MenuManager::ChangeTimeScale(1.0f);
    if (!inGameplayScene()) return;
    Log::debug("enable kic area");
    kickAreaAndShots(true);
}

// The scene is checked after the wait, so the time scale follows the scene at that moment.
platform::Routine InAppHandler::timeScaleLater() {
    co_await platform::WaitForSeconds{1.5f};
    MenuManager::ChangeTimeScale(inGameplayScene() ? 0.0f : 1.0f);
}

// An offer without an entry in InApp is skipped, so the list may be shorter than kOffers.
void InAppHandler::showPanel(int offer, bool shown) {
    if (offer >= 0 && offer < static_cast<int>(InApp.size()))
        setShown(InApp[static_cast<std::size_t>(offer)].InApp, shown);
}

// Expects an offer of 0 or more and does not hide the previous panel; callers do that first. The
// panel's tick, not the purchase record, decides between the continue and reward buttons, and the
// price is refreshed only when it can be bought.
void InAppHandler::showOffer(int offer) {
    index() = offer;
    showPanel(offer, true);
    const bool ticked = offer < static_cast<int>(InApp.size()) &&
                        hubsteps::isShown(InApp[static_cast<std::size_t>(offer)].tick);
    setShown(continueButton, ticked);
    setShown(RewordButton, !ticked);
    if (!ticked) LocalizeAmount();
}

// Returns true when an unbought offer is shown. With 3 as the last offer, starting at an unbought
// 1 with 2 and 3 bought, it passes both, turns round through swapLeft and shows 1 again. Started
// on the last offer, it changes nothing.
bool InAppHandler::swapRight(bool mayHandOver) {
    while (index() < kLastOffer) {
        showPanel(index(), false);
        ++index();
        if (!bought(index())) {
            showOffer(index());
            return true;
        }
        if (index() == kLastOffer) {
            // A second hand-over would bounce between the ends for ever when every offer is bought.
            if (mayHandOver && swapLeft(false)) return true;
            // A failed hand-over has already moved the index to 0, so this shows the first offer;
            // without a hand-over it shows the last.
            showOffer(index());
            return false;
        }
    }
    return false;
}

// Mirror of swapRight: it turns round at offer 0 and does nothing when started there.
bool InAppHandler::swapLeft(bool mayHandOver) {
    while (index() > 0) {
        showPanel(index(), false);
        --index();
        if (!bought(index())) {
            showOffer(index());
            return true;
        }
        if (index() == 0) {
            if (mayHandOver && swapRight(false)) return true;
            showOffer(index());
            return false;
        }
    }
    return false;
}

void InAppHandler::OnButtonClickSwapRight() {
    swapRight(true);
}

void InAppHandler::OnButtonClickSwapLeft() {
    swapLeft(true);
}

void InAppHandler::LocalizeAmount() {
    const int offer = index();
    if (offer < 0 || offer > kLastOffer) return;
    if (!InAppAmountText) return;
    Purchaser* purchaser = Purchaser::Instance();
    if (purchaser && AdConstants::isInternetReachable()) {
        InAppAmountText->setText(purchaser->GetProductInfo(productOf(*purchaser, offer)));
        return;
    }
    // Without a store or a network, the amount set on the panel is shown. %g keeps six significant
    // digits and drops trailing zeros, so 4.50 reads "$ 4.5".
    const float amount =
        offer < static_cast<int>(InApp.size()) ? InApp[static_cast<std::size_t>(offer)].InAppAmount : 0.0f;
    char text[32];
    std::snprintf(text, sizeof text, "$ %g", static_cast<double>(amount));
    InAppAmountText->setText(text);
}

void InAppHandler::OnButtonClickGetReward() {
    const int offer = index();
    void (InAppHandler::*action)(int) = nullptr;
    switch (offer) {
        case 0:
            action = &InAppHandler::GetCoins;
            break;
        case 1:
        case 3:
            action = &InAppHandler::UnlockKits;
            break;
        case 2:
            action = &InAppHandler::AddBlocker;
            break;
        default:
            return;
    }
    Purchaser* purchaser = Purchaser::Instance();
    const std::string id = purchaser ? productOf(*purchaser, offer) : std::string();
    if (!purchaser || id.empty()) {
        Log::warning("InAppHandler: offer " + std::to_string(offer) + " has no product; nothing is bought");
        return;
    }
    ProductId() = id;
    // The action grants the offer that was bought, whichever one shows when the store answers.
    purchaser->BuyProductID(id, [action, offer] {
        // Looked up when the answer arrives instead of captured, so a handler that has gone is not
        // called.
        if (InAppHandler* handler = InAppHandler::instance()) (handler->*action)(offer);
    });
}

// Every grant passes through here to turn adverts off, but only offer 2 ends here; the others are
// finished by their own callers.
void InAppHandler::AddBlocker(int offer) {
    Log::debug("Remove Ads");
    AdConstants::disableAds();
    if (offer == 2) AfterGettingReword(offer);
}

// Offer 1 is finished at once. Offer 3 continues into GetCoins, which turns adverts off and leaves
// the tick to the coin flight.
void InAppHandler::UnlockKits(int offer) {
    Log::debug("Unlock Kits");
    if (CustomizationScript* looks = CustomizationScript::instance()) looks->UnlockAllKitShirt();
    if (offer == 1) {
        AddBlocker(offer);
        AfterGettingReword(offer);
    } else if (offer == 3) {
        GetCoins(offer);
    }
}

void InAppHandler::GetCoins(int offer) {
    AddBlocker(offer);
    Log::debug("Add Coins");
    if (offer >= 0 && offer < static_cast<int>(InApp.size()))
        GenericVariables::AddCoins(InApp[static_cast<std::size_t>(offer)].numberOfCoins);
    // Recorded before the animation, which runs only while the popup is active, so the record does
    // not depend on it.
    if (offer != 0) GameConstants::setPurchasedStatus(offer, "Purchased");
    if (gameObject().activeInHierarchy()) startRoutine(coinFlight(offer));
}

// The tick comes 0.5 + 2 + 0.2 = 2.7 s after the grant.
platform::Routine InAppHandler::coinFlight(int offer) {
    co_await platform::WaitForSeconds{0.5f};
    if (MenuManager* hub = MenuManager::Instance()) {
        if (offer < static_cast<int>(InApp.size()))
            hub->moveObject("coins", InApp[static_cast<std::size_t>(offer)].CoinImage);
        hub->moveConsumable();
    }
    co_await platform::WaitForSeconds{2.0f};
    co_await platform::WaitForSeconds{0.2f};
    setShown(CoinImage, false);
    if (offer != 0) {
        AfterGettingReword(offer);
        co_return;
    }
    // The single offer may be bought again: its tick shows for a moment only.
    const auto& tick = InApp.empty() ? platform::Ref<platform::GameObject>() : InApp[0].tick;
    setShown(tick, true);
    setShown(RewordButton, false);
    setShown(continueButton, true);
    co_await platform::WaitForSeconds{2.0f};
    // The tick has to go again, because showOffer would otherwise take offer 0 as done and hide
    // its reward button.
    setShown(tick, false);
    setShown(RewordButton, true);
    setShown(continueButton, false);
}

void InAppHandler::AfterGettingReword(int offer) {
    if (offer >= 0 && offer < static_cast<int>(InApp.size()))
        setShown(InApp[static_cast<std::size_t>(offer)].tick, true);
    setShown(RewordButton, false);
    setShown(continueButton, true);
    if (offer != 0) GameConstants::setPurchasedStatus(offer, "Purchased");
}

// The index outlives the popup, so moving it before the close is enough for onEnable to start its
// search there.
void InAppHandler::OnButtonClickClose() {
    // The next opening starts on another offer.
    OnButtonClickSwapRight();
    if (inGameplayScene()) Log::debug("........................Area Shoot True........................");
    if (MenuManager* hub = MenuManager::Instance()) hub->CloseInAppMenu();
}
