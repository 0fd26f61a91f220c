#pragma once
// The group-stage screen of a cup: it makes the draw when no cup is under way, and otherwise rebuilds the
// four group tables from storage, sorted, each time it is shown.
#include <array>
#include <vector>

#include "data/SessionSingletons.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class WorldCupGroupStageMenu : public platform::Component {
  public:
    static constexpr float kDrawDelay = 0.2f;

    // A finished draw: the slots of groups A to D and the player's three opponents.
    struct Draw {
        LeagueState cup;
        std::array<std::array<int, 4>, 4> groups;
        std::array<int, 3> opponents;
    };
    static platform::Event<const Draw&>& DrawMade();
    // The tables as the screen shows them, after every filling.
    static platform::Event<const WorldCupGroupStageMenu&>& StandingsShown();

    static WorldCupGroupStageMenu* instance() { return sessionInstance<WorldCupGroupStageMenu>(); }

    // Each row: 0 the player's highlight, 1 the flag, 2 the name, 3 the points, 4 and 5 texts in the row's
    // colour.
    using Rows = std::array<platform::Ref<platform::GameObject>, 4>;

    platform::Color selectedTextColor;    // the other teams of group A
    platform::Color unSelectedTextColor;  // the player's row
    Rows GroupATeams, GroupBTeams, GroupCTeams, GroupDTeams;
    std::vector<int> TeamsListTemp;
    int TeamSelected = 0;
    int SelectedTeamPositionInGroup = 0;

    void onEnable() override;
    // The next group match, or out of the group stage after the third: to the knockout screen from first or
    // second place, to the exit menu from third or fourth.
    void playButtonClicked();
    void HomeButtonClicked();

    void resetTeamsPref();
    void setYourTeamInRandomGroup();
    void setGroupATeamsRandomly();
    void setGroupBTeamsRandomly();
    void setGroupCTeamsRandomly();
    void setGroupDTeamsRandomly();
    void setOppositionTeam();
    void setTeamDetailsInArrays();
    void sortAllGroupDecending();
    void setGroupATeamsPreviouslySet();

    // Starts a draw: status "InProgress", empty slots, the player's team placed after the draw delay.
    void startDraw();
    // A stored cup in progress that can be shown: every slot holds a team the lists know.
    static bool storedDrawIsSound();

  private:
    void drawGroup(int group);
    // The sorted tables into the rows, the player's row highlighted; empty rows while a draw runs.
    void fillTables();
    void clearTables();
};
