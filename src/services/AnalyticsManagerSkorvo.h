#pragma once
// The game's analytics vocabulary. Only the progression members level loading calls so far live here;
// the events reach the analytics service once it is wired in.
#include "data/GenericSingletonClass.h"

enum class LevelStates : int { started = 0, ended, win, lost, restarted, draw };

class AnalyticsManagerSkorvo : public GenericSingletonClass<AnalyticsManagerSkorvo> {
  public:
    // episodeno: 1 levels, 2 missions, 3 reward kicks.
    void LevelsAnalytics(int episodeno, int levelno, LevelStates lvlstate);
    // multiplayerModeNo: 1 free-kick shoot-out, 2 penalty shoot-out, 3 quick-shoot race.
    void MultiplayerAnalytics(int multiplayerModeNo, int Countno, LevelStates lvlstate);
};
