/*
 * Supplies the team data for the three cups and loads it into the manager. A team is known by its
 * number, which indexes the name list and the flag list of a cup alike, so the two must stay in
 * the same order and of the same length.
 */
#include "modes/cups/CupTeams.h"

#include <array>
#include <memory>
#include <string>

#include "modes/cups/WorldCupManager.h"

namespace cupteams {

namespace {

using Names = std::array<const char*, WorldCupManager::kTeams>;

// A surplus name fails to compile, but a missing one leaves a null pointer at the end, from which
// fillCup() would build a std::string.
constexpr Names kNations{"Aldoria", "Brevania", "Calderon", "Dunmark", "Estavia",  "Forlund",
                         "Galtria", "Hesperon", "Istrava",  "Jorvika", "Kestland", "Lumeria",
                         "Marovia", "Norvane",  "Ostrelia", "Pellucia"};
constexpr Names kClubs{"Red Harbour FC",     "Northgate United", "Silverton City",      "Ashford Rovers",
                       "Port Vale Athletic", "Kingsmere Town",   "Eastbrook Wanderers", "Riverside Albion",
                       "Westholm Rangers",   "Stonebridge FC",   "Highfield Olympic",   "Millbrook Sporting",
                       "Oakridge Celtic",    "Bayside Dynamo",   "Crestwood Villa",     "Lakeview Real"};
constexpr Names kWomens{"Aurora Ladies", "Bluebell WFC",   "Comet Women",       "Daisy Hill Ladies",
                        "Ember Women",   "Fernvale WFC",   "Gale Force Ladies", "Harbour Lights WFC",
                        "Iris Women",    "Juniper Ladies", "Kestrel WFC",       "Lark Rise Women",
                        "Meadow Ladies", "Nova WFC",       "Orchid Women",      "Poppy Field Ladies"};

void fillCup(const Names& names, const char* cup, LeagueState state, std::vector<std::string>& outNames,
             WorldCupManager::Flags& outFlags) {
    // Dividing by the scale cancels it when the flag is drawn: 72 by 48 becomes 480 by 320 at 0.15
    // and 240 by 160 at 0.3.
    const glm::vec2 size = kFlagBox / flagScale(state);
    outNames.assign(names.begin(), names.end());
    outFlags.clear();
    for (std::size_t i = 0; i < names.size(); ++i)
        outFlags.push_back(
            std::make_shared<platform::ui::Sprite>(std::string(cup) + "Flag." + std::to_string(i), size));
}

}  // namespace

void fill(WorldCupManager& cups) {
    // Cleared first, so that a second call does not append the numbers again.
    cups.TeamsList.clear();
    for (int team = 0; team < WorldCupManager::kTeams; ++team)
        cups.TeamsList.push_back(team);
    fillCup(kNations, "WorldCup", LeagueState::WorldCup, cups.WorldCupTeamsNamesList,
            cups.WorldCupTeamsImages);
    fillCup(kClubs, "ChampionsLeague", LeagueState::ChampionsLeague, cups.ChampionsTeamsNamesList,
            cups.ChampionsTeamsImages);
    fillCup(kWomens, "WomensLeague", LeagueState::WomensLeague, cups.WomensTeamsNamesList,
            cups.WomensTeamsImages);
    // The active lists get their full length but no content: until a cup's data is put in, a team
    // number is a valid index that yields a null flag and an empty name.
    cups.TeamsImages.assign(WorldCupManager::kTeams, nullptr);
    cups.TeamsNamesList.assign(WorldCupManager::kTeams, std::string());
}

}  // namespace cupteams
