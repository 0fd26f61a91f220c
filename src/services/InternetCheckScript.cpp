/*
 * A routine started by the registered instance calls check at fixed intervals, and check either
 * freezes play or gives it back. holding_ records that the gate itself stopped time, and release
 * is called only while it is set.
 */
#include "services/InternetCheckScript.h"

#include "data/GameConstants.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time_scale.h"
#include "services/AdConstants.h"
#include "services/AdController.h"

using platform::Log;

void InternetCheckScript::awake() {
    // A later copy removes only itself: its object may carry other services.
    if (!registerSingleton(*this, SingletonRule::FirstWins)) {
        platform::destroy(static_cast<platform::Component&>(*this));
        return;
    }
    platform::dontDestroyOnLoad(gameObject());
}

void InternetCheckScript::start() {
    // A copy turned away in awake fails this test, so a second loop never starts.
    if (instance() == this) startRoutine(checkLoop());
}

// The waits must be in real time: freeze sets the time scale to zero, and a scaled wait would then
// never end.
platform::Routine InternetCheckScript::checkLoop() {
    co_await platform::WaitForSecondsRealtime{kFirstWait};
    co_await platform::WaitForSecondsRealtime{kSecondWait};
    for (;;) {
        check();
        co_await platform::WaitForSecondsRealtime{kAfterCheck};
        co_await platform::WaitForSecondsRealtime{kBetweenChecks};
    }
}

void InternetCheckScript::check() {
    if (!GameConstants::ShouldCheckInternet()) {
        // Switched off while it held play: play must not stay frozen behind a gate that no longer checks.
        if (holding_) release();
        return;
    }
    if (AdConstants::isInternetReachable() || !AdConstants::shouldDisplayAds()) {
        if (holding_) release();
        AdController* ads = AdController::instance();
        // Tried again on each passing check until the controller reports its SDK as initialized.
        if (ads && !ads->isSdkInitialized) ads->InitializeAds();
        showPanel(false);
        return;
    }
    freeze();
    Log::debug("Should Check Internet 2");
}

// Lets the player resume without waiting for the next check; it does nothing when the gate holds
// no play.
void InternetCheckScript::Retry() {
    if (holding_ && AdConstants::isInternetReachable() && AdConstants::shouldDisplayAds()) release();
}

// Runs again on every failing check, so a time scale changed meanwhile returns to zero.
void InternetCheckScript::freeze() {
    holding_ = true;
    platform::TimeScale::set(0.0f);
    showPanel(true);
}

void InternetCheckScript::release() {
    holding_ = false;
    platform::TimeScale::set(GameConstants::defaultTimeScale());
    showPanel(false);
}

void InternetCheckScript::showPanel(bool shown) {
    if (noInternetPanel && noInternetPanel->activeSelf() != shown) noInternetPanel->setActive(shown);
}
