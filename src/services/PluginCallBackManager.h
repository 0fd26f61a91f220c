#pragma once
// Turns "the rewarded advert was watched to the end" into the reward the player was offered: the pending
// reward code picks one static event, to which the offering screen subscribes its grant while it is shown.
#include "platform/component.h"
#include "platform/event.h"

class PluginCallBackManager : public platform::Component {
  public:
    using RewardEvent = platform::Event<>;

    // The first live manager.
    static inline PluginCallBackManager* instance = nullptr;

    // One event per reward code; codes 10 and 16 share one, code 32 has none.
    static inline RewardEvent fireRewardAdComplete_;                 // 0
    static inline RewardEvent Score2xRewardAdComplete_;              // 1
    static inline RewardEvent SkipLevelRewardAdComplete_;            // 2
    static inline RewardEvent ContinueRewardAdComplete_;             // 3
    static inline RewardEvent CostumeRewardAdComplete_;              // 4
    static inline RewardEvent SkipLevelRewardAdCompleteInGameplay_;  // 5
    static inline RewardEvent FireballRewardAdComplete_;             // 6
    static inline RewardEvent CustomizationUnlockRewardAdComplete_;  // 7
    static inline RewardEvent ChestBoxKeys3xRewardAdComplete_;       // 8
    static inline RewardEvent RewardKickRewardAdComplete_;           // 9
    static inline RewardEvent RewardNotEnoughCoins_;                 // 10 and 16
    static inline RewardEvent FortuneWheelRewardAdComplete_;         // 11
    static inline RewardEvent CoinsRewardAdComplete_;                // 12
    static inline RewardEvent DiamondsRewardAdComplete_;             // 13
    static inline RewardEvent CoinsRewardAdComplete2_;               // 14
    static inline RewardEvent DiamondsRewardAdComplete2_;            // 15
    static inline RewardEvent RewardNotEnoughDiamonds_;              // 17
    static inline RewardEvent InGameFootballRewardAdComplete_;       // 18
    static inline RewardEvent KitRewardAdComplete_;                  // 19
    static inline RewardEvent worldCupUnlockRewordComplete_;         // 20
    static inline RewardEvent WorldCupRematchRewordComplete_;        // 21
    static inline RewardEvent multiplayerUnlockRewordComplete_;      // 22
    static inline RewardEvent OfflineEarningClaim2x_;                // 23
    static inline RewardEvent CoinRewardClaim2x_;                    // 24
    static inline RewardEvent NewUserReward_;                        // 25
    static inline RewardEvent MultiplierReward_;                     // 26
    static inline RewardEvent ChampionsLeagueUnlockRewordComplete_;  // 27
    static inline RewardEvent WomensLeagueUnlockRewordComplete_;     // 28
    static inline RewardEvent FlyingFreeReward_;                     // 29
    static inline RewardEvent InGameGift_;                           // 30
    static inline RewardEvent freeCoinsReward_;                      // 31

    // The gift box on the pitch is the free one.
    bool IsFreeGift = false;

    void awake() override;
    void onDestroy() override;

    // The advert of the pending reward code was watched to the end. Never changes the code.
    void GaveReward();

    // The event of a reward code; null for a code without one.
    static RewardEvent* EventFor(int code);
};
