/*
 * Plays the exchange after a match as a set of timed routines. drawWish decides whether the
 * opponent wants a rematch and starts the matching timer; RematchAvailable keeps the answer and
 * later selects the branch a rematch click takes. The routine handles let that click stop an
 * opponent who is about to ask or leave. startCoins runs the coin flight separately, with
 * prizePending_ as the one record of an unpaid win. An agreed rematch and Continue both hand over
 * to versusscreens, which loads what comes next, and the screen is hidden on the way.
 */
#include "modes/versus/VersusPostMatchScreen.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/SessionSingletons.h"
#include "menus/MenuManager.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "modes/versus/VersusScreenParts.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "services/AdController.h"

using versusscreens::chat;
using versusscreens::interactable;
using versusscreens::show;

// The event lives in session state and not in a screen, so listeners can subscribe without having
// a screen at hand.
platform::Event<bool>& VersusPostMatchScreen::RematchWishDrawn() {
    return sessionPart<SessionState>().RematchWishDrawn;
}

void VersusPostMatchScreen::onDisable() {
    // A win's prize does not depend on how long the screen stayed up; a game closing down pays nothing.
    if (!platform::Engine::current().hasWorld()) return;
    // Hidden after 1 second, the win is still unpaid and is paid here; hidden after 3, the routine
    // has paid already and this call does nothing.
    payPrize();
    // This also drops a pending DestroyObjects, so the coins have to be removed by the direct call
    // that follows.
    cancelInvoke();
    DestroyObjects();
}

void VersusPostMatchScreen::drawWish() {
    RematchAvailable = platform::Random::Range(1, 3);
    RematchWishDrawn().raise(RematchAvailable == kWish);
    if (RematchAvailable == kWish) {
        // Only the line is chosen now. chat() would open the bubble too, and that has to wait
        // until OpponentWantsRematch has run its delay.
        show(OpponentChatText[0], true);
        show(OpponentChatText[1], false);
        OpponentWantsRematchCoroutine = startRoutine(OpponentWantsRematch(timing_.wishAfter));
    } else {
        OpponentLeaveCoroutine = startRoutine(OpponentleftAfterWait(timing_.leaveAfter));
    }
}

void VersusPostMatchScreen::startCoins(bool won) {
    // Set before the routine starts, so a screen hidden during the wait still owes the prize.
    prizePending_ = won;
    startRoutine(won ? UserCoinsCollectShow() : OpponentCoinsCollectShow());
}

void VersusPostMatchScreen::payPrize() {
    if (!prizePending_) return;
    prizePending_ = false;
    GenericVariables::AddCoins(GameConstants::MultiplayerWonCoins());
}

platform::Routine VersusPostMatchScreen::UserCoinsCollectShow() {
    co_await platform::WaitForSeconds{0.5f};
    if (MenuManager* hub = MenuManager::Instance(); hub && CoinImage) hub->moveObject("coins", CoinImage);
    moveConsumable();
    // Half a second has passed already, so this waits 2.5 - 0.5 = 2 seconds and the prize falls
    // 2.5 seconds after the start.
    co_await platform::WaitForSeconds{kPayAfter - 0.5f};
    payPrize();
}

platform::Routine VersusPostMatchScreen::OpponentCoinsCollectShow() {
    co_await platform::WaitForSeconds{0.5f};
    if (MenuManager* hub = MenuManager::Instance(); hub && CoinImage) hub->moveObject("coins", CoinImage);
    moveConsumable();
}

// moveFunc runs at 0, 0.4 and 0.8 seconds, and stopMove at 1.0 comes before the fourth run at 1.2.
// Changing either number changes how many coins fly.
void VersusPostMatchScreen::moveConsumable() {
    invokeRepeating("moveFunc", 0.0f, 0.4f, &VersusPostMatchScreen::moveFunc);
    invoke("stopMove", 1.0f, &VersusPostMatchScreen::stopMove);
}

// Without a result manager the coins go to the opponent's image. A coin is recorded only if
// flyIcon returned one.
void VersusPostMatchScreen::moveFunc() {
    const MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance();
    const ObjectRef& target =
        over && over->MultiplayerWonByUser ? PlayerImageForCoinsDrag : OpponentImageForCoinsDrag;
    MenuManager* hub = MenuManager::Instance();
    if (!hub || !hub->coinIcon || !target) return;
    // Nothing here answers the landing.
    if (platform::GameObject* coin = hub->flyIcon(*hub->coinIcon, *target, [] {}))
        tempList.emplace_back(coin);
}

