/*
 * Turns a swinging pointer into a coin multiplier and pays it out after an advert. PointerMovement
 * tweens the pointer between two targets, while the tracker reads its local x each frame as long
 * as movePointer is true. A claim stops both, which freezes multiplierValue; the MultiplierReward
 * event then starts MoveCoins, which pays from that frozen value and closes the menu.
 */
#include "levelend/PointerValueTracker.h"

#include <charconv>
#include <cmath>
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/TextForms.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/RewardSteps.h"
#include "menus/MenuManager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using rewardsteps::setShown;
using rewardsteps::showCoinBalance;

// ---- The pointer ----------------------------------------------------------------------------------------

void PointerMovement::MovePointer() {
    const platform::Ref<platform::ui::RectTransform>& target = movingRight ? rightTarget : leftTarget;
    if (!target) return;
    // Each finished tween flips the direction and starts the next one, so the sweep goes on until
    // StopPointer kills the tween. A missing target ends the chain.
    pointerTween =
        platform::Tweens::move(transform(), target->transform().position(), moveDuration).onComplete([this] {
            movingRight = !movingRight;
            MovePointer();
        });
}

void PointerMovement::StopPointer() {
    pointerTween.kill();
}

void PointerRotation::start() {
    animator = getComponent<platform::Animator>();
}

void PointerRotation::RotationToFalse() {
    if (animator) animator->setBool("rotation", false);
}

// ---- The bar --------------------------------------------------------------------------------------------

float PointerValueTracker::multiplierFor(double r) {
    // The limits themselves belong to the inner zone: 1.2 gives 3 and 0.4 gives 5. On a bar 500
    // wide a fifth is 100, so a pointer at x = -90 has r = -0.9 and gives 3.
    if (r > 1.2 || r < -1.2) return 2.0f;
    if (r > 0.4 || r < -0.4) return 3.0f;
    return 5.0f;
}

void PointerValueTracker::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void PointerValueTracker::start() {
    rectTransform = bar;
    if (bar) multiplierOffset = bar->size().x / 5.0f;
}

void PointerValueTracker::onEnable() {
    PluginCallBackManager::MultiplierReward_().add(this, &PointerValueTracker::RewardCoins);
    if (claimButtonImage) claimButtonImage->gameObject().setActive(true);
    setShown(nothanksButton, true);
    showCoinBalance(upperBarText);
    if (valueText) valueText->setText(std::to_string(GameConstants::CoinsEarned()));
    // An earlier claim left this false; a new showing has to read the pointer again.
    movePointer = true;
    Log::debug("FindRootRewardMenu");
}

void PointerValueTracker::onDisable() {
    // MoveCoins may have raised the balance, so the summary's text is written anew on the way out.
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance()) showCoinBalance(summary->CoinsTxt);
    PluginCallBackManager::MultiplierReward_().remove(this, &PointerValueTracker::RewardCoins);
}

void PointerValueTracker::update() {
    if (movePointer) SelectMultiplier();
}

void PointerValueTracker::SelectMultiplier() {
    // The offset is 0 until start has measured the bar, and stays 0 without one. Returning here
    // avoids dividing by it and keeps the last multiplierValue, which begins at 2.
    if (!pointer || multiplierOffset == 0.0f) return;
    cuurentPointerPos = pointer->transform().localPosition().x;
    const double r = static_cast<double>(cuurentPointerPos) / static_cast<double>(multiplierOffset);
    multiplier = static_cast<float>(r);
    multiplierValue = multiplierFor(r);
    // Appended rather than "x" + text: GCC 12 warns falsely on that form in optimised builds.
    std::string label = "x";
    label += shortestText(multiplierValue);
    if (multiplierText) multiplierText->setText(label);
}

void PointerValueTracker::OnClickReward() {
    rewardsteps::askForRewardedAd(26, "PointerValueTracker");
    if (pointer)
        if (auto* movement = pointer->gameObject().getComponent<PointerMovement>()) movement->StopPointer();
    // Ends the per-frame reading, so the value raised below is the one MoveCoins pays by later.
    movePointer = false;
    MultiplierClaimed().raise(multiplierValue);
}

void PointerValueTracker::RewardCoins() {
    startRoutine(MoveCoins());
}

platform::Routine PointerValueTracker::MoveCoins() {
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->moveObject("coins", coinImage);
        hub->moveConsumable();
    }
    // Both buttons go before the wait, so neither can be pressed while the coins fly.
    if (claimButtonImage) claimButtonImage->gameObject().setActive(false);
    setShown(nothanksButton, false);
    co_await platform::WaitForSeconds{2.0f};
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance())
        summary->EnableClaimButtonsAfterRewardTake();
    // Factor 3 on 50 coins earned makes 150. The balance gets the product cut to a whole number.
    const float product = multiplierValue * static_cast<float>(GameConstants::CoinsEarned());
    GenericVariables::AddCoins(static_cast<int>(product));
    if (upperBarText) {
        // Counts on from the number on screen: "1200" and a product of 150 become "1350". Text
        // without a leading number leaves whole at 0.
        const std::string& shown = upperBarText->text();
        int whole = 0;
        std::from_chars(shown.data(), shown.data() + shown.size(), whole);
        upperBarText->setText(shortestText(static_cast<float>(whole) + product));
    }
    startRoutine(CloseMenu(1.0f));
}

platform::Routine PointerValueTracker::CloseMenu(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    gameObject().setActive(false);
}

void PointerValueTracker::NoThanksPressed() {
    startRoutine(CloseMenu(0.0f));
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance())
        summary->EnableClaimButtonsAfterRewardNoThanks();
}

// Undoes both halves of the freeze. StopPointer leaves movingRight alone, so the pointer heads for
// the same end as before and takes a full moveDuration for the rest of the way.
void PointerValueTracker::MovePointerAgain() {
    movePointer = true;
    if (pointer)
        if (auto* movement = pointer->gameObject().getComponent<PointerMovement>()) movement->MovePointer();
}
