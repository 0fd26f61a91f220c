/*
 * Passes events to three services, analytics, attribution and engine analytics, through one guard,
 * so that a failed send ends in a log line and a false result instead of an exception in the game
 * code that reported it.
 */
#include "services/AnalyticsSend.h"

#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/engine_analytics.h"

namespace analyticssend {

namespace {

// Runs one send and returns true only if the service took the event. A refusal and an exception
// both give false, with different log texts.
template <class Send>
bool guarded(std::string_view service, std::string_view name, Send&& send) {
    try {
        if (send()) return true;
        platform::Log::debug("The " + std::string(service) + " service did not take the event " +
                             std::string(name));
    } catch (const std::exception& e) {
        platform::Log::debug("Sending " + std::string(name) + " to the " + std::string(service) +
                             " service failed: " + e.what());
    } catch (...) {
        platform::Log::debug("Sending " + std::string(name) + " to the " + std::string(service) +
                             " service failed");
    }
    return false;
}

}  // namespace

// The service is fetched inside the lambda, so an exception from current() is caught by the guard
// as well; the two functions below do the same.
bool event(std::string_view name, const platform::Params& params) {
    return guarded("analytics", name,
                   [&] { return platform::AnalyticsService::current().logEvent(name, params); });
}

bool attribution(std::string_view name, const platform::TextMap& values) {
    return guarded("attribution", name,
                   [&] { return platform::AttributionService::current().trackEvent(name, values); });
}

bool engineEvent(std::string_view name, const platform::TextMap& values) {
    return guarded("engine analytics", name,
                   [&] { return platform::EngineAnalytics::current().customEvent(name, values); });
}

}  // namespace analyticssend
