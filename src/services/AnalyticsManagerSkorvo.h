#pragma once
// The game's analytics vocabulary: each operation turns one game moment into one analytics event with a
// fixed name and at most one parameter. Most are sent once per user, remembered by a stored flag; some
// wait for the analytics hub's switch. The names, parameters and flag keys reach the analytics service
// and the stored settings exactly as written here.
#include <string>

#include "data/GenericSingletonClass.h"

enum class Event_State : int { Menu_Events = 0, Gameplay_Events, InApp_Events, PlayerEvent };

enum class LevelStates : int { started = 0, ended, win, lost, restarted, draw };

enum class PointerValue : int { shown = 0, claimed, freerewardgiven, closed, clicked };

enum class GiftBox : int {
    UnlockGiftBox_InGameplay_Free_Hit = 0,
    UnlockGiftBox_InGameplay_RW_Hit = 1,
    UnlockGiftBox_InGameplay_RW_Show = 2,
    UnlockGiftBox_InGameplay_RW_Claim = 3,
};

enum class NewUserBonusState : int { shown = 0, adrewardgiven, freerewardgiven, closed };

enum class Customization_Type : int { kit = 0, skin, ball, celebration, femaleSkin, headProps };

enum class Unlock_Type : int { By_Coins = 0, By_Ads };

enum class RewardedAdState : int { none = 0, Clicked, Viewed, Completed, FailedToShow, Skipped };

enum class Event_triggers : int {
    MainMenu_Career = 0,
    MainMenu_PenaltyButton_NonTutroial,
    MainMenu_ShootRacing_NonTutroial,
    MainMenu_FreekickButton_NonTutroial,
    MainMenu_PenaltyButton_Tutorial,
    MainMenu_FreekickButton_Tutorial,
    MainMenu_ShootRacing_Tutroial,
    MainMenu_FreekickButton,
    LevelPopUp_Play,
    Cutscene_Skip1,
    Cutscene_Skip2,
    Tutorial_Gameplay_Completed,
    Tutorial_Menu_Completed,
    Customization_GameplayButton_Clicked,
    MultplayerPenalty_GameplayButton_Clicked,
    SkipLevel_GameplayButton_Clicked,
    FireballExtra_GameplayButton_Clicked,
    Subscription_Bought,
    Subscription_FreeTrail_Started,
    Subscription_Expired,
    Subscription_Cancelled,
    FemaleCharacter_Selected,
    MaleCharacter_Selected,
    FlyingFreeReward_GameplayButton_Clicked,
    UnlockGiftBox_InGameplay_Panel_Shown,
    UnlockGiftBox_InGameplay_Panel_Selected,
    UnlockGiftBox_InGameplay_Panel_Later,
};

// Member names as they are sent; empty for a value outside the enumeration.
std::string nameOf(Event_State v);
std::string nameOf(LevelStates v);
std::string nameOf(PointerValue v);
std::string nameOf(GiftBox v);
std::string nameOf(NewUserBonusState v);
std::string nameOf(Customization_Type v);
std::string nameOf(Unlock_Type v);
std::string nameOf(Event_triggers v);

class AnalyticsManagerSkorvo : public GenericSingletonClass<AnalyticsManagerSkorvo> {
  public:
    enum class _ComebackRewardMenu : int { shown = 0, claimed, claimed2x, closed };
    enum class _rewardUnlockMenu_LevelEnd : int { shown = 0, closed, claimedbyRewardAd };

    bool TimeSpentAnalytics = true;                           // not read
    RewardedAdState rewardedAdState = RewardedAdState::none;  // not read

    // Once per user, by stored flag.
    void Event_Transitions(Event_triggers trigger, Event_State state);
    void ButtonPressedAnalytics(const std::string& buttonName, int count);
    void Customization_Analytics(Customization_Type type, int Item_Number, Unlock_Type unlockType);
    // Practice events, by practice count; a draw sends nothing.
    void KnockDownModeAnalystics(int count, LevelStates lvlstate);
    void FutsalModeAnalystics(int count, LevelStates lvlstate);
    void Specific_Level_Completed_Analytics(int levelno);

    // Sent every time.
    void AnalyticsCall_Level2Complete();
    void PointerValueRewardMenu(PointerValue state);
    void NewUserBonus(NewUserBonusState state);
    void ComebackRewardMenu(_ComebackRewardMenu state);
    void RewardUnlockMenu_LevelEnd(_rewardUnlockMenu_LevelEnd state);
    // A gift box on the pitch was hit, shown or claimed.
    void GiftBoxReward(GiftBox state);
    void Reward2xClaimed(const std::string& menuName);
    void PlayerCharacter(const std::string& menuName);
    void Admob_OnPaid();
    void AnalyticsCall_LeaguesMode(const std::string& text);
    void AnalyticsCall_LeaguesModeUnlockViaRewardAd(const std::string& text);
    void AnalyticsCall_LeaguesMode_GroupStagePassed(const std::string& text);
    void AnalyticsCall_LeaguesMode_QuarterFinalPassed(const std::string& text);
    void AnalyticsCall_LeaguesMode_SemiFinalPassed(const std::string& text);
    void AnalyticsCall_LeaguesMode_FinalPassed(const std::string& text);
    // The bottom tabs report their press count, then count the press.
    void BottomHomeButton();
    void BottomShopButton();
    void BottomCustomizeButton();

    // Counters: each raises its stored statistic, then reports the new count.
    void RewardedClickedAnalytics();
    void RewardedViewedAnalytics();
    void RewardedCompletedAnalytics();
    void RewardedFailedToShowAnalytics();
    void RewardedSkippedAnalytics();
    void RewardClaim2x();
    void RewardShop();
    void RewardShop(int, int, int) { RewardShop(); }
    void RewardFortuneWheel();
    void RewardSkipLevel();
    void RewardChestBox();
    void RewardRewardKick();
    void RewardFireball();
    void RewardLevelEnd();
    void RewardExtraCoins();
    void RewardClaimed1();
    void RewardClaimed2();
    void RewardClaimed3();
    void RewardClaimed4();
    void RewardClaimed5();

    // episodeno: 1 levels, 2 missions, 3 reward kicks.
    void LevelsAnalytics(int episodeno, int levelno, LevelStates lvlstate);
    // multiplayerModeNo: 1 free-kick shoot-out, 2 penalty shoot-out, 3 quick-shoot race.
    void MultiplayerAnalytics(int multiplayerModeNo, int Countno, LevelStates lvlstate);

    // Moments no event is sent for.
    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    void HouseAdsNameEvent(const std::string&) {}
    void HouseAds_SpecificGameEvent_Click(const std::string&, const std::string&) {}
    void otherads(const std::string&) {}
    void adsServed(const std::string&) {}
    void currentVersion() {}
    void GameStartStatus() {}
    void InternetConnection(bool) {}
    void characterUnlock(int) {}
    void characterDeath(int, int) {}
    void EventStatus(const std::string&, const std::string&) {}
    void userTimeSpent() {}
    void rewarded_watch(const std::string&, const std::string&, int) {}
    void LevelStatus(const std::string&, int) {}
    void rateus() {}
    void moregames() {}
    void AdsLoadStatus(const std::string&) {}
    void InHouseLoadStatus(const std::string&) {}
    void languageSelect(const std::string&) {}
    void InAppPurchaseAnalytics(const std::string&, const std::string&) {}
    void AutoFire(const std::string&, const std::string&) {}
    void MatchesWon() {}
    void MatchesLoss() {}
    void NeverAskAgainForRemoveAds() {}
    void crossPromotionAnalysis(const std::string&) {}
};
