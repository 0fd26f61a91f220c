/*
 * Turns a level's start, end and restart into calls on AnalyticsManagerSkorvo, choosing the call
 * and its family number by the current game mode. Classic and Missions pass on their own level or
 * mission number. RewardShot2 and the three versus modes use a stored count that the start raises
 * and the end only reads, so a start must come before its end for both to carry one number.
 * AnalyticsManagerSkorvo then decides by its flags whether anything is sent.
 */
#include "services/AnalyticsCallingManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "platform/log.h"
#include "services/AnalyticsManagerSkorvo.h"

void AnalyticsCallingManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void AnalyticsCallingManager::AnalyticsCallingLevelStart() {
    const GameMode mode = GameConstants::CurrentGameMode();
    AnalyticsManagerSkorvo& analytics = AnalyticsManagerSkorvo::Instance();
    if (mode == GameMode::Classic) {
        const int level = GameConstants::GetLevelNumber();
        platform::Log::debug(std::to_string(level) + " Started......................");
        analytics.LevelsAnalytics(1, level, LevelStates::started);
    } else if (mode == GameMode::Missions) {
        analytics.LevelsAnalytics(2, GameConstants::GetMissionNumber(), LevelStates::started);
    } else if (mode == GameMode::RewardShot2) {
        // The raised count is stored before it is reported because levelEnded reads it back: with
        // 4 stored, the start stores and reports 5, and the end reports 5 too. The versus branches
        // below work the same way.
        const int count = GameConstants::GetRewardKickCountNumber() + 1;
        GameConstants::SetRewardKickCountNumber(count);
        analytics.LevelsAnalytics(3, count, LevelStates::started);
    } else if (mode == GameMode::Multiplayer1) {
        const int count = GameConstants::GetMultplayerMode1LevelCountNumber() + 1;
        GameConstants::SetMultplayerMode1LevelCountNumber(count);
        analytics.MultiplayerAnalytics(1, count, LevelStates::started);
    } else if (mode == GameMode::Multiplayer2) {
        const int count = GameConstants::GetMultplayerMode2LevelCountNumber() + 1;
        GameConstants::SetMultplayerMode2LevelCountNumber(count);
        analytics.MultiplayerAnalytics(2, count, LevelStates::started);
    } else if (mode == GameMode::QuickShootsMultiplayer) {
        const int count = GameConstants::GetMultiplayerModeQuickShootsLevelCountNumber() + 1;
        GameConstants::SetMultiplayerModeQuickShootsLevelCountNumber(count);
        analytics.MultiplayerAnalytics(3, count, LevelStates::started);
    }
}

namespace {

// The level-end events of the single-player modes and the versus modes; the count of a mode is not raised.
void levelEnded(LevelStates result) {
    const GameMode mode = GameConstants::CurrentGameMode();
    AnalyticsManagerSkorvo& analytics = AnalyticsManagerSkorvo::Instance();
    // One end makes two calls, the plain ended and then the result, each with its own flag.
    // Classic level 7 lost and later won therefore sends ended once, lost once and win once.
    auto both = [&](int episode, int number) {
        analytics.LevelsAnalytics(episode, number, LevelStates::ended);
        analytics.LevelsAnalytics(episode, number, result);
    };
    auto versus = [&](int modeNo, int count) {
        analytics.MultiplayerAnalytics(modeNo, count, LevelStates::ended);
        analytics.MultiplayerAnalytics(modeNo, count, result);
    };
    if (mode == GameMode::Classic)
        both(1, GameConstants::GetLevelNumber());
    else if (mode == GameMode::Missions)
        both(2, GameConstants::GetMissionNumber());
    else if (mode == GameMode::RewardShot2)
        both(3, GameConstants::GetRewardKickCountNumber());
    else if (mode == GameMode::Multiplayer1)
        versus(1, GameConstants::GetMultplayerMode1LevelCountNumber());
    else if (mode == GameMode::Multiplayer2)
        versus(2, GameConstants::GetMultplayerMode2LevelCountNumber());
    else if (mode == GameMode::QuickShootsMultiplayer)
        versus(3, GameConstants::GetMultiplayerModeQuickShootsLevelCountNumber());
}

// A Classic level's completion events: level 2 has one of its own, and a few levels report their end, a
// loss at levels 25 and 35 not counting.
void classicMilestones(bool won) {
    if (GameConstants::CurrentGameMode() != GameMode::Classic) return;
    const int level = GameConstants::GetLevelNumber();
    AnalyticsManagerSkorvo& analytics = AnalyticsManagerSkorvo::Instance();
    // No flag stands behind this event, so every end of level 2, won or lost, sends it again while
    // the hub's switch is on.
    if (level == 2) analytics.AnalyticsCall_Level2Complete();
    const bool listed = level == 1 || level == 3 || level == 6 || level == 9 || level == 12;
    // The call is once per user and level, so a loss at level 3 uses it up and a later win there
    // sends nothing more.
    if (listed || (won && (level == 25 || level == 35))) analytics.Specific_Level_Completed_Analytics(level);
}

}  // namespace

// Both steps read the mode and the level number at the moment of the call, so call this before
// either moves on to the next level.
void AnalyticsCallingManager::AnalyticsCallingEndWin() {
    levelEnded(LevelStates::win);
    classicMilestones(true);
}

void AnalyticsCallingManager::AnalyticsCallingEndLose() {
    levelEnded(LevelStates::lost);
    classicMilestones(false);
}

// MenuState is passed as the level number and shares its flag with the Classic start: once 5 has
// been reported here, AnalyticsCallingLevelStart sends nothing for level 5.
void AnalyticsCallingManager::AnalyticsCallingBeforeLevelStart(int MenuState) {
    AnalyticsManagerSkorvo::Instance().LevelsAnalytics(1, MenuState, LevelStates::started);
}

void AnalyticsCallingManager::AnalyticsCallingLevelRestart() {
    const GameMode mode = GameConstants::CurrentGameMode();
    // A restart raises no count. The remaining modes have no branch, in line with their empty
    // restart cells in the flag tables of AnalyticsManagerSkorvo.
    if (mode == GameMode::Classic)
        AnalyticsManagerSkorvo::Instance().LevelsAnalytics(1, GameConstants::GetLevelNumber(),
                                                           LevelStates::restarted);
    else if (mode == GameMode::Missions)
        AnalyticsManagerSkorvo::Instance().LevelsAnalytics(2, GameConstants::GetMissionNumber(),
                                                           LevelStates::restarted);
}
