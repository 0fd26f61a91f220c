/*
 * Runs a pop-up in which a pointer hops over the slots and a football is then given. Enabling it
 * resets the slots, texts and buttons and starts a delayed show of the continue button;
 * MovePointerCoroutine starts the draw. The slot where the pointer stops decides only where the
 * ball's picture appears, while the ball itself is found by walking the ids in order. The draw
 * disables getReward, and onEnable enables it again.
 */
#include "levelend/BallGiveAway.h"

#include <string>

#include "data/GenericVariables.h"
#include "levelend/RewardSteps.h"
#include "menus/CustomizationScript.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdController.h"

using platform::Log;
using rewardsteps::setShown;

namespace {

constexpr int kFirstChestBall = 38;
constexpr int kLastChestBall = 52;

platform::ui::Image* slotImage(const platform::Ref<platform::GameObject>& slot) {
    return slot ? slot->getComponent<platform::ui::Image>() : nullptr;
}

void setContinueInteractable(const platform::Ref<platform::GameObject>& button, bool on) {
    if (button)
        if (auto* b = button->getComponent<platform::ui::Button>()) b->setInteractable(on);
}

}  // namespace

void BallGiveAway::onEnable() {
    setShown(NothanksText, true);
    setShown(continueText, false);
    if (getReward) getReward->setInteractable(true);
    ChangeTransparency(GetFotballText, 1.0f);
    startRoutine(ShowContinueButton());
    // Puts the empty picture back over a ball shown by an earlier draw.
    for (auto& slot : BallsArray)
        if (platform::ui::Image* image = slotImage(slot); image && emptyBall)
            image->setSprite(emptyBall->sprite());
    if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    Log::debug("BallGiveAway");
}

void BallGiveAway::onDisable() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
}

// Only makes the button visible; MoveBallPointer decides whether it reacts. A draw takes 8 * 0.3 +
// 0.45 = 2.85 seconds, so one started at once is still running when the button appears after 2.5.
platform::Routine BallGiveAway::ShowContinueButton() {
    co_await platform::WaitForSeconds{kContinueDelay};
    setShown(continueButton, true);
}

// Only alpha changes, the text keeps its hue; the last colour set is also kept in transparency.
void BallGiveAway::ChangeTransparency(const TextRef& text, float value) {
    if (!text) return;
    platform::Color c = text->color();
    c.a = value;
    text->setColor(c);
    transparency = c;
}

void BallGiveAway::MovePointerCoroutine() {
    startRoutine(MoveBallPointer());
}

void BallGiveAway::ContinueButtonClicked() {
    gameObject().setActive(false);
}

platform::Routine BallGiveAway::MoveBallPointer() {
    if (getReward) getReward->setInteractable(false);
    setShown(NothanksText, false);
    setShown(continueText, true);
    // Continue hides this object, so it is locked until the ball has been saved.
    setContinueInteractable(continueButton, false);
    ChangeTransparency(continueText, 0.5f);
    ChangeTransparency(GetFotballText, 0.5f);
    Log::debug("Start pointer");
    setShown(Pointer, true);
    for (int hop = 0; hop < kHops; ++hop) {
        int slot = platform::Random::Range(0, static_cast<int>(BallsArray.size()));
        // Redraws until the slot differs from the previous one, so each hop visibly moves; this
        // needs at least two slots. lastPosPointer carries over between draws and starts at 0, so
        // the very first hop never lands on slot 0.
        while (slot == lastPosPointer) {
            Log::debug("While loop");
            slot = platform::Random::Range(0, static_cast<int>(BallsArray.size()));
        }
        currentPosPointer = slot;
        if (Pointer && BallsArray[static_cast<std::size_t>(slot)])
            Pointer->transform().setPosition(
                BallsArray[static_cast<std::size_t>(slot)]->transform().position());
        lastPosPointer = slot;
        co_await platform::WaitForSeconds{kHopSeconds};
    }
    co_await platform::WaitForSeconds{kLastWait};
    // The lowest id with status 0 wins: if 38 and 39 have another status and 40 has 0, ball 40 is
    // given and the loop ends. If none has status 0, nothing is given.
    for (int ball = kFirstChestBall; ball <= kLastChestBall; ++ball) {
        const int status = GenericVariables::checkUnlockedFootballWithStatus(ball);
        Log::debug("Giving a new ball " + std::to_string(ball));
        Log::debug("Status:" + std::to_string(status));
        if (status != 0) continue;
        CustomizationScript* looks = CustomizationScript::instance();
        // The picture needs an image, the catalogue and an entry for this id. Without them the
        // ball is still saved below.
        if (platform::ui::Image* image = slotImage(BallsArray[static_cast<std::size_t>(currentPosPointer)]);
            image && looks && ball < static_cast<int>(looks->Footballs.size())) {
            if (auto& texture = looks->Footballs[static_cast<std::size_t>(ball)].texture)
                image->setSprite(std::make_shared<platform::ui::Sprite>(texture->name()));
        }
        setShown(Pointer, false);
        GenericVariables::saveUnlockedFootballWithStatus(ball, 2);
        GenericVariables::saveFootball(ball);
        if (looks) looks->ChangeFootball(ball);
        break;
    }
    // Reached whether or not a ball was found, so the player can go on in both cases.
    setContinueInteractable(continueButton, true);
    ChangeTransparency(continueText, 1.0f);
    Log::debug("Stop Pointer");
}
