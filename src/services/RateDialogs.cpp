/*
 * Runs two dialogs that hold the time scale at 0 and destroy their own object on closing. In the
 * star dialog a star click stores the rating in index and enables the rate button; that button
 * starts the review routine for a high enough rating, then closes through the exit button's
 * handler. The other dialog counts a timer down and swaps its loading object for its OK object.
 */
#include "services/RateDialogs.h"

#include <charconv>
#include <string>

#include "data/GameConstants.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/time_scale.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/InappReviewManager.h"

namespace {
// "...3" or "...Stars.3": the number after the last dot, or the whole name.
int starNumber(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::string_view digits =
        dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot + 1);
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Both tests are needed: from_chars reads "3a" as 3 and stops at the letter, so only the end
    // check turns it down. An empty text, as after a trailing dot, gives an error code.
    if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
    return n;
}
}  // namespace

// Points a copy's references at its own children; without this its clicks would act on the dialog
// it was copied from. The two sprites are shared assets and stay as they are.
void NativeAndroidRateDialogListener::remapReferences(const platform::CloneMap& map) {
    map.remap(title);
    map.remap(stars);
    map.remap(finalPanel);
    map.remap(rateButton);
    map.remap(exitButton);
}

// A copy's buttons carry no listeners: each dialog wires its own.
void NativeAndroidRateDialogListener::awake() {
    for (const auto& star : stars) {
        if (!star) continue;
        if (auto* button = star->getComponent<platform::ui::Button>()) {
            platform::Ref<platform::GameObject> object(&star->gameObject());
            button->onClick.add(this, [this, object] {
                if (object) starsClicked(*object);
            });
        }
    }
    if (rateButton) rateButton->onClick.add(this, &NativeAndroidRateDialogListener::rateInStoreClicked);
    if (exitButton) exitButton->onClick.add(this, &NativeAndroidRateDialogListener::laterBtnClicked);
}

void NativeAndroidRateDialogListener::start() {
    platform::TimeScale::set(0.0f);
    // Disabled until a star with a valid number is clicked, so the initial index of 1 is never
    // taken for a choice.
    if (rateButton) rateButton->setInteractable(false);
    if (title) title->setText("Enjoying " + GameConstants::ReturnProductName());
}

void NativeAndroidRateDialogListener::starsClicked(platform::GameObject& star) {
    const int number = starNumber(star.name());
    if (number < 1) {
        platform::Log::warning("NativeAndroidRateDialogListener: the star " + star.name() + " has no number");
        return;
    }
    index = number;
    // Position i in the list stands for rating i + 1, so the list must run in rating order: index
    // 3 lights positions 0 to 2.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->setSprite(static_cast<int>(i) + 1 <= index ? activeStar : passiveStar);
    if (rateButton) rateButton->setInteractable(true);
    if (index >= kStoreRating && finalPanel) finalPanel->setActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    if (index >= kStoreRating) {
        AdConstants::IsAdWasShowing() = true;
        if (AdController* ads = AdController::instance())
            if (InappReviewManager* review = ads->iapInstance.get())
                review->startRoutine(review->requireRate());
        AdConstants::userHasRatedApp();
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
    platform::TimeScale::set(1.0f);
    platform::destroy(gameObject());
}

void IOSRateMenuSupportManager::start() {
    platform::TimeScale::set(0.0f);
    if (txt_Loading) txt_Loading->setActive(true);
    if (txt_Ok) txt_Ok->setActive(false);
}

void IOSRateMenuSupportManager::update() {
    // Set again each frame, so play stays frozen even if other code changes the scale meanwhile.
    platform::TimeScale::set(0.0f);
    // A negative timer marks the countdown as finished, so the swap below happens once.
    if (timer < 0.0f) return;
    // Scaled time stands still at scale 0, hence the unscaled delta. From 1.0 at 1.2 units a
    // second the wait is about 0.83 seconds.
    timer -= kCountdownRate * platform::Time::unscaledDeltaTime();
    if (timer < 0.0f) {
        if (txt_Loading) txt_Loading->setActive(false);
        if (txt_Ok) txt_Ok->setActive(true);
    }
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    platform::TimeScale::set(1.0f);
    platform::destroy(gameObject());
}
