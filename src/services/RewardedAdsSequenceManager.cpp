#include "services/RewardedAdsSequenceManager.h"

#include "platform/log.h"

RewardedAdsSequenceManager::RewardedAdsSequenceManager() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

RewardedAdsSequenceManager::~RewardedAdsSequenceManager() {
    releaseSingleton(*this);
}

void RewardedAdsSequenceManager::fetchOnlineValues() {
    // Its record and the settings it tunes arrive with the advert timer.
    platform::Log::debug("display fetch values call in reward ads sequence ");
}
