#include "services/SmallAdServices.h"

#include "platform/objects.h"

void GadsmeManager::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    platform::dontDestroyOnLoad(gameObject());
}

void GadsmeManager::start() {
    startRoutine(waitAtStart());
}

platform::Routine GadsmeManager::waitAtStart() {
    co_await platform::WaitForSeconds{kStartWait};
}

void OdeeManager::awake() {
    // A copy is destroyed, yet its initialisation is scheduled all the same: it never runs.
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
    invoke("InitializeOdeeSDK", kInitialiseDelay, &OdeeManager::InitializeOdeeSDK);
}

void PubScaleAd::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
    platform::dontDestroyOnLoad(gameObject());
}
