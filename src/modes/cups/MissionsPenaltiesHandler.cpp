/*
 * Plays a mission's penalty series from the first kick to the mission's end. `startMode` resets
 * the series and listens for finished shots; `ShootFinished` scores the player's kick and
 * schedules `AiShoot`, which closes the pair and, after the last one, hands over to
 * `PenaltyMissionEndCheck`. A kick counts while `running_` is set and no opponent kick is pending.
 */
#include "modes/cups/MissionsPenaltiesHandler.h"

#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "modes/cups/PenaltySeries.h"
#include "platform/log.h"
#include "platform/random.h"

using platform::Log;

void MissionsPenaltiesHandler::start() {
    GamePlayManager::InPlaceModeStart().add(this, &MissionsPenaltiesHandler::startMode);
    startMode(GameConstants::CurrentGameMode());
}

// Drops the shot handler but keeps the mode subscription until destruction, so a later mode start
// can still set up a series.
void MissionsPenaltiesHandler::onDisable() {
    GoalDetermine::EventFinishShoot().remove(this, &MissionsPenaltiesHandler::ShootFinished);
}

void MissionsPenaltiesHandler::onDestroy() {
    GamePlayManager::InPlaceModeStart().remove(this, &MissionsPenaltiesHandler::startMode);
}

void MissionsPenaltiesHandler::startMode(GameMode mode) {
    // A retried or re-entered mission starts from 0-0; an opponent kick still due belongs to the old one.
    _playerScore = 0;
    _AIScore = 0;
    _currentPenalty = 0;
    cancelInvoke("AiShoot");
    // Removed before it may be added again below; two subscriptions would count each kick twice.
    GoalDetermine::EventFinishShoot().remove(this, &MissionsPenaltiesHandler::ShootFinished);
    running_ = mode == GameMode::Missions &&
               GameConstants::_MissionModeState() == GameConstants::missionMode::tournamentGoals;
    if (!running_) return;
    if (HudManager* hud = HudManager::instance()) {
        for (std::size_t i = 0; i < hud->textTournamentRoundName.size(); ++i)
            if (hud->textTournamentRoundName[i])
                hud->textTournamentRoundName[i]->gameObject().setActive(i == 3);
        hud->MissionsPenaltiesReset();
    }
    GoalDetermine::EventFinishShoot().add(this, &MissionsPenaltiesHandler::ShootFinished);
}

void MissionsPenaltiesHandler::ShootFinished(bool goal, Area area) {
    // The pair number moves on in `AiShoot`, so a kick taken during the one-second wait would mark
    // and score the same pair twice.
    if (!running_ || isInvoking("AiShoot")) {
        Log::debug("MissionsPenaltiesHandler: no kick is due; the result is ignored");
        return;
    }
    if (penaltyseries::stagePlayerKick(goal, area, _currentPenalty, &HudManager::PlayerMissionPenaltyScored,
                                       &HudManager::PlayerMissionMissPenalty))
        ++_playerScore;
    invoke("AiShoot", kAiDelay, &MissionsPenaltiesHandler::AiShoot);
}

void MissionsPenaltiesHandler::AiShoot() {
    const bool scored = platform::Random::Range(0, 3) == 1;
    if (HudManager* hud = HudManager::instance()) {
        if (scored)
            hud->AIGoalTournamentUpdate(_currentPenalty);
        else
            hud->AIGoalMissTournamentUpdate(_currentPenalty);
    }
    if (scored) ++_AIScore;
    // Raised after the scores change and before the pair number does, so listeners get the pair
    // just played with its final score.
    penaltyseries::Kicked().raise({"mission", "Mission", _currentPenalty, _playerScore, _AIScore, scored});
    ++_currentPenalty;
    // Pairs count from 0: after the fifth the counter is 5, which is above 4. The series runs its
    // full length even when one side can no longer catch up.
    if (_currentPenalty > _maxTurn) PenaltyMissionEndCheck();
}

void MissionsPenaltiesHandler::PenaltyMissionEndCheck() {
    // Cleared first, so a shot result that arrives while the end is being reported is ignored.
    running_ = false;
    if (Shoot* shoot = Shoot::share()) shoot->disableTouch();
    penaltyseries::Ended().raise(
        {"mission", "Mission", _playerScore, _AIScore, penaltyseries::resultOf(_playerScore, _AIScore)});
    // A draw is passed on as not won: 3-3 gives false, 4-3 gives true.
    if (GamePlayManager* gpm = GamePlayManager::instance())
        gpm->PenaltyMissionEnded(_playerScore > _AIScore);
    else
        Log::error("MissionsPenaltiesHandler: GamePlayManager.instance is null; the mission has no end");
}
