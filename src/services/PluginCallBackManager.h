#pragma once
// Turns "the rewarded advert was watched to the end" into the reward the player was offered: the pending
// reward code picks one static event, to which the offering screen subscribes its grant while it is shown.
#include <string>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"

class PluginCallBackManager : public platform::Component {
  public:
    using RewardEvent = platform::Event<>;

    // The first live manager.
    static PluginCallBackManager* instance() { return sessionInstance<PluginCallBackManager>(); }

    // One event per reward code; codes 10 and 16 share one, code 32 has none.
    // Fresh with every game session.
    struct SessionState {
        RewardEvent fireRewardAdComplete_;                 // 0
        RewardEvent Score2xRewardAdComplete_;              // 1
        RewardEvent SkipLevelRewardAdComplete_;            // 2
        RewardEvent ContinueRewardAdComplete_;             // 3
        RewardEvent CostumeRewardAdComplete_;              // 4
        RewardEvent SkipLevelRewardAdCompleteInGameplay_;  // 5
        RewardEvent FireballRewardAdComplete_;             // 6
        RewardEvent CustomizationUnlockRewardAdComplete_;  // 7
        RewardEvent ChestBoxKeys3xRewardAdComplete_;       // 8
        RewardEvent RewardKickRewardAdComplete_;           // 9
        RewardEvent RewardNotEnoughCoins_;                 // 10 and 16
        RewardEvent FortuneWheelRewardAdComplete_;         // 11
        RewardEvent CoinsRewardAdComplete_;                // 12
        RewardEvent DiamondsRewardAdComplete_;             // 13
        RewardEvent CoinsRewardAdComplete2_;               // 14
        RewardEvent DiamondsRewardAdComplete2_;            // 15
        RewardEvent RewardNotEnoughDiamonds_;              // 17
        RewardEvent InGameFootballRewardAdComplete_;       // 18
        RewardEvent KitRewardAdComplete_;                  // 19
        RewardEvent worldCupUnlockRewordComplete_;         // 20
        RewardEvent WorldCupRematchRewordComplete_;        // 21
        RewardEvent multiplayerUnlockRewordComplete_;      // 22
        RewardEvent OfflineEarningClaim2x_;                // 23
        RewardEvent CoinRewardClaim2x_;                    // 24
        RewardEvent NewUserReward_;                        // 25
        RewardEvent MultiplierReward_;                     // 26
        RewardEvent ChampionsLeagueUnlockRewordComplete_;  // 27
        RewardEvent WomensLeagueUnlockRewordComplete_;     // 28
        RewardEvent FlyingFreeReward_;                     // 29
        RewardEvent InGameGift_;                           // 30
        RewardEvent freeCoinsReward_;                      // 31
        platform::Event<int> RewardDispatched;             // the code whose reward was handed out
    };
    static RewardEvent& fireRewardAdComplete_() { return sessionPart<SessionState>().fireRewardAdComplete_; }
    static RewardEvent& Score2xRewardAdComplete_() {
        return sessionPart<SessionState>().Score2xRewardAdComplete_;
    }
    static RewardEvent& SkipLevelRewardAdComplete_() {
        return sessionPart<SessionState>().SkipLevelRewardAdComplete_;
    }
    static RewardEvent& ContinueRewardAdComplete_() {
        return sessionPart<SessionState>().ContinueRewardAdComplete_;
    }
    static RewardEvent& CostumeRewardAdComplete_() {
        return sessionPart<SessionState>().CostumeRewardAdComplete_;
    }
    static RewardEvent& SkipLevelRewardAdCompleteInGameplay_() {
        return sessionPart<SessionState>().SkipLevelRewardAdCompleteInGameplay_;
    }
    static RewardEvent& FireballRewardAdComplete_() {
        return sessionPart<SessionState>().FireballRewardAdComplete_;
    }
    static RewardEvent& CustomizationUnlockRewardAdComplete_() {
        return sessionPart<SessionState>().CustomizationUnlockRewardAdComplete_;
    }
    static RewardEvent& ChestBoxKeys3xRewardAdComplete_() {
        return sessionPart<SessionState>().ChestBoxKeys3xRewardAdComplete_;
    }
    static RewardEvent& RewardKickRewardAdComplete_() {
        return sessionPart<SessionState>().RewardKickRewardAdComplete_;
    }
    static RewardEvent& RewardNotEnoughCoins_() { return sessionPart<SessionState>().RewardNotEnoughCoins_; }
    static RewardEvent& FortuneWheelRewardAdComplete_() {
        return sessionPart<SessionState>().FortuneWheelRewardAdComplete_;
    }
    static RewardEvent& CoinsRewardAdComplete_() {
        return sessionPart<SessionState>().CoinsRewardAdComplete_;
    }
    static RewardEvent& DiamondsRewardAdComplete_() {
        return sessionPart<SessionState>().DiamondsRewardAdComplete_;
    }
    static RewardEvent& CoinsRewardAdComplete2_() {
        return sessionPart<SessionState>().CoinsRewardAdComplete2_;
    }
    static RewardEvent& DiamondsRewardAdComplete2_() {
        return sessionPart<SessionState>().DiamondsRewardAdComplete2_;
    }
    static RewardEvent& RewardNotEnoughDiamonds_() {
        return sessionPart<SessionState>().RewardNotEnoughDiamonds_;
    }
    static RewardEvent& InGameFootballRewardAdComplete_() {
        return sessionPart<SessionState>().InGameFootballRewardAdComplete_;
    }
    static RewardEvent& KitRewardAdComplete_() { return sessionPart<SessionState>().KitRewardAdComplete_; }
    static RewardEvent& worldCupUnlockRewordComplete_() {
        return sessionPart<SessionState>().worldCupUnlockRewordComplete_;
    }
    static RewardEvent& WorldCupRematchRewordComplete_() {
        return sessionPart<SessionState>().WorldCupRematchRewordComplete_;
    }
    static RewardEvent& multiplayerUnlockRewordComplete_() {
        return sessionPart<SessionState>().multiplayerUnlockRewordComplete_;
    }
    static RewardEvent& OfflineEarningClaim2x_() {
        return sessionPart<SessionState>().OfflineEarningClaim2x_;
    }
    static RewardEvent& CoinRewardClaim2x_() { return sessionPart<SessionState>().CoinRewardClaim2x_; }
    static RewardEvent& NewUserReward_() { return sessionPart<SessionState>().NewUserReward_; }
    static RewardEvent& MultiplierReward_() { return sessionPart<SessionState>().MultiplierReward_; }
    static RewardEvent& ChampionsLeagueUnlockRewordComplete_() {
        return sessionPart<SessionState>().ChampionsLeagueUnlockRewordComplete_;
    }
    static RewardEvent& WomensLeagueUnlockRewordComplete_() {
        return sessionPart<SessionState>().WomensLeagueUnlockRewordComplete_;
    }
    static RewardEvent& FlyingFreeReward_() { return sessionPart<SessionState>().FlyingFreeReward_; }
    static RewardEvent& InGameGift_() { return sessionPart<SessionState>().InGameGift_; }
    static RewardEvent& freeCoinsReward_() { return sessionPart<SessionState>().freeCoinsReward_; }

    // Raised by GaveReward when it hands the reward of a code to its event or to the gift panel.
    static platform::Event<int>& RewardDispatched() { return sessionPart<SessionState>().RewardDispatched; }

    // The gift box on the pitch is the free one.
    bool IsFreeGift = false;

    void awake() override;
    // While enabled, the published manager answers the advert controller's notifications.
    void onEnable() override;
    void onDisable() override;

    // The advert of the pending reward code was watched to the end. Never changes the code; each of the
    // event's handlers runs in its own guard.
    void GaveReward();
    // No rewarded advert could be shown: the hub's no-advert dialog opens.
    void NoRewardedVideo();
    // Opens the rate dialog from its template.
    void promptReviewDialog();
    // Loads, in the background, the scene after the active one.
    void LoadScene();

    // The event of a reward code; null for a code without one.
    static RewardEvent* EventFor(int code);

    // Purchase analytics for controls bound in the scenes; a failed send is only logged.
    void Inapp_Clicked_Analytics(const std::string& amount);
    void InappSuccess();
    void InappPurchase();

  private:
    // Only the published manager answers; a second enabled one stays silent.
    void answerGaveReward();
    void answerNoRewardedVideo();
    void answerReviewDialog();
};
