// The consent each outside service is told, as the runner prints it.
#include "game_events.h"
#include "platform/services/recording_analytics.h"
#include "platform/services/simulated_ad_mediation.h"

namespace app {

namespace {
// The cast yields null when another kind of mediation is current, so callers test the pointer and
// then skip the event.
platform::SimulatedAdMediation* simulatedMediation() {
    return dynamic_cast<platform::SimulatedAdMediation*>(&platform::AdMediation::current());
}
platform::RecordingAnalytics* recordingAnalytics() {
    return dynamic_cast<platform::RecordingAnalytics*>(&platform::AnalyticsService::current());
}
}  // namespace

// Both handlers are keyed by this object and capture it, so removeConsentEvents must run before it
// goes away.
void GameEvents::addConsentEvents() {
    if (auto* mediation = simulatedMediation())
        mediation->consentTold.add(this, [this](bool given) {
            out_.emit("consent", {{"service", "mediation"}, {"given", given}});
        });
    if (auto* analytics = recordingAnalytics())
        analytics->consentTold.add(this, [this](const platform::AnalyticsConsent& c) {
            // Of the analytics consent, only analyticsStorage is reported.
            out_.emit("consent", {{"service", "analytics"}, {"given", c.analyticsStorage}});
        });
}

// Looks the services up again, so it reaches the handlers only while the same services are
// current.
void GameEvents::removeConsentEvents() {
    if (auto* mediation = simulatedMediation()) mediation->consentTold.remove(this);
    if (auto* analytics = recordingAnalytics()) analytics->consentTold.remove(this);
}

}  // namespace app
