#pragma once
// Stored settings of a player who has started the game before: the hub's start pays no first-start grant,
// and an energy reload under way outlasts every test, so no energy arrives by itself during a level.
#include <chrono>

#include "data/GameConstants.h"
#include "levelend/RewardedTimeManager.h"
#include "platform/clock.h"

inline void storeReturningPlayer() {
    GameConstants::setFirstStartofGame("No");
    DateTimeExtension::SaveDate(platform::WallClock::now() + std::chrono::hours(24),
                                RewardedTimeManager::kEnergyKey);
}
