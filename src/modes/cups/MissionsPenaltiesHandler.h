#pragma once
// The penalty mission: five kicks a side against a dice opponent who kicks a second after each player
// kick; won only when the player is ahead after the fifth pair.
#include "data/GameConstants.h"
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"

class MissionsPenaltiesHandler : public platform::Component {
  public:
    static constexpr float kAiDelay = 1.0f;

    int _playerScore = 0;
    int _AIScore = 0;
    int _currentPenalty = 0;  // the kick pair being played, 0-based
    int _maxTurn = 4;

    void start() override;
    void onDisable() override;
    void onDestroy() override;

    // Runs on the scene's start and on every in-place mode start: a fresh series for the penalty mission,
    // else no shot handler at all.
    void startMode(GameMode mode);
    void ShootFinished(bool goal, Area area);
    void AiShoot();
    void PenaltyMissionEndCheck();

  private:
    bool running_ = false;  // from the series' start to its fifth pair
};
