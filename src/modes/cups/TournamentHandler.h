#pragma once
// The penalty tournament of the Classic ladder's type-10 levels: quarter-final, semi-final and final, each
// five kicks a side against a dice opponent who answers every player kick at once. It alone scores the
// kicks of such a level and hands its end to the staging and the level controller.
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/routine.h"

class TournamentHandler : public platform::Component {
  public:
    static TournamentHandler* instance() { return sessionInstance<TournamentHandler>(); }

    static constexpr float kRoundPassedDelay = 0.5f;
    static constexpr float kNextRoundDelay = 0.1f;
    static constexpr float kDrawDelay = 1.0f;
    static constexpr float kStagingDelay = 1.2f;
    static constexpr float kEndDelay = 3.5f;
    static constexpr float kTrophyEndDelay = 13.0f;

    int maxTurn = 4;  // index of a round's last kick pair
    // The current round; the display reads these.
    bool QuarterFinal = false;
    bool SemiFinal = false;
    bool Final = false;
    int PlayerScore = 0;
    int AI_Score = 0;
    int Count_penalties = 0;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // A new attempt: every round flag and count cleared, the quarter-final set, its tree pop-up opened.
    void OnTournamentStart();
    // Exactly one subscription of the tournament's shot handler afterwards.
    void EnsureShootFinishSubscribed();
    void EnsureShootFinishUnsubscribed();
    // A drawn round is played again from its first kick 1 s later.
    void DrawHappened();
    // Moves on after a won round, or settles the final; the round-passed pop-up's Next calls it.
    void RoundEnd();

    void EventShootFinish(bool goal, Area area);
    void AiShoot();
    void NextTurn();
    void ShowTournamentLevelPassFailScreen();

    void TournamentWon();
    void TournamentFailed();
    platform::Routine delayTournamentWon(float timer);
    platform::Routine delayTournamentFailed(float timer);
    void StopDelayTournamentCoroutine();
    void Reset();

    // The staging's skip: the decided end at once, only while it is still pending.
    void SkipToEnd();
    bool EndPending() const { return decided_ != Decided::none && !endOpened_; }
    bool RoundRunning() const { return roundRunning_; }

  private:
    enum class Decided { none, won, lost };

    platform::Routine drawRoutine();
    platform::Routine roundPassedRoutine();
    platform::Routine nextRoundRoutine(int popUp);
    void nextRound(int popUp, bool& from, bool& to);
    void showOverlay();
    void zeroRound();
    const char* roundName() const;
    bool claimEnd(Decided how);

    void stopDraw();

    platform::RoutineHandle endRoutine_;
    platform::RoutineHandle drawRoutine_;
    Decided decided_ = Decided::none;
    bool endOpened_ = false;
    bool roundRunning_ = false;
};
