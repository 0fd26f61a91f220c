#include "services/AnalyticsCallingManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "platform/log.h"
#include "services/AnalyticsManagerSkorvo.h"

void AnalyticsCallingManager::awake() {
    if (!Instance) Instance = this;
}

void AnalyticsCallingManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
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
