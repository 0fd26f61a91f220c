#include "cup_commands.h"

#include "data/CupKeys.h"
#include "game_events.h"
#include "modes/cups/WorldCupGroupStageMenu.h"
#include "modes/cups/WorldCupManager.h"

namespace app {

namespace {

LeagueState activeCup() {
    const WorldCupManager* cups = WorldCupManager::instance();
    return cups ? cups->_leagueState : LeagueState::None;
}

}  // namespace

EventJson standingsFields() {
    namespace gc = GameConstants;
    const cups::Standings s = cups::readStandings(gc::getLeaguesTeamSelected());
    EventJson groups = EventJson::object();
    for (const WorldCupManager::Group& g : s.groups) {
        EventJson rows = EventJson::array();
        for (const groupStageTeamsDetails& r : g)
            rows.push_back({r.TeamIndex, r.Points});
        groups[g[0].GroupName] = rows;
    }
    return {{"cup", cups::cupNumber(activeCup())},
            {"stage", gc::getLeaguesStage().value_or("GroupStage")},
            {"cursor", gc::getLeagues_CurrentOppositionTeamIndex_GroupStage()},
            {"place", s.place},
            {"groups", groups}};
}

CommandResult cmdStandings(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: standings";
    if (!WorldCupManager::instance()) return "standings: there is no cup manager";
    if (activeCup() == LeagueState::None) return "standings: no cup is active";
    r.events().emit("standings", standingsFields());
    return {};
}

void GameEvents::addCupEvents() {
    WorldCupGroupStageMenu::DrawMade().add(this, [this](const WorldCupGroupStageMenu::Draw& d) {
        EventJson groups = EventJson::object();
        for (std::size_t g = 0; g < d.groups.size(); ++g)
            groups[cups::groupKeys()[g].name] = d.groups[g];
        out_.emit("cup_draw",
                  {{"cup", cups::cupNumber(d.cup)}, {"groups", groups}, {"opponents", d.opponents}});
    });
    WorldCupManager::MatchdayPlayed().add(this, [this](const WorldCupManager::Matchday& m) {
        out_.emit("matchday", {{"cup", cups::cupNumber(m.cup)},
                               {"rows", {{"B", m.rows[0]}, {"C", m.rows[1]}, {"D", m.rows[2]}}}});
    });
    WorldCupGroupStageMenu::StandingsShown().add(
        this, [this](const WorldCupGroupStageMenu&) { out_.emit("standings", standingsFields()); });
}

void GameEvents::removeCupEvents() {
    WorldCupGroupStageMenu::DrawMade().remove(this);
    WorldCupManager::MatchdayPlayed().remove(this);
    WorldCupGroupStageMenu::StandingsShown().remove(this);
}

}  // namespace app
