/*
 * Attaches the analytics components to the persistent services object in one call and sets the
 * bindings they start with. The hub is added first and its start-up event is tied to its own first
 * fetch, so the fetch follows the hub being ready.
 */
#include "services/AnalyticsServices.h"

#include "platform/gameobject.h"
#include "services/AnalyticsCallingManager.h"
#include "services/ByteBrewAnalyticsManager.h"
#include "services/ZelkAdRevenueAggregator.h"
#include "services/ZelkAnalysisManager.h"
#include "services/ZelkByteBrewAnalyticsManager.h"
#include "services/ZelkSessionAnalyticsManager.h"

namespace analyticsservices {

void addTo(platform::GameObject& services) {
    auto& hub = services.addComponent<ZelkAnalysisManager>();
    // The hub is both owner and target here: raising OnFirebaseInitialized calls its own
    // FetchAfterStartUp.
    hub.OnFirebaseInitialized.add(&hub, &ZelkAnalysisManager::FetchAfterStartUp);
    auto& session = services.addComponent<ZelkSessionAnalyticsManager>();
    // Each flag stands for one session length, and all eight are on.
    session.for1minutes = session.for2minutes = session.for3minutes = session.for4minutes = true;
    session.for5minutes = session.for10minutes = session.for15inutes = session.for20inutes = true;
    services.addComponent<AnalyticsCallingManager>();
    services.addComponent<ZelkAdRevenueAggregator>();
    // The game-analytics service and the two placeholders.
    services.addComponent<ByteBrewAnalyticsManager>();
    services.addComponent<ZelkByteBrewAnalyticsManager>();
    services.addComponent<ZelkSolarEngineAnalyticsManager>();
    services.addComponent<ZelkFacebookAnalyticsManager>();
}

}  // namespace analyticsservices
