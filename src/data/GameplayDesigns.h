#pragma once
// The play side of every level design, by design number: kicks or time limit, keeper difficulty and outfit,
// stadium and specials. The menu side (level type, targets, coins) is the level catalogue's.
#include <cstdint>

namespace GameplayDesigns {

inline constexpr int kCount = 309;

enum Special : std::uint8_t {
    kFirstLevel = 1,       // introduction cutscene on first play; keeper hidden
    kKeeperOneAtOnce = 2,  // keeper at level 1 until its own level takes effect
    kKeeperHidden = 4,
    kNoGoalFrame = 8,  // played without a goal
};

struct Design {
    int kicks;        // -1: the kick count stays as it is
    int time;         // seconds of a timed design; 0: not timed
    int keeper;       // difficulty 1 to 6; 0: the keeper's level is not touched
    int outfit;       // keeper outfit 1 to 3; 0: not touched
    int environment;  // stadium 0 to 4; -1: the current one stays
    std::uint8_t specials;
};

// Null for a number outside 0 to 308.
const Design* find(int design);

}  // namespace GameplayDesigns
