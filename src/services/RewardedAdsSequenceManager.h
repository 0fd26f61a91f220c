#pragma once
// Applies the remote reward and advert switches. Reached through the game sequence, which asks it to
// fetch its own remote value first.

class RewardedAdsSequenceManager {
  public:
    // The published manager; the first one created wins.
    static RewardedAdsSequenceManager* instance;

    RewardedAdsSequenceManager();
    ~RewardedAdsSequenceManager();
    RewardedAdsSequenceManager(const RewardedAdsSequenceManager&) = delete;
    RewardedAdsSequenceManager& operator=(const RewardedAdsSequenceManager&) = delete;

    void fetchOnlineValues();
};
