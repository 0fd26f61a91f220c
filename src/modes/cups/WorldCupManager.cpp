/*
 * Keeps the cup's groups, points and knockout bracket in GameConstants storage and makes up the
 * results of the matches the player does not play. Group slots hold team indexes, and points are
 * stored per group under the team index. A matchday runs the groups from A to D: group A moves the
 * opponent cursor on, and group D announces the finished day. After the groups, the top two of
 * each fill eight bracket slots, from which the later rounds are drawn at random around the
 * player, who holds slot 0.
 */
#include "modes/cups/WorldCupManager.h"

#include <algorithm>
#include <string>

#include "data/CupKeys.h"
#include "platform/log.h"
#include "platform/random.h"

namespace gc = GameConstants;
using platform::Log;
using platform::Random;

namespace cups {

// Pairs each group with its storage functions, so that loops can treat the four alike. The order
// matters: index 0 is group A, where the player's place is looked up, and the points setters use 0
// to 3 for A to D.
const std::array<GroupKeys, 4>& groupKeys() {
    static constexpr std::array<GroupKeys, 4> kKeys{{
        {"A", gc::getLeaguesGroupATeams, gc::setLeaguesGroupATeams, gc::getLeaguesGroupATeamsPoints,
         gc::setLeaguesGroupATeamsPoints},
        {"B", gc::getLeaguesGroupBTeams, gc::setLeaguesGroupBTeams, gc::getLeaguesGroupBTeamsPoints,
         gc::setLeaguesGroupBTeamsPoints},
        {"C", gc::getLeaguesGroupCTeams, gc::setLeaguesGroupCTeams, gc::getLeaguesGroupCTeamsPoints,
         gc::setLeaguesGroupCTeamsPoints},
        {"D", gc::getLeaguesGroupDTeams, gc::setLeaguesGroupDTeams, gc::getLeaguesGroupDTeamsPoints,
         gc::setLeaguesGroupDTeamsPoints},
    }};
    return kKeys;
}

// Rebuilds the four tables from storage alone, without touching the manager's own records. The
// place is searched only in group A and keeps its default if the player's team is not there.
Standings readStandings(int playerTeam) {
    Standings out;
    for (std::size_t g = 0; g < 4; ++g) {
        const GroupKeys& keys = groupKeys()[g];
        WorldCupManager::Group& table = out.groups[g];
        for (int slot = 0; slot < 4; ++slot) {
            groupStageTeamsDetails& r = table[static_cast<std::size_t>(slot)];
            r.TeamIndex = keys.team(slot);
            r.Points = keys.points(r.TeamIndex);
            r.GroupName = keys.name;
        }
        // A stable sort keeps teams level on points in slot order. Points of 3, 6, 3 and 0 in
        // slots 0 to 3 give the order 1, 0, 2, 3, and the positions 1 to 4 are then numbered from
        // that.
        std::stable_sort(table.begin(), table.end(),
                         [](const groupStageTeamsDetails& a, const groupStageTeamsDetails& b) {
                             return a.Points > b.Points;
                         });
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i].GroupPosition = static_cast<int>(i) + 1;
    }
    for (const groupStageTeamsDetails& r : out.groups[0])
        if (r.TeamIndex == playerTeam) out.place = r.GroupPosition;
    return out;
}

}  // namespace cups

namespace {

struct ManagerEvents {
    platform::Event<const WorldCupManager::Matchday&> matchday;
};

// Adds `points` to the stored points of the team in `slot` of group `g` and mirrors the total in `record`.
void addGroupPoints(int g, int slot, int points, groupStageTeamsDetails& record) {
    const cups::GroupKeys& keys = cups::groupKeys()[static_cast<std::size_t>(g)];
    const int team = keys.team(slot);
    const int total = keys.points(team) + points;
    keys.setPoints(team, total);
    record.Points = total;
}

}  // namespace

platform::Event<const WorldCupManager::Matchday&>& WorldCupManager::MatchdayPlayed() {
    return sessionPart<ManagerEvents>().matchday;
}

void WorldCupManager::onEnable() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

// Copies the flags and names of the current league into the shared lists. TeamsImages sets the
// length: with 8 entries there and 6 in the league's list, the last two keep what they held. With
// no league chosen nothing changes.
void WorldCupManager::AssignArrays() {
    const Flags* flags = nullptr;
    const std::vector<std::string>* names = nullptr;
    switch (_leagueState) {
        case LeagueState::WorldCup:
            flags = &WorldCupTeamsImages;
            names = &WorldCupTeamsNamesList;
            break;
        case LeagueState::ChampionsLeague:
            flags = &ChampionsTeamsImages;
            names = &ChampionsTeamsNamesList;
            break;
        case LeagueState::WomensLeague:
            flags = &WomensTeamsImages;
            names = &WomensTeamsNamesList;
            break;
        case LeagueState::None:
            return;
    }
    TeamsNamesList.resize(TeamsImages.size());
    for (std::size_t i = 0; i < TeamsImages.size(); ++i) {
        if (i < flags->size()) TeamsImages[i] = (*flags)[i];
        if (i < names->size()) TeamsNamesList[i] = (*names)[i];
    }
}

