#pragma once
// The game's analytics vocabulary. Only the progression members level loading calls so far live here;
// the events reach the analytics service once it is wired in.
#include "data/GenericSingletonClass.h"

enum class LevelStates : int { started = 0, ended, win, lost, restarted, draw };

enum class GiftBox : int {
    UnlockGiftBox_InGameplay_Free_Hit = 0,
    UnlockGiftBox_InGameplay_RW_Hit = 1,
    UnlockGiftBox_InGameplay_RW_Show = 2,
    UnlockGiftBox_InGameplay_RW_Claim = 3,
};

// Screen transitions reported once per installation. Only the triggers the game sends so far are named.
enum class Event_triggers : int {
    Cutscene_Skip1 = 9,
    Cutscene_Skip2 = 10,
    Customization_GameplayButton_Clicked = 13,
    MultplayerPenalty_GameplayButton_Clicked = 14,
    SkipLevel_GameplayButton_Clicked = 15,
    FireballExtra_GameplayButton_Clicked = 16,
    FlyingFreeReward_GameplayButton_Clicked = 23,
    UnlockGiftBox_InGameplay_Panel_Shown = 24,
    UnlockGiftBox_InGameplay_Panel_Selected = 25,
    UnlockGiftBox_InGameplay_Panel_Later = 26,
};
enum class Event_State : int { Menu_Events = 0, Gameplay_Events = 1 };

class AnalyticsManagerSkorvo : public GenericSingletonClass<AnalyticsManagerSkorvo> {
  public:
    // episodeno: 1 levels, 2 missions, 3 reward kicks.
    void LevelsAnalytics(int episodeno, int levelno, LevelStates lvlstate);
    // multiplayerModeNo: 1 free-kick shoot-out, 2 penalty shoot-out, 3 quick-shoot race.
    void MultiplayerAnalytics(int multiplayerModeNo, int Countno, LevelStates lvlstate);
    // A gift box on the pitch was hit, shown or claimed.
    void GiftBoxReward(GiftBox state);
    // Practice events, by practice count.
    void KnockDownModeAnalystics(int count, LevelStates lvlstate);
    // "Event_transitions" with one parameter named after the state, valued with the trigger's name; sent
    // once per trigger in the life of the installation (stored "firebase_" + the trigger's name).
    void Event_Transitions(Event_triggers trigger, Event_State state);
};
