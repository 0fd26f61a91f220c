#pragma once
// The cup manager: which of the three cups is active, the team lists, the in-memory group and knockout
// tables, and the cup's bookkeeping (reset, matchday points, round of eight, simulated knockout winners).
// Everything stored goes through the league key sets, so one logic serves all three cups.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/ui/image.h"

// The cup that is current; not stored.
enum class LeagueState : int { None = 0, WorldCup = 1, ChampionsLeague = 2, WomensLeague = 3 };

// One row of a group or bracket table.
struct groupStageTeamsDetails {
    int TeamIndex = 0;
    int Points = 0;
    std::string GroupName;
    int GroupPosition = 0;
};

class WorldCupManager : public platform::Component {
  public:
    using Flags = std::vector<std::shared_ptr<platform::ui::Sprite>>;
    using Group = std::array<groupStageTeamsDetails, 4>;

    static constexpr int kTeams = 16;
    static constexpr int kEmptySlot = 99;
    static constexpr int kNoOpponent = 99;

    // The simulated rows of one matchday, groups B to D.
    struct Matchday {
        LeagueState cup;
        std::array<int, 3> rows;
    };
    static platform::Event<const Matchday&>& MatchdayPlayed();

    // The first manager to be enabled; empty again once its object is gone.
    static WorldCupManager* instance() { return sessionInstance<WorldCupManager>(); }

    LeagueState _leagueState = LeagueState::None;
    std::vector<int> TeamsList;
    // Flags and names of the active cup's teams, by team number.
    Flags TeamsImages;
    std::vector<std::string> TeamsNamesList;
    std::vector<std::string> WorldCupTeamsNamesList, ChampionsTeamsNamesList, WomensTeamsNamesList;
    Flags WorldCupTeamsImages, ChampionsTeamsImages, WomensTeamsImages;

    std::vector<int> TeamsOpponentListTemp;
    Group groupA_TeamDetails, groupB_TeamDetails, groupC_TeamDetails, groupD_TeamDetails;
    std::array<groupStageTeamsDetails, 8> RoundOf8_TeamsDetails;
    std::array<groupStageTeamsDetails, 4> RoundOf4_TeamsDetails;
    std::array<groupStageTeamsDetails, 2> RoundOf2_TeamsDetails;

    void onEnable() override;

    void AssignArrays();
    void resetAllPrevousDetails();

    // The rest of a group matchday: group A's idle pair and groups B to D.
    void simulateMatchday();
    void setPointsGroupATeamsRandomly();
    void setPointsGroupBTeamsRandomly();
    void setPointsGroupCTeamsRandomly();
    void setPointsGroupDTeamsRandomly();
    void groupA_PointsSetter(int index, int points);
    void groupB_PointsSetter(int index, int points);
    void groupC_PointsSetter(int index, int points);
    void groupD_PointsSetter(int index, int points);

    void SetTop2Teamfrom_RoundOf16_InPrefs();
    void Random4TeamsWinInRoundof8(int yourTeamIndex);
    void Random2TeamsWinInRoundof4(int yourTeamIndex);
    void SetRoundOf8Teams_InArray();
    void SetRoundOf4Teams_InArray();
    void SetRoundOf2Teams_InArray();

    // The team the player meets now: the opponent slot at the cursor, or -1 with no valid cursor.
    int currentOpponent() const;

  private:
    int matchdayRow(int group);
    std::array<int, 3> matchdayRows_{};
};

namespace cups {

// Points for slots 0 to 3 in each of the matchday rows of a simulated group.
inline constexpr std::array<std::array<int, 4>, 11> kMatchdayTable{{
    {3, 0, 3, 0},
    {1, 1, 1, 1},
    {3, 0, 1, 1},
    {0, 3, 0, 3},
    {0, 0, 3, 3},
    {3, 0, 0, 3},
    {3, 3, 0, 0},
    {0, 3, 1, 1},
    {1, 3, 0, 1},
    {1, 1, 0, 3},
    {1, 1, 3, 0},
}};

// 1 to 3 for a cup, 0 for none: the number the runner and the events use.
inline int cupNumber(LeagueState s) {
    return static_cast<int>(s);
}

// The stored group tables, one accessor set per group letter.
struct GroupKeys {
    const char* name;
    int (*team)(int slot);
    void (*setTeam)(int slot, int team);
    int (*points)(int team);
    void (*setPoints)(int team, int points);
};
const std::array<GroupKeys, 4>& groupKeys();

// The four groups as stored, each sorted by points, highest first, equal points in slot order; `place` is the
// 1-based place of `playerTeam` in group A, 0 when it is not there.
struct Standings {
    std::array<WorldCupManager::Group, 4> groups;
    int place = 0;
};
Standings readStandings(int playerTeam);

// A team number the lists can show.
inline bool validTeam(int team) {
    return team >= 0 && team < WorldCupManager::kTeams;
}

}  // namespace cups