// Call this after the player's own result has been credited and the opponent read, because group
// A's step moves the cursor. Group D has to stay last, as it raises the event for the whole day.
void WorldCupManager::simulateMatchday() {
    setPointsGroupATeamsRandomly();
    setPointsGroupBTeamsRandomly();
    setPointsGroupCTeamsRandomly();
    setPointsGroupDTeamsRandomly();
}

// Puts the stored cup back to its state before a draw. Group slots get the empty mark rather than
// 0, which is a team index as well.
void WorldCupManager::resetAllPrevousDetails() {
    for (int slot = 0; slot < 4; ++slot) {
        for (const cups::GroupKeys& g : cups::groupKeys())
            g.setTeam(slot, kEmptySlot);
        gc::setLeagues_OppositionTeams(slot, 0);
        gc::setLeaguesRoundOf4Teams(slot, 0);
    }
    // Points are cleared for every team in every group, not just the teams drawn, because the next
    // draw may put a team in a group where it had none before.
    for (int team = 0; team < kTeams; ++team)
        for (const cups::GroupKeys& g : cups::groupKeys())
            g.setPoints(team, 0);
    for (int slot = 0; slot < 8; ++slot)
        gc::setLeaguesRoundOf8Teams(slot, 0);
    gc::setLeaguesStartStatus("NotInProgress");
    gc::setLeaguesTeamSelected(0);
    gc::setLeaguesStageCount(0);
    gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(kNoOpponent);
    gc::setLeaguesStage("GroupStage");
    TeamsOpponentListTemp.clear();
}

// Gives -1 when the cursor lies outside 0 to 5, such as when no opponent is set.
int WorldCupManager::currentOpponent() const {
    const int cursor = gc::getLeagues_CurrentOppositionTeamIndex_GroupStage();
    if (cursor < 0 || cursor > 5) return -1;
    return gc::getLeagues_OppositionTeams(cursor);
}

// Skips the player and the current opponent, whose match the gameplay handler has already
// credited, and only copies their stored points into the record. After a player's win that day
// adds 3 for the player, 0 for the opponent and 1 for each of the other two.
void WorldCupManager::groupA_PointsSetter(int index, int points) {
    const cups::GroupKeys& a = cups::groupKeys()[0];
    const int team = a.team(index);
    if (team != gc::getLeaguesTeamSelected() && team != currentOpponent())
        addGroupPoints(0, index, points, groupA_TeamDetails[static_cast<std::size_t>(index)]);
    else
        groupA_TeamDetails[static_cast<std::size_t>(index)].Points = a.points(team);
}

void WorldCupManager::groupB_PointsSetter(int index, int points) {
    addGroupPoints(1, index, points, groupB_TeamDetails[static_cast<std::size_t>(index)]);
}
void WorldCupManager::groupC_PointsSetter(int index, int points) {
    addGroupPoints(2, index, points, groupC_TeamDetails[static_cast<std::size_t>(index)]);
}
void WorldCupManager::groupD_PointsSetter(int index, int points) {
    addGroupPoints(3, index, points, groupD_TeamDetails[static_cast<std::size_t>(index)]);
}

// The two teams not in the player's match always draw, hence one point each. The cursor moves only
// after the loop, since the setter asks for the current opponent on every slot; moving it earlier
// would leave out the wrong team.
void WorldCupManager::setPointsGroupATeamsRandomly() {
    for (int slot = 0; slot < 4; ++slot)
        groupA_PointsSetter(slot, 1);
    const int cursor = gc::getLeagues_CurrentOppositionTeamIndex_GroupStage() + 1;
    gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(cursor);
    Log::debug("For Stage Mode getLeagues_CurrentOppositionTeamIndex_GroupStage : " + std::to_string(cursor));
}

// Picks the day's result row for group 1 to 3 (B to D) and keeps it at group - 1 for the event.
// Group A draws no row, as its result follows the player's match.
int WorldCupManager::matchdayRow(int group) {
    const int row = Random::Range(0, static_cast<int>(cups::kMatchdayTable.size()));
    matchdayRows_[static_cast<std::size_t>(group - 1)] = row;
    return row;
}

