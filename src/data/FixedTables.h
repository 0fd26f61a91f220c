#pragma once
// Compiled-in tables of the level ladder, the kit and offer orders and the reward item lists.
// LevelSequence, SequenceOfKits and MenuSequence keep their length for good: remote tuning may only
// overwrite their entries in place. Every other table is constant.
#include <array>
#include <cstddef>

#include "data/GameSession.h"

namespace GameConstants {

inline constexpr std::size_t LevelSequenceLength = 309;
inline constexpr std::size_t SequenceOfKitsLength = 39;
inline constexpr std::size_t MenuSequenceLength = 8;

namespace detail {

constexpr std::array<int, LevelSequenceLength> builtInLevelSequence() {
    std::array<int, LevelSequenceLength> seq{};
    for (std::size_t i = 0; i < seq.size(); ++i)
        seq[i] = static_cast<int>(i);
    // These ladder levels replay an earlier design.
    seq[10] = 4;
    seq[15] = 10;
    seq[23] = 15;
    seq[32] = 23;
    seq[39] = 32;
    seq[44] = 39;
    return seq;
}

template <std::size_t N>
constexpr std::array<int, N> identityOrder() {
    std::array<int, N> seq{};
    for (std::size_t i = 0; i < N; ++i)
        seq[i] = static_cast<int>(i);
    return seq;
}

}  // namespace detail

// ---- Level tables ----

// The level type of the bonus level.
inline constexpr int kBonusLevelType = 44;
// The level type of penalty-tournament levels, played by the tournament within "Classic".
inline constexpr int kTournamentLevelType = 10;
// The level type whose level shows its on-screen texts.
inline constexpr int kOnScreenTextLevelType = 8;

// Entry n is the level design played at ladder level n.
inline constexpr std::array<int, LevelSequenceLength> BuiltInLevelSequence = detail::builtInLevelSequence();
// The three remote-tunable tables of the running session.
struct TunableTables {
    std::array<int, LevelSequenceLength> LevelSequence = BuiltInLevelSequence;
    std::array<int, SequenceOfKitsLength> SequenceOfKits = detail::identityOrder<SequenceOfKitsLength>();
    std::array<int, MenuSequenceLength> MenuSequence = detail::identityOrder<MenuSequenceLength>();
};
inline std::array<int, LevelSequenceLength>& LevelSequence() {
    return sessionPart<TunableTables>().LevelSequence;
}

inline constexpr std::array<int, 17> TrophiesLevelList{2,   12,  24,  48,  70,  94,  135, 159, 180,
                                                       192, 222, 246, 259, 268, 280, 291, 300};

inline constexpr std::array<int, 52> BonusLevelList{
    5,   8,   15,  21,  23,  27,  30,  35,  43,  54,  59,  64,  73,  79,  85,  90,  94,  101,
    103, 106, 113, 119, 121, 125, 128, 133, 141, 152, 157, 162, 171, 177, 183, 188, 198, 203,
    206, 213, 219, 221, 225, 228, 233, 241, 252, 257, 262, 271, 277, 283, 288, 298};

inline constexpr std::array<int, 27> RewardLevelList{7,   10,  16,  20,  25,  33,  40,  50,  60,
                                                     70,  80,  92,  100, 110, 120, 130, 140, 150,
                                                     160, 175, 190, 209, 237, 250, 265, 285, 295};

// ---- Kit order and offer order ----

// Entry i is the catalogue kit shown in kit slot i.
inline std::array<int, SequenceOfKitsLength>& SequenceOfKits() {
    return sessionPart<TunableTables>().SequenceOfKits;
}
// Entry i is the kind of the i-th offer between levels.
inline std::array<int, MenuSequenceLength>& MenuSequence() {
    return sessionPart<TunableTables>().MenuSequence;
}

// ---- Reward item lists (catalogue item numbers, in hand-out order) ----

inline constexpr std::array<int, 6> RewardBodystoOffer{5, 7, 13, 15, 17, 19};
inline constexpr std::array<int, 5> RewardSkinstoOffer{1, 2, 3, 4, 5};
inline constexpr std::array<int, 18> RewardFootballstoOffer{20, 21, 22, 23, 24, 25, 26, 27, 28,
                                                            29, 30, 31, 32, 33, 34, 35, 36, 37};
inline constexpr std::array<int, 6> RewardCelebrationstoOffer{4, 5, 8, 10, 11, 12};
inline constexpr std::array<int, 15> RewardFootballstoOfferInChest{38, 39, 40, 41, 42, 43, 44, 45,
                                                                   46, 47, 48, 49, 50, 51, 52};
inline constexpr std::array<int, 8> FreeRewardBodystoOffer{4, 7, 9, 11, 14, 17, 21, 27};
inline constexpr std::array<int, 5> FreeRewardFootballstoOffer{2, 7, 12, 16, 20};
inline constexpr std::array<int, 2> FreeRewardSkinstoOffer{1, 4};
inline constexpr std::array<int, 3> FreeRewardCelebrationstoOffer{5, 8, 10};
inline constexpr std::array<int, 6> FreeRewardPropstoOffer{3, 6, 10, 13, 16, 18};
inline constexpr std::array<int, 9> GiftBoxRewardBodystoOffer{39, 40, 41, 42, 43, 44, 45, 46, 47};
// Not sorted: the hand-out order matters.
inline constexpr std::array<int, 11> GiftBoxRewardFootballstoOffer{58, 60, 61, 53, 54, 55,
                                                                   56, 57, 59, 62, 63};

}  // namespace GameConstants
