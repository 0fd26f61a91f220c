#pragma once
// The penalty-tournament controller. Only the members the head-up display reads so far live here.
#include "data/SessionSingletons.h"
#include "platform/component.h"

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
};
