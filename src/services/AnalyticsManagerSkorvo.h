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
};
