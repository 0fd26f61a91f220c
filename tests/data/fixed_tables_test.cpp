/*
 * Checks the built-in ladder, trophy, kit and menu tables: the ladder plays design n at level n,
 * apart from six levels that repeat an earlier design.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/FixedTables.h"

namespace gc = GameConstants;

using FixedTables = GameTest;  // the three tunable tables live in the game session

TEST_F(FixedTables, LadderReplaysAFewDesignsAndSkipsDesign44) {
    EXPECT_EQ(gc::LevelSequence().size(), 309u);
    const std::vector<std::pair<int, int>> replays = {{10, 4},  {15, 10}, {23, 15},
                                                      {32, 23}, {39, 32}, {44, 39}};
    for (int n = 0; n < 309; ++n) {
        auto r = std::find_if(replays.begin(), replays.end(), [n](const auto& p) { return p.first == n; });
        EXPECT_EQ(gc::BuiltInLevelSequence[n], r == replays.end() ? n : r->second) << "ladder level " << n;
    }
    // Covers levels 0 to 300. Level 44 plays design 39 and no other level there points to 44, so
    // the count must be 0.
    EXPECT_EQ(std::count(gc::BuiltInLevelSequence.begin(), gc::BuiltInLevelSequence.begin() + 301, 44), 0);
    EXPECT_EQ(gc::TrophiesLevelList.back(), 300);  // the last trophy is the last ladder level
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(gc::SequenceOfKits()[i], i);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(gc::MenuSequence()[i], i);
}
