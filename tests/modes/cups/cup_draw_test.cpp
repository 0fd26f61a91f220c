/*
 * Checks a cup's group draw, standings, matchday points and knockout bracket in a world set up
 * with a WorldCupManager and a group-stage screen. Manager, screen and tests share the stored keys
 * behind GameConstants and cups::groupKeys(), so a test writes keys, triggers the work and reads
 * keys back. Activating the screen draws a new cup, rebuilds the tables of one under way, or
 * stores the round of eight after the third match, so the keys must be set before show(). Matchday
 * points, knockout winners and the reset are called on the manager directly.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "data/CupKeys.h"
#include "modes/cups/CupTeams.h"
#include "modes/cups/WorldCupGroupStageMenu.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/gameobject.h"
#include "platform/random.h"

namespace gc = GameConstants;

namespace {

class CupDrawTest : public GameTest {
  protected:
    platform::World& world = engine.world();
    WorldCupManager* cups = nullptr;
    platform::GameObject* panel = nullptr;
    WorldCupGroupStageMenu* screen = nullptr;

    // The panel is switched off before the screen is added to it, so a test can write its keys
    // first and let show() activate the screen.
    void SetUp() override {
        cups = &world.create("WorldCupManager").addComponent<WorldCupManager>();
        cupteams::fill(*cups);
        cups->_leagueState = LeagueState::WorldCup;
        panel = &world.create("GroupStage");
        panel->setActive(false);
        screen = &panel->addComponent<WorldCupGroupStageMenu>();
    }

    // Shows the group-stage screen and lets a draw it starts finish.
    void show() {
        // Switching off first makes the next line a real activation even when an earlier show()
        // left the panel on. The run goes 0.1 s past the draw delay, so the keys can be read as
        // soon as this returns.
        panel->setActive(false);
        panel->setActive(true);
        run(WorldCupGroupStageMenu::kDrawDelay + 0.1f);
    }
    // The status asks for a draw instead of a rebuild, and the team must be stored before show()
    // because the draw puts that team in group A.
    void newDraw(int team) {
        gc::setLeaguesStartStatus("NotInProgress");
        gc::setLeaguesTeamSelected(team);
        show();
    }
    // Reads the stored teams of group g in slot order, with 0 for group A, so the tests compare
    // what was saved and not what the screen holds.
    static std::array<int, 4> group(int g) {
        std::array<int, 4> out{};
        for (int s = 0; s < 4; ++s)
            out[static_cast<std::size_t>(s)] = cups::groupKeys()[static_cast<std::size_t>(g)].team(s);
        return out;
    }
    // Marks the cup as under way, so the next show() keeps these groups instead of drawing.
    // Points, the player's team and the opponent cursor are left as they were; a test that depends
    // on them sets them itself.
    static void storeGroups(const std::array<std::array<int, 4>, 4>& slots) {
        gc::setLeaguesStartStatus("InProgress");
        for (std::size_t g = 0; g < 4; ++g)
            for (int s = 0; s < 4; ++s)
                cups::groupKeys()[g].setTeam(s, slots[g][static_cast<std::size_t>(s)]);
    }
    // Slot s of group g holds team 4 * g + s, so slot 1 of group C is team 9. In group A slot and
    // team index are the same number, which lets tests below pass a slot where a team is asked
    // for.
    static constexpr std::array<std::array<int, 4>, 4> kGroups{
        {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}}};
};

// The seeds are fixed, so the spread of the player's slot is the same on each run and the bounds
// at the end cannot fail by chance.
TEST_F(CupDrawTest, DrawPutsThePlayerInGroupAEvenlyAndEveryTeamOnce) {
    constexpr int kSeeds = 1000;
    constexpr int kTeam = 6;
    std::array<int, 4> playerSlot{};
    int draws = 0;
    WorldCupGroupStageMenu::DrawMade().add(this, [&](const WorldCupGroupStageMenu::Draw&) { ++draws; });
    for (int seed = 1; seed <= kSeeds; ++seed) {
        platform::ScopedRandom random(static_cast<uint64_t>(seed));
        newDraw(kTeam);
        ASSERT_EQ(gc::getLeaguesStartStatus(), "InProgress");
        std::set<int> seen;
        for (int g = 0; g < 4; ++g)
            for (int t : group(g))
                seen.insert(t);
        // The four groups have 16 slots, so 16 different values leave no room for a duplicate.
        // With 0 as the smallest and 15 as the largest, each team is in exactly one slot.
        ASSERT_EQ(seen.size(), 16u) << "seed " << seed;
        ASSERT_EQ(*seen.begin(), 0);
        ASSERT_EQ(*seen.rbegin(), 15);
        const auto a = group(0);
        const auto at = std::find(a.begin(), a.end(), kTeam);
        ASSERT_NE(at, a.end()) << "seed " << seed;
        ++playerSlot[static_cast<std::size_t>(at - a.begin())];
        // All points are 0, so the opponents are the rest of group A in slot order, and only those.
        std::vector<int> others;
        for (int t : a)
            if (t != kTeam) others.push_back(t);
        ASSERT_EQ(cups->TeamsOpponentListTemp, others) << "seed " << seed;
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(gc::getLeagues_OppositionTeams(k), others[static_cast<std::size_t>(k)]);
        // The cursor indexes the three stored opponents, and a new draw starts it at the first.
        ASSERT_EQ(gc::getLeagues_CurrentOppositionTeamIndex_GroupStage(), 0);
    }
    EXPECT_EQ(draws, kSeeds);
    for (int n : playerSlot) {
        // An even draw gives each slot about 250 of the 1000 seeds; 200 to 300 leaves room for
        // random spread but catches a slot that is favoured or skipped.
        EXPECT_GE(n, kSeeds * 20 / 100);
        EXPECT_LE(n, kSeeds * 30 / 100);
    }
}

// The counters are attached after newDraw, so they see just the second show(): no draw, one table
// display, and group A as it was.
TEST_F(CupDrawTest, ShowingACupInProgressRebuildsTheTablesWithoutANewDraw) {
    newDraw(3);
    const auto before = group(0);
    int draws = 0, shown = 0;
    WorldCupGroupStageMenu::DrawMade().add(this, [&](const WorldCupGroupStageMenu::Draw&) { ++draws; });
    WorldCupGroupStageMenu::StandingsShown().add(this, [&](const WorldCupGroupStageMenu&) { ++shown; });
    show();
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(group(0), before);
}

// A cup cut off in its draw delay, or a damaged store, must not index the team lists.
TEST_F(CupDrawTest, AStoredCupWithAnUnknownSlotIsDrawnAgain) {
    struct Case {
        const char* what;
        int slotValue;
        int teamSelected;
        int teamAfter;
    };
    // The first three rows put a bad value into one slot of group C. The last keeps the groups
    // intact and breaks the player's team instead: 40 is not a team, so the new draw falls back to
    // team 0.
    const Case cases[] = {
        {"draw cut off", WorldCupManager::kEmptySlot, 5, 5},
        {"team past the lists", 16, 5, 5},
        {"negative team", -1, 5, 5},
        {"player's team unknown", 9, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gc::setLeaguesStartStatus("InProgress");
        gc::setLeaguesTeamSelected(c.teamSelected);
        storeGroups(kGroups);
        // This slot already holds team 9 in kGroups, which is why the value 9 in the last row
        // changes nothing.
        cups::groupKeys()[2].setTeam(1, c.slotValue);
        int draws = 0;
        WorldCupGroupStageMenu::DrawMade().add(this, [&](const WorldCupGroupStageMenu::Draw&) { ++draws; });
        show();
        // The handler refers to this pass's own counter, so it has to come off before that counter
        // goes out of scope.
        WorldCupGroupStageMenu::DrawMade().remove(this);
        EXPECT_EQ(draws, 1);
        EXPECT_TRUE(WorldCupGroupStageMenu::storedDrawIsSound());
        EXPECT_EQ(gc::getLeaguesTeamSelected(), c.teamAfter);
        const auto a = group(0);
        EXPECT_NE(std::find(a.begin(), a.end(), c.teamAfter), a.end());
    }
}

TEST_F(CupDrawTest, SecondDrawOfARunHasOnlyItsOwnOpponents) {
    newDraw(2);
    // The second draw is for another cup but uses the same manager, whose opponent list outlives
    // the first draw. Without clearing, the list would hold six teams and the first three would
    // belong to the old cup.
    cups->_leagueState = LeagueState::ChampionsLeague;
    newDraw(11);
    ASSERT_EQ(cups->TeamsOpponentListTemp.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(gc::getLeagues_OppositionTeams(k),
                  cups->TeamsOpponentListTemp[static_cast<std::size_t>(k)]);
        EXPECT_NE(gc::getLeagues_OppositionTeams(k), 11);
    }
}

TEST_F(CupDrawTest, StandingsSortByPointsAndKeepSlotOrderOnTies) {
    struct Case {
        const char* what;
        std::array<int, 4> points;  // of the teams in slots 0 to 3 of group A
        std::array<int, 4> order;   // slots, top to bottom
    };
    // Points are given by slot and the expected order names slots. For 2, 2, 6, 2 slot 2 leads,
    // and the tied slots 0, 1 and 3 follow in that order.
    const Case cases[] = {
        {"all level", {0, 0, 0, 0}, {0, 1, 2, 3}},
        {"three-way tie behind a leader", {2, 2, 6, 2}, {2, 0, 1, 3}},
        {"three-way tie for the top", {4, 1, 4, 4}, {0, 2, 3, 1}},
        {"tie for second", {1, 3, 9, 3}, {2, 1, 3, 0}},
    };
    storeGroups(kGroups);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 0; s < 4; ++s)
            gc::setLeaguesGroupATeamsPoints(kGroups[0][static_cast<std::size_t>(s)],
                                            c.points[static_cast<std::size_t>(s)]);
        // The same order at every reading.
        for (int reading = 0; reading < 2; ++reading) {
            // The argument is the player's team, here the one in slot 3, and place is its position
            // counted from 1. With 4, 1, 4, 4 the order is 0, 2, 3, 1, so the place is 3.
            const cups::Standings st = cups::readStandings(kGroups[0][3]);
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(st.groups[0][i].TeamIndex, kGroups[0][static_cast<std::size_t>(c.order[i])]);
                EXPECT_EQ(st.groups[0][i].GroupPosition, static_cast<int>(i) + 1);
            }
            const auto place = std::find(c.order.begin(), c.order.end(), 3) - c.order.begin() + 1;
            EXPECT_EQ(st.place, place);
        }
    }
}

TEST_F(CupDrawTest, MatchdayGivesTheIdleTeamsOneAndGroupsBToDAFixedRow) {
    storeGroups(kGroups);
    gc::setLeaguesTeamSelected(0);
    // The opponents are teams 1, 2 and 3 in that order, so cursor 1 picks team 2 and leaves teams
    // 1 and 3 idle.
    for (int k = 0; k < 3; ++k)
        gc::setLeagues_OppositionTeams(k, k + 1);
    gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(1);  // the player meets team 2
    std::vector<WorldCupManager::Matchday> days;
    WorldCupManager::MatchdayPlayed().add(this,
                                          [&](const WorldCupManager::Matchday& m) { days.push_back(m); });
    platform::ScopedRandom random(7);
    // The group A call gives the idle teams 1 and 3 a point each, while the two teams of the
    // player's match get nothing here. After all four calls the cursor has moved from 1 to 2 and
    // one Matchday has been reported.
    cups->setPointsGroupATeamsRandomly();
    cups->setPointsGroupBTeamsRandomly();
    cups->setPointsGroupCTeamsRandomly();
    cups->setPointsGroupDTeamsRandomly();
    EXPECT_EQ(gc::getLeaguesGroupATeamsPoints(0), 0);
    EXPECT_EQ(gc::getLeaguesGroupATeamsPoints(1), 1);
    EXPECT_EQ(gc::getLeaguesGroupATeamsPoints(2), 0);
    EXPECT_EQ(gc::getLeaguesGroupATeamsPoints(3), 1);
    EXPECT_EQ(gc::getLeagues_CurrentOppositionTeamIndex_GroupStage(), 2);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].cup, LeagueState::WorldCup);
    for (std::size_t g = 1; g < 4; ++g) {
        // The report's rows start at group B, hence g - 1. Looking up the reported row keeps the
        // check independent of which row the seed picked.
        const auto& row = cups::kMatchdayTable[static_cast<std::size_t>(days[0].rows[g - 1])];
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(cups::groupKeys()[g].points(kGroups[g][static_cast<std::size_t>(s)]),
                      row[static_cast<std::size_t>(s)]);
    }
}

// The player is slot 0 of the round of eight from either qualifying place, and never meets itself.
TEST_F(CupDrawTest, RoundOfEightPutsThePlayerFirstAndPairsTheGroupWinners) {
    struct Case {
        const char* what;
        std::array<int, 4> aPoints;
        int player;
        int otherQualifier;
    };
    // In the second row team 1 leads with 9 points and the player follows with 3. Both rows expect
    // the same bracket, because the player takes slot 0 and the other qualifier slot 4 whichever
    // of them won the group.
    const Case cases[] = {
        {"player wins group A", {9, 3, 1, 0}, 0, 1},
        {"player second in group A", {3, 9, 1, 0}, 0, 1},
    };
    storeGroups(kGroups);
    // In groups B to D slot 3 wins with 7 points and slot 1 is second with 5. The winners are
    // therefore teams 7, 11 and 15, and the runners-up 5, 9 and 13.
    for (int g = 1; g < 4; ++g)
        for (int s = 0; s < 4; ++s)
            cups::groupKeys()[static_cast<std::size_t>(g)].setPoints(
                kGroups[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)], s == 3   ? 7
                                                                                   : s == 1 ? 5
                                                                                            : 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gc::setLeaguesTeamSelected(c.player);
        for (int s = 0; s < 4; ++s)
            gc::setLeaguesGroupATeamsPoints(s, c.aPoints[static_cast<std::size_t>(s)]);
        gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(3);
        show();
        // Neighbouring slots meet: the player plays the winner of B, the winners of C and D play
        // each other, and the lower half holds the other group A qualifier and the runners-up.
        const std::array<int, 8> expected{c.player, 7, 11, 15, c.otherQualifier, 5, 9, 13};
        for (int s = 0; s < 8; ++s) {
            EXPECT_EQ(gc::getLeaguesRoundOf8Teams(s), expected[static_cast<std::size_t>(s)]) << "slot " << s;
            EXPECT_EQ(cups->RoundOf8_TeamsDetails[static_cast<std::size_t>(s)].TeamIndex,
                      expected[static_cast<std::size_t>(s)]);
        }
    }
}

TEST_F(CupDrawTest, RoundOfEightIsStoredOnlyAfterThreeMatchesOnAQualifyingPlace) {
    struct Case {
        const char* what;
        int cursor;
        std::array<int, 4> aPoints;
        bool stored;
    };
    // The first row leads the group but has a match left. In the others all three are played, and
    // the player's place decides: 1 point behind 6 and 5 is third, 5 behind 6 is second.
    const Case cases[] = {
        {"two matches played", 2, {6, 0, 0, 0}, false},
        {"third place", 3, {1, 6, 5, 0}, false},
        {"fourth place", 3, {0, 6, 5, 3}, false},
        {"second place", 3, {5, 6, 1, 0}, true},
    };
    storeGroups(kGroups);
    gc::setLeaguesTeamSelected(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No team has the index 42, so slot 0 reads 0, the player's team, just when show() stored
        // the round. Refilling on each pass removes what an earlier case wrote.
        for (int s = 0; s < 8; ++s)
            gc::setLeaguesRoundOf8Teams(s, 42);
        for (int s = 0; s < 4; ++s)
            gc::setLeaguesGroupATeamsPoints(s, c.aPoints[static_cast<std::size_t>(s)]);
        gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(c.cursor);
        show();
        EXPECT_EQ(gc::getLeaguesRoundOf8Teams(0) == 0, c.stored);
    }
}

TEST_F(CupDrawTest, KnockoutWinnersComeFromTheirBracketHalves) {
    // Storing 20 + s makes a winner's value tell which slot it came from; 22 or 23, for example,
    // came from the second pair.
    for (int s = 0; s < 8; ++s)
        gc::setLeaguesRoundOf8Teams(s, 20 + s);
    std::array<std::set<int>, 4> semi;
    std::set<int> finalOpponents;
    // Two hundred seeds are enough for each possible winner to turn up, so the sets below can be
    // compared exactly: a missing team fails as well as a wrong one.
    for (int seed = 1; seed <= 200; ++seed) {
        platform::ScopedRandom random(static_cast<uint64_t>(seed));
        cups->Random4TeamsWinInRoundof8(20);
        for (int s = 0; s < 4; ++s)
            semi[static_cast<std::size_t>(s)].insert(gc::getLeaguesRoundOf4Teams(s));
        // This reads the four semi-finalists stored by the call before it, so the order matters.
        // The player's team 20 goes through both rounds, and its final opponent comes from slots 4
        // to 7.
        cups->Random2TeamsWinInRoundof4(20);
        EXPECT_EQ(gc::getLeaguesRoundOf2Teams(0), 20);
        finalOpponents.insert(gc::getLeaguesRoundOf2Teams(1));
    }
    EXPECT_EQ(semi[0], (std::set<int>{20}));
    EXPECT_EQ(semi[1], (std::set<int>{22, 23}));
    EXPECT_EQ(semi[2], (std::set<int>{24, 25}));
    EXPECT_EQ(semi[3], (std::set<int>{26, 27}));
    EXPECT_EQ(finalOpponents, (std::set<int>{24, 25, 26, 27}));
    cups->SetRoundOf2Teams_InArray();
    EXPECT_EQ(cups->RoundOf2_TeamsDetails[0].TeamIndex, 20);
}

TEST_F(CupDrawTest, FullResetClearsTheCupButOnlyTeamsZeroToFifteen) {
    newDraw(4);
    gc::setLeaguesGroupBTeamsPoints(15, 8);
    // Index 16 is the first past the sixteen teams, so its points must survive the reset while
    // those of team 15 go to 0.
    gc::setLeaguesGroupBTeamsPoints(16, 8);
    gc::setLeaguesStage("SemiFinal");
    gc::setLeaguesStageCount(2);
    gc::setLeaguesRoundOf2Teams(1, 9);
    cups->resetAllPrevousDetails();
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(gc::getLeaguesGroupDTeams(s), WorldCupManager::kEmptySlot);
    EXPECT_EQ(gc::getLeaguesGroupBTeamsPoints(15), 0);
    EXPECT_EQ(gc::getLeaguesGroupBTeamsPoints(16), 8);
    EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
    EXPECT_EQ(gc::getLeaguesStage(), "GroupStage");
    EXPECT_EQ(gc::getLeaguesTeamSelected(), 0);
    EXPECT_EQ(gc::getLeaguesStageCount(), 0);
    EXPECT_EQ(gc::getLeagues_CurrentOppositionTeamIndex_GroupStage(), WorldCupManager::kNoOpponent);
    // The stored finalists are outside the reset: the 9 written above is still there.
    EXPECT_EQ(gc::getLeaguesRoundOf2Teams(1), 9);
    EXPECT_TRUE(cups->TeamsOpponentListTemp.empty());
}

TEST_F(CupDrawTest, AssignArraysCopiesTheActiveCupsTeams) {
    const std::vector<std::string>* lists[] = {&cups->WorldCupTeamsNamesList, &cups->ChampionsTeamsNamesList,
                                               &cups->WomensTeamsNamesList};
    const WorldCupManager::Flags* flags[] = {&cups->WorldCupTeamsImages, &cups->ChampionsTeamsImages,
                                             &cups->WomensTeamsImages};
    // The values 1 to 3 name the cups in the order of the two arrays above, hence cup - 1 as the
    // index.
    for (int cup = 1; cup <= 3; ++cup) {
        cups->_leagueState = static_cast<LeagueState>(cup);
        cups->AssignArrays();
        EXPECT_EQ(cups->TeamsNamesList, *lists[cup - 1]);
        EXPECT_EQ(cups->TeamsImages, *flags[cup - 1]);
    }
    // With no cup active there is nothing to copy, so the marker text must stay in the list.
    cups->_leagueState = LeagueState::None;
    cups->TeamsNamesList.assign(16, "kept");
    cups->AssignArrays();
    EXPECT_EQ(cups->TeamsNamesList.front(), "kept");
}

}  // namespace
