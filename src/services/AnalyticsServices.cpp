#include "services/AnalyticsServices.h"

#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/world.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"
#include "services/ZelkAnalysisManager.h"
#include "services/ZelkSessionAnalyticsManager.h"

namespace analyticsservices {

void addTo(platform::GameObject& services) {
    auto& hub = services.addComponent<ZelkAnalysisManager>();
    hub.OnFirebaseInitialized.add(&hub, &ZelkAnalysisManager::FetchAfterStartUp);
    auto& session = services.addComponent<ZelkSessionAnalyticsManager>();
    session.for1minutes = session.for2minutes = session.for3minutes = session.for4minutes = true;
    session.for5minutes = session.for10minutes = session.for15inutes = session.for20inutes = true;
    services.addComponent<AnalyticsCallingManager>();
}

platform::GameObject& ensure(platform::World& world) {
    if (ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance()) return hub->gameObject();
    if (ZelkAnalysisManager* hub = platform::findObjectOfType<ZelkAnalysisManager>(true))
        return hub->gameObject();
    platform::GameObject& services = world.create("Services");
    world.dontDestroyOnLoad(services);
    // The hub hands its fetches to the advert controller, which rides on the same object.
    if (!AdController::instance() && !platform::findObjectOfType<AdController>(true))
        services.addComponent<AdController>();
    addTo(services);
    return services;
}

}  // namespace analyticsservices
