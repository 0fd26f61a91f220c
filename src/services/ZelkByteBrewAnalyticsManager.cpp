/*
 * Reads remote configuration from the game-analytics service, sends it the revenue of paid
 * adverts, and handles the start-up results of a second analytics component. On awake the first
 * component subscribes to the session's fetched event, initialises the service and checks back
 * until it is ready. It then loads the remote values and forwards the service's updates as that
 * event, which in turn refreshes the advert delay. The typed getters share one lookup and one
 * rule: text that is absent or malformed gives the caller's default.
 */
#include "services/ZelkByteBrewAnalyticsManager.h"

#include <charconv>
#include <optional>

#include "data/SessionSingletons.h"
#include "platform/log.h"
#include "platform/services/game_analytics.h"
#include "services/AdConstants.h"

using platform::GameAnalyticsService;
using platform::Log;

namespace {
// Wraps the event in a type of its own, because sessionPart picks its object by type.
struct RemoteFetched {
    platform::Event<> complete;
};

GameAnalyticsService& service() {
    return GameAnalyticsService::current();
}

// The service's text for the key, or nullopt (before it is ready, or without a value) after a note.
std::optional<std::string> remoteText(std::string_view key, const std::string& fallback) {
    if (!service().isInitialised()) {
        Log::debug("ByteBrew: remote values not ready, " + std::string(key) + " reads its default");
        return std::nullopt;
    }
    auto value = service().remoteValue(key);
    if (!value)
        Log::debug("ByteBrew: remote key not found: " + std::string(key) + " (default " + fallback + ")");
    return value;
}

// The whole text must be the number: "45" gives 45, while "45s", " 45", an empty text or a value
// out of range for T gives the fallback. from_chars ignores the locale, so the decimal sign is a
// point on any device.
template <class T>
T parsed(const std::optional<std::string>& text, T fallback) {
    if (!text) return fallback;
    T out{};
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, out);
    return ec == std::errc() && ptr == end ? out : fallback;
}
}  // namespace

ZelkByteBrewAnalyticsManager* ZelkByteBrewAnalyticsManager::instance() {
    return sessionInstance<ZelkByteBrewAnalyticsManager>();
}

platform::Event<>& ZelkByteBrewAnalyticsManager::remoteConfigByteBrewFetchedComplete() {
    return sessionPart<RemoteFetched>().complete;
}

void ZelkByteBrewAnalyticsManager::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    // Subscribing comes before the service is started, so the delay handler is in place for the
    // first fetched event. The flag remembers what was done here, since the public setting may
    // change before onDestroy.
    if (shouldUpdateTimeDelay) {
        remoteConfigByteBrewFetchedComplete().add(this, &ZelkByteBrewAnalyticsManager::updatePluginTimeDelay);
        subscribedToUpdate_ = true;
    }
    service().initialise();
    setupRemoteConfig();
}

void ZelkByteBrewAnalyticsManager::onDestroy() {
    // Each handler is removed only if it was added; the service one is missing when the component
    // goes before the service was ready.
    if (subscribedToUpdate_)
        remoteConfigByteBrewFetchedComplete().remove(this,
                                                     &ZelkByteBrewAnalyticsManager::updatePluginTimeDelay);
    if (subscribedToService_) service().remoteValuesUpdated.remove(this);
}

void ZelkByteBrewAnalyticsManager::setupRemoteConfig() {
    if (!service().isInitialised()) {
        // Not ready yet: retrySetup calls back here after 5 s and the check repeats, at 0, 5, 10 s
        // and so on, until the service is initialised.
        startRoutine(retrySetup());
        return;
    }
    service().loadRemoteValues();
    // The method is public and can run again; the flag keeps a second handler from raising the
    // fetched event twice for one update.
    if (!subscribedToService_) {
        service().remoteValuesUpdated.add(this, [] { remoteConfigByteBrewFetchedComplete().raise(); });
        subscribedToService_ = true;
    }
}

