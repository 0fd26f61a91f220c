#pragma once
// A cup match in the gameplay scene: five kicks a side against a dice opponent who kicks a second after
// each player kick. It moves the cup on between matches through the cup's screens on the hub; all matches of
// a cup run in one scene.
#include "data/GameConstants.h"
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

class WorldCupHandlerGameplay : public platform::Component {
  public:
    static WorldCupHandlerGameplay* instance() { return sessionInstance<WorldCupHandlerGameplay>(); }

    static constexpr float kAiDelay = 1.0f;
    static constexpr float kPassedDelay = 5.0f;
    static constexpr float kGroupLostDelay = 3.5f;
    static constexpr float kDrawDelay = 1.0f;
    static constexpr float kStagingDelay = 0.1f;
    static constexpr float kTrophyDelay = 0.1f;
    static constexpr float kFailedStagingDelay = 1.2f;
    static constexpr float kFailedDelay = 2.0f;

    int maxTurn = 4;  // index of a series' last kick pair
    int Count_penalties = 0;
    int PlayerScore = 0;
    int AI_Score = 0;
    // The opponent's scoring tier: the first match after a start, then every later one.
    bool QuarterFinal = false;
    bool SemiFinal = false;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Runs on the scene's start and on every in-place mode start: a cup's start-up for "WorldCup", else no
    // shot handler, no opponent kick and no end still due.
    void startMode(GameMode mode);
    void OnTournamentStart();
    // The kick reset that starts a series: results count from here to its fifth pair.
    void BeginSeries();
    bool SeriesRunning() const { return seriesRunning_; }

    void EventShootFinish(bool goal, Area area);
    void AiShoot();
    void NextTurn();
    void ShowTournamentLevelPassFailScreen();
    void RoundEnd();
    void DrawHappened();
    void TournamentWon();
    void TournamentFailed();
    void StopDelayTournamentCoroutine();
    // The end routine another component started for this cup (the trophy timelines' hand-over), so that
    // StopDelayTournamentCoroutine stops it too.
    void recordEndRoutine(platform::Component& owner, platform::RoutineHandle handle);
    void Reset();

    platform::Routine delayTournamentLevelPassedPopUp(float wait);
    platform::Routine delayTournamentLevelFailPopUp(float wait);
    platform::Routine delayDrawHappened();
    platform::Routine delayTournamentWon(float timer);
    platform::Routine delayTournamentFailed(float timer);
    void delayGroupStagePopUpShow();
    void delayKnockOutStagePopUpShow();
    void delayKnockOutStageFailedPopUpShow();

  private:
    enum class Decided { none, won, lost };

    void zeroSeries();
    void betweenMatches();
    void stopRoutines();
    void subscribe();
    void unsubscribe();

    void playTrophyTimeline(bool won);

    platform::RoutineHandle endRoutine_;
    platform::Ref<platform::Component> endOwner_;
    platform::RoutineHandle stepRoutine_;
    bool seriesRunning_ = false;
    Decided decided_ = Decided::none;
    bool endOpened_ = false;
    std::string round_;  // the stage the running series belongs to, for its events
};
