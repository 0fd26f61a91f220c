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
    const std::string mode = GameConstants::GetGameMode();
    AnalyticsManagerSkorvo& analytics = AnalyticsManagerSkorvo::Instance();
    if (mode == "Classic") {
        const int level = GameConstants::GetLevelNumber();
        platform::Log::debug(std::to_string(level) + " Started......................");
        analytics.LevelsAnalytics(1, level, LevelStates::started);
    } else if (mode == "Missions") {
        analytics.LevelsAnalytics(2, GameConstants::GetMissionNumber(), LevelStates::started);
    } else if (mode == "RewardShot2") {
        const int count = GameConstants::GetRewardKickCountNumber() + 1;
        GameConstants::SetRewardKickCountNumber(count);
        analytics.LevelsAnalytics(3, count, LevelStates::started);
    } else if (mode == "Multiplayer1") {
        const int count = GameConstants::GetMultplayerMode1LevelCountNumber() + 1;
        GameConstants::SetMultplayerMode1LevelCountNumber(count);
        analytics.MultiplayerAnalytics(1, count, LevelStates::started);
    } else if (mode == "Multiplayer2") {
        const int count = GameConstants::GetMultplayerMode2LevelCountNumber() + 1;
        GameConstants::SetMultplayerMode2LevelCountNumber(count);
        analytics.MultiplayerAnalytics(2, count, LevelStates::started);
    } else if (mode == GenericVariables::quickShootsMultiplayer) {
        const int count = GameConstants::GetMultiplayerModeQuickShootsLevelCountNumber() + 1;
        GameConstants::SetMultiplayerModeQuickShootsLevelCountNumber(count);
        analytics.MultiplayerAnalytics(3, count, LevelStates::started);
    }
}

namespace {

// The level-end events of the single-player modes and the versus modes; the count of a mode is not raised.
void levelEnded(LevelStates result) {
    const std::string mode = GameConstants::GetGameMode();
    AnalyticsManagerSkorvo& analytics = AnalyticsManagerSkorvo::Instance();
    auto both = [&](int episode, int number) {
        analytics.LevelsAnalytics(episode, number, LevelStates::ended);
        analytics.LevelsAnalytics(episode, number, result);
    };
    auto versus = [&](int modeNo, int count) {
        analytics.MultiplayerAnalytics(modeNo, count, LevelStates::ended);
        analytics.MultiplayerAnalytics(modeNo, count, result);
    };
    if (mode == "Classic")
        both(1, GameConstants::GetLevelNumber());
    else if (mode == "Missions")
        both(2, GameConstants::GetMissionNumber());
    else if (mode == "RewardShot2")
        both(3, GameConstants::GetRewardKickCountNumber());
    else if (mode == "Multiplayer1")
        versus(1, GameConstants::GetMultplayerMode1LevelCountNumber());
    else if (mode == "Multiplayer2")
        versus(2, GameConstants::GetMultplayerMode2LevelCountNumber());
    else if (mode == GenericVariables::quickShootsMultiplayer)
        versus(3, GameConstants::GetMultiplayerModeQuickShootsLevelCountNumber());
}

}  // namespace

void AnalyticsCallingManager::AnalyticsCallingEndWin() {
    levelEnded(LevelStates::win);
}

void AnalyticsCallingManager::AnalyticsCallingEndLose() {
    levelEnded(LevelStates::lost);
}

void AnalyticsCallingManager::AnalyticsCallingLevelRestart() {
    const std::string mode = GameConstants::GetGameMode();
    if (mode == "Classic")
        AnalyticsManagerSkorvo::Instance().LevelsAnalytics(1, GameConstants::GetLevelNumber(),
                                                           LevelStates::restarted);
    else if (mode == "Missions")
        AnalyticsManagerSkorvo::Instance().LevelsAnalytics(2, GameConstants::GetMissionNumber(),
                                                           LevelStates::restarted);
}
