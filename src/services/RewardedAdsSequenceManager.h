#pragma once
// Applies the remote reward and advert switches of "RewardedAdsSequence". Reached through the game
// sequence, which asks it to fetch its own remote value first.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/SessionSingletons.h"

class RewardedAdsSequenceManager {
  public:
    static constexpr const char* kRemoteKey = "RewardedAdsSequence";
    static constexpr const char* kExportName = "RewardedAdsSequence.json";

    // JSON keys are the field names; a key that is absent reads as false or 0.
    struct RewardedAdsSequence {
        bool Display_Reward_on_1st2nd_Levelend = true;
        bool Display_Coin_Reward = false;
        bool Display_NewUser_Reward = true;
        bool ShowOpenAd = true;
        float showAds_Delay_Timer = 30.0f;
        int comeBackRewardTimer_Hours = 6;
        int comeBackRewardTimer_Min = 6;
        int Giftbox_InGameplay_RW_LevelGap = 1;
        float InActivityAdsDelay = 10.0f;
    };

    // The published manager; the first one created wins.
    static RewardedAdsSequenceManager* instance() { return sessionInstance<RewardedAdsSequenceManager>(); }

    RewardedAdsSequenceManager();
    ~RewardedAdsSequenceManager();
    RewardedAdsSequenceManager(const RewardedAdsSequenceManager&) = delete;
    RewardedAdsSequenceManager& operator=(const RewardedAdsSequenceManager&) = delete;

    // The record last applied; before any fetch, the local authoring values (the built-in settings).
    RewardedAdsSequence fetchRewardedAdsSequence;

    void fetchOnlineValues();
    void setDataInLocalVaraibles();
    // Authoring: writes fetchRewardedAdsSequence to Resources/RewardedAdsSequence.json under dataPath.
    bool CreateJasonOfLocalSettings(const std::filesystem::path& dataPath) const;

    // No record when the text is not a JSON object or a value is of the wrong kind or out of range (an
    // int past 32 bits, a number past the float range).
    static std::optional<RewardedAdsSequence> parse(std::string_view text);
    static std::string toJson(const RewardedAdsSequence& record);
};
