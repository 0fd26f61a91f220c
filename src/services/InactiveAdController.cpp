/*
 * Lowers a countdown by each frame's time and asks for an interstitial when about a second is
 * left. update first looks for reasons not to count, then for the request, then takes off the
 * frame time and refreshes the button. Every restart goes through resetTimer, which also hides the
 * button.
 */
#include "services/InactiveAdController.h"

#include <cmath>
#include <string>

#include "data/GameConstants.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/builder.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/TimerCheckForAds.h"

using platform::Log;

namespace {
// The countdown lands on whole seconds only up to float rounding.
constexpr float kTick = 1e-3f;
// A player waiting through matchmaking over a level that is being left is not idle in play.
bool matchmakingShown() {
    const MenuManager* hub = MenuManager::Instance();
    if (!hub) return false;
    const platform::GameObject* free = hub->MultiplayerVersusScreen.get();
    const platform::GameObject* race = hub->QuickShootMultiplayerVersusScreen.get();
    return (free && free->activeInHierarchy()) || (race && race->activeInHierarchy());
}
}  // namespace

// NaN and infinity also give the default, since neither could count down. For example, 0.5 becomes
// 10, while 15 stays 15.
float InactiveAdController::delayFromConstants() {
    const float delay = GameConstants::InActivityAdsDelay();
    return std::isfinite(delay) && delay > kRequestAt ? delay : kDefaultAdTime;
}

void InactiveAdController::start() {
    adtime = delayFromConstants();
    AdTimerForInactivity = adtime;
    Log::debug("Timer For inactivity : " + std::to_string(AdTimerForInactivity));
}

// Uses the delay read once in start, so a later change of the game constant does not reach a
// running controller.
void InactiveAdController::resetTimer() {
    if (platform::GameObject* button = inactiveAdButton.get()) button->setActive(false);
    AdTimerForInactivity = adtime;
}

void InactiveAdController::update() {
    if (GameConstants::isAppOpenShowing() || GameConstants::isCutScene() || GameConstants::IsRateUs() ||
        matchmakingShown()) {
        resetTimer();
        return;
    }
    if (AdTimerForInactivity <= kRequestAt + kTick) {
        Log::debug("ShowingIdleAdTimer");
        if (AdController* ads = AdController::instance())
            ads->ShowAd(AdType::INTERSTITIAL);
        else
            Log::warning("InactiveAdController: no advert controller; the idle interstitial is skipped");
        // Both timers restart even when no controller was there to ask; otherwise this branch
        // would run again on the next frame.
        TimerCheckForAds::ResetTimerforAdsDelay();
        resetTimer();
    }
    AdTimerForInactivity -= platform::Time::deltaTime();
    // Tested after the subtraction and before the button check, so a touch brings back the full
    // delay before the button is considered.
    if (platform::Input::primaryHeld()) resetTimer();
    if (AdTimerForInactivity <= kButtonFrom + kTick) {
        // The cast cuts off the fraction, so the tolerance is added first: 4.9996 left shows 5,
        // not 4.
        countdown = static_cast<int>(AdTimerForInactivity + kTick);
        if (platform::GameObject* button = inactiveAdButton.get()) button->setActive(true);
        if (platform::ui::Text* label = inactiveAdCountdown.get()) label->setText(std::to_string(countdown));
    }
}

// The button gets no click handler: pressing it counts as held input, which restarts the countdown
// in update.
InactiveAdController& addInactiveAdvert(platform::GameObject& display) {
    namespace ui = platform::ui;
    auto& idle = display.addComponent<InactiveAdController>();
    auto button = ui::makeButton(display, "InactiveAdController.inactiveAdButton",
                                 ui::at(0.5f, 0.5f, 0, 300, 300, 120), "", false);
    button.object.addComponent<ui::Panel>();
    idle.inactiveAdButton = &button.object;
    idle.inactiveAdCountdown = &button.label;
    return idle;
}
