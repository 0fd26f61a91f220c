/*
 * Waits briefly, starts the second advert service and tells subscribers once it is ready. The
 * session's started flag is set before the routine begins, so later instances do nothing, even if
 * the start failed.
 */
#include "services/AdmobInitlizationManager.h"

#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/services/second_adverts.h"
#include "platform/time.h"
#include "services/AdConstants.h"

using platform::Log;

void AdmobInitlizationManager::start() {
    auto& session = sessionPart<SessionState>();
    if (session.started) return;
    session.started = true;
    startRoutine(startUp());
}

platform::Routine AdmobInitlizationManager::startUp() {
    // Game time stands still at a scale of 0, so a frozen launch waits 2 real seconds instead.
    if (platform::Time::timeScale() == 0.0f)
        co_await platform::WaitForSecondsRealtime{kPausedStartDelay};
    else
        co_await platform::WaitForSeconds{kStartDelay};
    startService([](bool ok) {
        if (!ok) {
            Log::debug("Second advert service failed to start");
            return;
        }
        // Set before the event is raised, so handlers already see the service as ready.
        AdConstants::isAdmobSDKInitilized() = true;
        admobSdkInitializationAddition().raise();
    });
}

void AdmobInitlizationManager::startService(std::function<void(bool ok)> done) {
    try {
        auto& service = platform::SecondAdService::current();
        service.setPauseAppWhileShowing(true);
        service.initialise(std::move(done));
    } catch (const std::exception& e) {
        Log::debug(std::string("Second advert service start-up failed: ") + e.what());
    }
}