void VersusPostMatchScreen::stopMove() {
    // moveFunc reads this flag for each coin, so it may be cleared only once the last one has
    // left.
    if (MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance())
        over->MultiplayerWonByUser = false;
    cancelInvoke("moveFunc");
    invoke("DestroyObjects", 1.0f, &VersusPostMatchScreen::DestroyObjects);
}

void VersusPostMatchScreen::DestroyObjects() {
    for (ObjectRef& coin : tempList)
        if (coin) platform::destroy(*coin);
    tempList.clear();
}

platform::Routine VersusPostMatchScreen::OpponentWantsRematch(float delay) {
    co_await platform::WaitForSeconds{delay};
    onWishShown();
    show(OpponentPlayerChat, true);
    // An unanswered wish lasts 10 seconds. The handle is kept so that a rematch click can cancel
    // the departure.
    OpponentLeaveCoroutine = startRoutine(OpponentleftAfterWait(10.0f));
}

// Ends both stories: no wish at all, or a wish left unanswered. From here on Continue is the way
// out, and the hand is shown.
platform::Routine VersusPostMatchScreen::OpponentleftAfterWait(float delay) {
    co_await platform::WaitForSeconds{delay};
    chat(OpponentChatText, OpponentPlayerChat, 1);
    interactable(RematchButton, false);
    show(HandTutorial, true);
}

void VersusPostMatchScreen::RematchButtonClick() {
    if (RematchAvailable == kWish) {
        versusscreens::endStaging();
        stopRoutine(OpponentLeaveCoroutine);
        // A click can come before the opponent has asked; left running, that routine would open
        // its bubble and start a new departure during the rematch.
        stopRoutine(OpponentWantsRematchCoroutine);
        startRoutine(DelayRematchButtonClickedRematchIsAvailable());
        return;
    }
    interactable(RematchButton, false);
    stopRoutine(OpponentLeaveCoroutine);
    startRoutine(DelayRematchButtonClickedRematchIsNotAvailable());
}

platform::Routine VersusPostMatchScreen::DelayRematchButtonClickedRematchIsAvailable() {
    interactable(ContinueButton, false);
    interactable(RematchButton, false);
    chat(PlayerChatText, PlayerChat, 0);
    co_await platform::WaitForSeconds{1.0f};
    chat(OpponentChatText, OpponentPlayerChat, 0);
    co_await platform::WaitForSeconds{2.0f};
    beforeRematchLoad();
    versusscreens::reloadForRematch();
    hideScreen();
}

// Counted from the click, the refusal appears at 2 seconds, the coins hook gets false at 3 and
// true at 5, together with the hand.
platform::Routine VersusPostMatchScreen::DelayRematchButtonClickedRematchIsNotAvailable() {
    chat(PlayerChatText, PlayerChat, 0);
    co_await platform::WaitForSeconds{2.0f};
    chat(OpponentChatText, OpponentPlayerChat, 1);
    co_await platform::WaitForSeconds{1.0f};
    onRefusalCoins(false);
    co_await platform::WaitForSeconds{2.0f};
    onRefusalCoins(true);
    show(HandTutorial, true);
}

void VersusPostMatchScreen::ContinueButtonPressed() {
    platform::Log::debug("ContinueButtonPressed");
    startRoutine(DelayContinueButtonPressed());
}

platform::Routine VersusPostMatchScreen::DelayContinueButtonPressed() {
    interactable(ContinueButton, false);
    show(HandTutorial, false);
    chat(PlayerChatText, PlayerChat, 1);
    interactable(RematchButton, false);
    // Time spent waiting for the ad is taken off the second wait, so the total stays
    // continueAfter: with 1 and 3 the waits are 1 and 2. continueAfter must therefore not be below
    // continueAdAt.
    float waited = 0.0f;
    if (timing_.continueAdAt >= 0.0f) {
        co_await platform::WaitForSeconds{timing_.continueAdAt};
        waited = timing_.continueAdAt;
        if (AdController* ads = AdController::instance()) ads->ShowAd(AdType::INTERSTITIAL);
    }
    co_await platform::WaitForSeconds{timing_.continueAfter - waited};
    beforeContinueBack();
    // Hiding is passed in as a callback because it belongs in the middle of continueBack, after
    // play is left and before the next load.
    versusscreens::continueBack([this] { hideScreen(); });
}
