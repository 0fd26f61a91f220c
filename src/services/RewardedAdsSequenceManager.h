#pragma once
// Applies the remote reward and advert switches. Reached through the game sequence, which asks it to
// fetch its own remote value first.
#include "data/SessionSingletons.h"

class RewardedAdsSequenceManager {
  public:
    // The published manager; the first one created wins.
    static RewardedAdsSequenceManager* instance() { return sessionInstance<RewardedAdsSequenceManager>(); }

    RewardedAdsSequenceManager();
    ~RewardedAdsSequenceManager();
    RewardedAdsSequenceManager(const RewardedAdsSequenceManager&) = delete;
    RewardedAdsSequenceManager& operator=(const RewardedAdsSequenceManager&) = delete;

    void fetchOnlineValues();
};
