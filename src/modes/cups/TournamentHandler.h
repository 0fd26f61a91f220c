#pragma once
// The penalty-tournament controller. Only the members the head-up display and the menu hub reach so far
// live here; the rounds themselves come with the tournament.
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/routine.h"

class TournamentHandler : public platform::Component {
  public:
    static TournamentHandler* instance() { return sessionInstance<TournamentHandler>(); }

    // The current round.
    bool QuarterFinal = false;
    bool SemiFinal = false;
    bool Final = false;
    int PlayerScore = 0;
    int AI_Score = 0;
    int Count_penalties = 0;

    void awake() override;
    void onDestroy() override;

    // Both rows cleared, the quarter-final set and captioned, its tree pop-up opened.
    void OnTournamentStart();
    // Exactly one subscription of the tournament's shot handler afterwards.
    void EnsureShootFinishSubscribed();
    void EnsureShootFinishUnsubscribed();
    // A drawn round is played again from its first kick 1 s later.
    void DrawHappened();
    // Moves on after a won round; the round-passed pop-up's Next calls it.
    void RoundEnd();

    void EventShootFinish(bool goal, Area area);

  private:
    platform::Routine drawRoutine();
};
