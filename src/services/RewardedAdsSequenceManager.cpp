#include "services/RewardedAdsSequenceManager.h"

#include "platform/log.h"

RewardedAdsSequenceManager* RewardedAdsSequenceManager::instance = nullptr;

RewardedAdsSequenceManager::RewardedAdsSequenceManager() {
    if (instance == nullptr) instance = this;
}

RewardedAdsSequenceManager::~RewardedAdsSequenceManager() {
    if (instance == this) instance = nullptr;
}

void RewardedAdsSequenceManager::fetchOnlineValues() {
    // Its record and the settings it tunes arrive with the advert timer.
    platform::Log::debug("display fetch values call in reward ads sequence ");
}
