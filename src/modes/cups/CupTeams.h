#pragma once
// The teams of the three cups: sixteen made-up names each, with a plain flag per team.
#include <glm/glm.hpp>

#include "modes/cups/WorldCupManager.h"

namespace cupteams {

// A flag as the screens show it; each cup's flag pictures are this size at the cup's flag scale.
inline constexpr glm::vec2 kFlagBox{72.0f, 48.0f};

// The scale the screens draw the cup's flags at.
inline float flagScale(LeagueState cup) {
    switch (cup) {
        case LeagueState::WorldCup:
            return 0.15f;
        case LeagueState::ChampionsLeague:
            return 0.85f;
        case LeagueState::WomensLeague:
        case LeagueState::None:
            break;
    }
    return 0.3f;
}

// Fills the manager's team numbers, the three cups' names and flags, and empty active lists of the same size.
void fill(WorldCupManager& cups);

}  // namespace cupteams