platform::Routine ZelkByteBrewAnalyticsManager::retrySetup() {
    co_await platform::WaitForSeconds{5.0f};
    setupRemoteConfig();
}

int ZelkByteBrewAnalyticsManager::getRemoteConfigValue(std::string_view key, int fallback) const {
    return parsed(remoteText(key, std::to_string(fallback)), fallback);
}

bool ZelkByteBrewAnalyticsManager::getRemoteConfigValue(std::string_view key, bool fallback) const {
    // The words "True" and "False" serve only the log note; without a text the bool fallback
    // itself is returned.
    const auto text = remoteText(key, fallback ? "True" : "False");
    if (!text) return fallback;
    // Case is folded for ASCII letters only, so "TRUE" and "True" both match, while "1" or "yes"
    // gives the fallback.
    std::string lower;
    for (char c : *text)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return fallback;
}

float ZelkByteBrewAnalyticsManager::getRemoteConfigValue(std::string_view key, float fallback) const {
    return parsed(remoteText(key, std::to_string(fallback)), fallback);
}

std::string ZelkByteBrewAnalyticsManager::getRemoteConfigValue(std::string_view key,
                                                               const std::string& fallback) const {
    // An empty text that the service does hold is returned as it is; the fallback stands in only
    // for nullopt.
    return remoteText(key, fallback).value_or(fallback);
}

void ZelkByteBrewAnalyticsManager::RewardPaidAdImpression(std::string_view provider,
                                                          std::string_view adapterName, double revenue) {
    platform::GameAdEvent event;
    event.kind = platform::GameAdKind::Reward;
    event.provider = provider;
    event.adapter = adapterName;
    event.revenue = revenue;
    service().adEvent(event);
}

void ZelkByteBrewAnalyticsManager::InterstitialPaidAdImpression(std::string_view provider,
                                                                std::string_view adapterName,
                                                                double revenue) {
    platform::GameAdEvent event;
    event.kind = platform::GameAdKind::Interstitial;
    event.provider = provider;
    event.adapter = adapterName;
    event.revenue = revenue;
    service().adEvent(event);
}

void ZelkByteBrewAnalyticsManager::updatePluginTimeDelay() {
    // Checked again because the method is public and can be called without the subscription made
    // in awake.
    if (!shouldUpdateTimeDelay || timeDelayKey.empty()) return;
    // The int default selects the integer getter. A missing or malformed value sets the delay to
    // 10 rather than leaving the earlier one.
    AdConstants::adDelay() = getRemoteConfigValue(timeDelayKey, 10);
}

ZelkSolarEngineAnalyticsManager* ZelkSolarEngineAnalyticsManager::instance() {
    return sessionInstance<ZelkSolarEngineAnalyticsManager>();
}

void ZelkSolarEngineAnalyticsManager::awake() {
    isSdkInitialized = false;
    registerSingleton(*this, SingletonRule::LatestWins);
    InitSolarEngine();
}

void ZelkSolarEngineAnalyticsManager::InitSolarEngine() {
    if (!isSdkInitialized) Log::debug("SolarEngine: start-up requested");
}

void ZelkSolarEngineAnalyticsManager::onInitCallback(int code) {
    const char* reason = nullptr;
    switch (code) {
        case 0:
            isSdkInitialized = true;
            Log::debug("SolarEngine: initialised");
            return;
        case 101:
            reason = "pre-initialisation not called";
            break;
        case 102:
            reason = "illegal app key";
            break;
        case 103:
            reason = "null context";
            break;
        case 104:
            reason = "missing distinct id";
            break;
        // Other codes are ignored without a log line or a retry. Returning here also keeps a null
        // reason from reaching the string built below.
        default:
            return;
    }
    Log::error(std::string("SolarEngine: start-up failed: ") + reason);
    startRoutine(retryInit());
}

platform::Routine ZelkSolarEngineAnalyticsManager::retryInit() {
    co_await platform::WaitForSeconds{10.0f};
    InitSolarEngine();
}
