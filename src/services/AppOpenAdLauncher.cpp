/*
 * Decides when an app-open advert is loaded or shown, and leaves the loading and showing to
 * AppOpenAdManager. awake() turns the two build settings into addType and callStyle, and start()
 * then subscribes to the one lifecycle event that callStyle names, so awake() has to run first.
 * Service readiness leads to a load; a return to the app leads to a show attempt, filtered by
 * onReturn().
 */
#include "services/AppOpenAdLauncher.h"

#include <string>

#include "platform/log.h"
#include "platform/objects.h"
#include "platform/services/lifecycle.h"
#include "platform/services/settings.h"
#include "services/AdConstants.h"
#include "services/AdmobInitlizationManager.h"
#include "services/AppOpenAdManager.h"

using platform::Log;

// The match is exact, including case: "Both" is accepted, "both" gives an empty result and awake()
// keeps the default.
std::optional<AppOpenType> parseAppOpenType(std::string_view name) {
    if (name == "MaxAppOpen") return AppOpenType::MaxAppOpen;
    if (name == "AdmobAppOpen") return AppOpenType::AdmobAppOpen;
    if (name == "Both") return AppOpenType::Both;
    if (name == "Off") return AppOpenType::Off;
    return std::nullopt;
}

std::optional<AppOpenShowCallStyle> parseAppOpenCallStyle(std::string_view name) {
    if (name == "AppState") return AppOpenShowCallStyle::AppState;
    if (name == "AppPause") return AppOpenShowCallStyle::AppPause;
    if (name == "AppFocus") return AppOpenShowCallStyle::AppFocus;
    return std::nullopt;
}

void AppOpenAdLauncher::awake() {
    GenericSingletonClass::awake();
    if (instance() != this) return;  // a copy, being destroyed
    const auto& second = platform::serviceSettings().second;
    if (auto type = parseAppOpenType(second.appOpenType))
        addType = *type;
    else
        Log::warning("AppOpenAdLauncher: unknown appOpenType '" + second.appOpenType + "'; Off is kept");
    if (auto style = parseAppOpenCallStyle(second.appOpenCallStyle))
        callStyle = *style;
    else
        Log::warning("AppOpenAdLauncher: unknown appOpenCallStyle '" + second.appOpenCallStyle +
                     "'; AppState is kept");
}

// The callbacks are keyed by this object, which is how onDestroy() finds them again. callStyle is
// read once here, so changing it later doesn't move the subscription.
void AppOpenAdLauncher::start() {
    AppOpenAdManager::Instance().showFirstOpen = showShowOpenAdOnOpen;
    AdmobInitlizationManager::admobSdkInitializationAddition().add(this, &AppOpenAdLauncher::onServiceReady);
    auto& lifecycle = platform::AppLifecycle::of();
    switch (callStyle) {
        case AppOpenShowCallStyle::AppState:
            lifecycle.foregroundChanged.add(this, [this](bool foreground) {
                Log::debug(std::string("App State changed to : ") +
                           (foreground ? "Foreground" : "Background"));
                if (foreground) onReturn();
            });
            break;
        case AppOpenShowCallStyle::AppFocus:
            lifecycle.focusChanged.add(this, [this](bool focus) {
                if (focus) onReturn();
            });
            break;
        case AppOpenShowCallStyle::AppPause:
            lifecycle.pauseChanged.add(this, [this](bool paused) {
                // This event reports true on pausing, so the return is its false value, the
                // reverse of the other two styles.
                if (!paused) onReturn();
            });
            break;
    }
}

// Removes from all three lifecycle events, whichever one start() chose, so no callback is left
// holding a destroyed launcher.
void AppOpenAdLauncher::onDestroy() {
    AdmobInitlizationManager::admobSdkInitializationAddition().remove(this);
    auto& lifecycle = platform::AppLifecycle::of();
    lifecycle.foregroundChanged.remove(this);
    lifecycle.focusChanged.remove(this);
    lifecycle.pauseChanged.remove(this);
}

void AppOpenAdLauncher::onServiceReady() {
    AppOpenAdManager::Instance().LoadAOA();
}

void AppOpenAdLauncher::onReturn() {
    // A full-screen advert of the game is why the app was left.
    if (AdConstants::resumeFromAds()) return;
    // With MaxAppOpen or Off, a return shows nothing from here; the load in onServiceReady()
    // doesn't depend on addType.
    if (addType == AppOpenType::AdmobAppOpen || addType == AppOpenType::Both)
        AppOpenAdManager::Instance().ShowAdIfAvailable();
}