// The row holds one points value per slot, so the group's four results come from a single roll and
// fit together.
void WorldCupManager::setPointsGroupBTeamsRandomly() {
    const auto& row = cups::kMatchdayTable[static_cast<std::size_t>(matchdayRow(1))];
    for (int slot = 0; slot < 4; ++slot)
        groupB_PointsSetter(slot, row[static_cast<std::size_t>(slot)]);
}
void WorldCupManager::setPointsGroupCTeamsRandomly() {
    const auto& row = cups::kMatchdayTable[static_cast<std::size_t>(matchdayRow(2))];
    for (int slot = 0; slot < 4; ++slot)
        groupC_PointsSetter(slot, row[static_cast<std::size_t>(slot)]);
}
// Last of the four: the matchday is complete.
void WorldCupManager::setPointsGroupDTeamsRandomly() {
    const auto& row = cups::kMatchdayTable[static_cast<std::size_t>(matchdayRow(3))];
    for (int slot = 0; slot < 4; ++slot)
        groupD_PointsSetter(slot, row[static_cast<std::size_t>(slot)]);
    // Raised once all four groups are stored, so a listener that reads the standings sees the
    // complete day.
    MatchdayPlayed().raise(Matchday{_leagueState, matchdayRows_});
}

// The player's team takes slot 0 even when second in group A, and the group's other qualifier slot 4, so
// the bracket never pairs the player with itself.
void WorldCupManager::SetTop2Teamfrom_RoundOf16_InPrefs() {
    // Entries 0 and 1 of each group's records are taken as first and second, so the records must
    // hold the sorted tables by now. If group A ends with team 7 ahead of the player's team 12,
    // the swap puts 12 in slot 0 and 7 in slot 4.
    const int you = gc::getLeaguesTeamSelected();
    int aFirst = groupA_TeamDetails[0].TeamIndex;
    int aSecond = groupA_TeamDetails[1].TeamIndex;
    if (aSecond == you) std::swap(aFirst, aSecond);
    // Group winners fill slots 0 to 3 and runners-up 4 to 7. The next round treats neighbours as
    // pairs, so the player in slot 0 meets the winner of group B in slot 1.
    const std::array<int, 8> slots{aFirst,
                                   groupB_TeamDetails[0].TeamIndex,
                                   groupC_TeamDetails[0].TeamIndex,
                                   groupD_TeamDetails[0].TeamIndex,
                                   aSecond,
                                   groupB_TeamDetails[1].TeamIndex,
                                   groupC_TeamDetails[1].TeamIndex,
                                   groupD_TeamDetails[1].TeamIndex};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        gc::setLeaguesRoundOf8Teams(static_cast<int>(i), slots[i]);
        RoundOf8_TeamsDetails[i].TeamIndex = slots[i];
    }
}

// Slot 0 is the player, whose win removes the team in slot 1. The others are drawn from the
// remaining pairs: slot 1 from 2 or 3, slot 2 from 4 or 5, slot 3 from 6 or 7. Only storage is
// written; the records follow in SetRoundOf4Teams_InArray.
void WorldCupManager::Random4TeamsWinInRoundof8(int yourTeamIndex) {
    gc::setLeaguesRoundOf4Teams(0, yourTeamIndex);
    for (int slot = 1; slot < 4; ++slot)
        gc::setLeaguesRoundOf4Teams(slot, gc::getLeaguesRoundOf8Teams(Random::Range(2 * slot, 2 * slot + 2)));
}

// The player has beaten slot 1 of the last four, so the other finalist is slot 2 or 3. The round
// of four must already be stored.
void WorldCupManager::Random2TeamsWinInRoundof4(int yourTeamIndex) {
    gc::setLeaguesRoundOf2Teams(0, yourTeamIndex);
    gc::setLeaguesRoundOf2Teams(1, gc::getLeaguesRoundOf4Teams(Random::Range(2, 4)));
}

// This and the two methods below load a stored round into the records, filling in only the team
// index; the round before it is left as it was.
void WorldCupManager::SetRoundOf8Teams_InArray() {
    for (std::size_t i = 0; i < RoundOf8_TeamsDetails.size(); ++i)
        RoundOf8_TeamsDetails[i].TeamIndex = gc::getLeaguesRoundOf8Teams(static_cast<int>(i));
}
void WorldCupManager::SetRoundOf4Teams_InArray() {
    for (std::size_t i = 0; i < RoundOf4_TeamsDetails.size(); ++i)
        RoundOf4_TeamsDetails[i].TeamIndex = gc::getLeaguesRoundOf4Teams(static_cast<int>(i));
}
void WorldCupManager::SetRoundOf2Teams_InArray() {
    for (std::size_t i = 0; i < RoundOf2_TeamsDetails.size(); ++i)
        RoundOf2_TeamsDetails[i].TeamIndex = gc::getLeaguesRoundOf2Teams(static_cast<int>(i));
}
