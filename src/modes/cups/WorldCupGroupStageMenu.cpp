/*
 * Runs the group stage screen of a cup: it draws teams into four groups of four, shows the
 * standings and decides where the play button leads. On enabling, the stored state selects either
 * a new draw after a short delay or the tables of the cup in progress. The draw runs as a chain
 * from group A to group D and writes to storage. The tables are then rebuilt from storage into
 * WorldCupManager's group records, which supply the rows, the player's position and the opponent
 * list. Two session-wide events report a finished draw and shown standings.
 */
#include "modes/cups/WorldCupGroupStageMenu.h"

#include <algorithm>
#include <string>

#include "data/CupKeys.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/WorldCupStageScreens.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gc = GameConstants;
using platform::Log;
using platform::Random;

namespace {

// The events belong to the session and not to a menu object, so listeners can subscribe through
// the static accessors before the screen exists.
struct ScreenEvents {
    platform::Event<const WorldCupGroupStageMenu::Draw&> draw;
    platform::Event<const WorldCupGroupStageMenu&> standings;
};

}  // namespace

platform::Event<const WorldCupGroupStageMenu::Draw&>& WorldCupGroupStageMenu::DrawMade() {
    return sessionPart<ScreenEvents>().draw;
}
platform::Event<const WorldCupGroupStageMenu&>& WorldCupGroupStageMenu::StandingsShown() {
    return sessionPart<ScreenEvents>().standings;
}

void WorldCupGroupStageMenu::onEnable() {
    registerSingleton(*this, SingletonRule::FirstWins);
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) {
        Log::error("WorldCupGroupStageMenu: WorldCupManager.instance is null");
        return;
    }
    TeamsListTemp = cups->TeamsList;
    TeamSelected = gc::getLeaguesTeamSelected();
    if (gc::getLeaguesStartStatus() != "InProgress") {
        startDraw();
        Log::debug("worldcup group stage meny if");
        return;
    }
    if (!storedDrawIsSound()) {
        // A draw cut off before it ended, or damaged data: the tables cannot be shown, so draw again.
        Log::error("WorldCupGroupStageMenu: stored cup has an empty or unknown team slot; drawing again");
        // An unknown own team is replaced by team 0 in storage as well, since startDraw reads the
        // selection from there again.
        if (!cups::validTeam(TeamSelected)) {
            TeamSelected = 0;
            gc::setLeaguesTeamSelected(0);
        }
        startDraw();
        return;
    }
    Log::debug("setTeamDetailsInArrays");
    setTeamDetailsInArrays();
    Log::debug("worldcup group stage meny else");
}

// Checks the player's team and all 16 slots. A draw cut off during its delay is caught here
// because startDraw has by then stored InProgress and emptied the slots.
bool WorldCupGroupStageMenu::storedDrawIsSound() {
    if (!cups::validTeam(gc::getLeaguesTeamSelected())) return false;
    for (const cups::GroupKeys& g : cups::groupKeys())
        for (int slot = 0; slot < 4; ++slot)
            if (!cups::validTeam(g.team(slot))) return false;
    return true;
}

// Empties the slots but not the points, which are stored by team and set to 0 when a team is
// placed.
void WorldCupGroupStageMenu::resetTeamsPref() {
    for (const cups::GroupKeys& g : cups::groupKeys())
        for (int slot = 0; slot < 4; ++slot)
            g.setTeam(slot, WorldCupManager::kEmptySlot);
}

void WorldCupGroupStageMenu::startDraw() {
    gc::setLeaguesStartStatus("InProgress");
    resetTeamsPref();
    clearTables();
    // The draw erases the teams it places from TeamsListTemp, so a new draw needs a fresh copy of
    // the full list.
    if (WorldCupManager* cups = WorldCupManager::instance()) TeamsListTemp = cups->TeamsList;
    TeamSelected = gc::getLeaguesTeamSelected();
    // Cancelled first so that a second start within the delay leaves one draw pending, not two
    // that would both place the player's team.
    cancelInvoke("setYourTeamInRandomGroup");
    invoke("setYourTeamInRandomGroup", kDrawDelay, &WorldCupGroupStageMenu::setYourTeamInRandomGroup);
}

void WorldCupGroupStageMenu::setYourTeamInRandomGroup() {
    // The group is A whatever the name says; only the slot, 0 to 3, is random. This is why the
    // opponent list, the player's position and the highlighted row look at group A alone. Erasing
    // the team from the list below keeps it from being drawn a second time.
    const int p = Random::Range(0, 4);
    gc::setLeaguesGroupATeams(p, TeamSelected);
    gc::setLeaguesGroupATeamsPoints(TeamSelected, 0);
    std::erase(TeamsListTemp, TeamSelected);
    setGroupATeamsRandomly();
}

void WorldCupGroupStageMenu::drawGroup(int group) {
    const cups::GroupKeys& g = cups::groupKeys()[static_cast<std::size_t>(group)];
    for (int slot = 0; slot < 4; ++slot) {
        // Skips the slot the player's team already holds in group A: with p = 2 the loop fills
        // slots 0, 1 and 3. The other groups start empty and take four teams.
        if (g.team(slot) != WorldCupManager::kEmptySlot) continue;
        if (TeamsListTemp.empty()) {
            Log::error("WorldCupGroupStageMenu: no team left to draw for group " + std::string(g.name));
            return;
        }
        // The upper bound is excluded, so k is a valid index: with 15 teams left it runs from 0 to
        // 14.
        const int k = Random::Range(0, static_cast<int>(TeamsListTemp.size()));
        const int team = TeamsListTemp[static_cast<std::size_t>(k)];
        g.setTeam(slot, team);
        g.setPoints(team, 0);
        std::erase(TeamsListTemp, team);
    }
}

void WorldCupGroupStageMenu::setGroupATeamsRandomly() {
    drawGroup(0);
    setGroupBTeamsRandomly();
}
void WorldCupGroupStageMenu::setGroupBTeamsRandomly() {
    drawGroup(1);
    setGroupCTeamsRandomly();
}
void WorldCupGroupStageMenu::setGroupCTeamsRandomly() {
    drawGroup(2);
    setGroupDTeamsRandomly();
}
void WorldCupGroupStageMenu::setGroupDTeamsRandomly() {
    drawGroup(3);
    // Has to come before setOppositionTeam, which picks the opponents from the group A records
    // that this call rebuilds.
    setTeamDetailsInArrays();
    setOppositionTeam();
    WorldCupManager* cups = WorldCupManager::instance();
    Draw draw{cups ? cups->_leagueState : LeagueState::None, {}, {}};
    for (std::size_t g = 0; g < 4; ++g)
        for (int slot = 0; slot < 4; ++slot)
            draw.groups[g][static_cast<std::size_t>(slot)] = cups::groupKeys()[g].team(slot);
    for (int k = 0; k < 3; ++k)
        draw.opponents[static_cast<std::size_t>(k)] = gc::getLeagues_OppositionTeams(k);
    DrawMade().raise(draw);
}

// A fresh list each draw, so a second cup in a run never plays the first cup's opponents.
void WorldCupGroupStageMenu::setOppositionTeam() {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) return;
    cups->TeamsOpponentListTemp.clear();
    // The other three teams of group A become opponents 0 to 2 in table order. Right after the
    // draw all have 0 points and stand in slot order, so slots holding 7, 12, 3 and 9 with the
    // player as 3 give 7, 12, 9.
    for (const groupStageTeamsDetails& r : cups->groupA_TeamDetails)
        if (r.TeamIndex != TeamSelected) cups->TeamsOpponentListTemp.push_back(r.TeamIndex);
    for (std::size_t k = 0; k < cups->TeamsOpponentListTemp.size(); ++k)
        gc::setLeagues_OppositionTeams(static_cast<int>(k), cups->TeamsOpponentListTemp[k]);
    // Index 0 stands for the first group match; once it is stored, the play button no longer finds
    // kNoOpponent.
    gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(0);
}

void WorldCupGroupStageMenu::setTeamDetailsInArrays() {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) return;
    // The order matters: sorting refreshes the records, the player's position is looked up in
    // them, and the tables and the event's listeners use both.
    sortAllGroupDecending();
    setGroupATeamsPreviouslySet();
    fillTables();
    StandingsShown().raise(*this);
    // With three matches played and a place in the top two, the teams of the next round are stored
    // as soon as the standings show, before the play button is pressed.
    if (gc::getLeagues_CurrentOppositionTeamIndex_GroupStage() >= 3 && SelectedTeamPositionInGroup >= 1 &&
        SelectedTeamPositionInGroup <= 2)
        cups->SetTop2Teamfrom_RoundOf16_InPrefs();
}

// Rebuilt from storage; equal points keep slot order.
void WorldCupGroupStageMenu::sortAllGroupDecending() {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) return;
    const cups::Standings s = cups::readStandings(TeamSelected);
    cups->groupA_TeamDetails = s.groups[0];
    cups->groupB_TeamDetails = s.groups[1];
    cups->groupC_TeamDetails = s.groups[2];
    cups->groupD_TeamDetails = s.groups[3];
}

void WorldCupGroupStageMenu::setGroupATeamsPreviouslySet() {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) return;
    // Positions count from 1. 0 remains if the player's team is not in group A, and
    // playButtonClicked then treats the team as not qualified.
    SelectedTeamPositionInGroup = 0;
    for (const groupStageTeamsDetails& r : cups->groupA_TeamDetails)
        if (r.TeamIndex == TeamSelected) SelectedTeamPositionInGroup = r.GroupPosition;
}

namespace {

// Positions of the parts within a table row. The texts run from kName to kLastText, and colourRow
// passes over a position that has no text.
constexpr std::size_t kHighlight = 0, kFlag = 1, kName = 2, kPoints = 3, kLastText = 5;

void colourRow(platform::GameObject& row, const platform::Color& colour) {
    for (std::size_t i = kName; i <= kLastText; ++i)
        if (auto* text = cupscreens::partOf<platform::ui::Text>(row, i)) text->setColor(colour);
}

void showPart(platform::GameObject& row, std::size_t i, bool shown) {
    if (platform::GameObject* o = cupscreens::part(row, i)) o->setActive(shown);
}

}  // namespace

void WorldCupGroupStageMenu::fillTables() {
    const WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) return;
    const std::array<const Rows*, 4> rows = {&GroupATeams, &GroupBTeams, &GroupCTeams, &GroupDTeams};
    const std::array<const WorldCupManager::Group*, 4> groups = {
        &cups->groupA_TeamDetails, &cups->groupB_TeamDetails, &cups->groupC_TeamDetails,
        &cups->groupD_TeamDetails};
    for (std::size_t g = 0; g < rows.size(); ++g)
        for (std::size_t i = 0; i < 4; ++i) {
            platform::GameObject* row = (*rows[g])[i].get();
            if (!row) continue;
            const groupStageTeamsDetails& record = (*groups[g])[i];
            showPart(*row, kFlag, true);
            cupscreens::showTeam(*row, kFlag, kName, record.TeamIndex);
            if (auto* points = cupscreens::partOf<platform::ui::Text>(*row, kPoints))
                points->setText(std::to_string(record.Points));
        }
    // Turns the position, counted from 1, into a row index: position 2 highlights row 1. Position
    // 0 falls back to the top row.
    const std::size_t highlighted =
        SelectedTeamPositionInGroup > 0 ? static_cast<std::size_t>(SelectedTeamPositionInGroup - 1) : 0;
    for (std::size_t i = 0; i < GroupATeams.size(); ++i) {
        platform::GameObject* row = GroupATeams[i].get();
        if (!row) continue;
        showPart(*row, kHighlight, i == highlighted);
        // The highlighted row takes unSelectedTextColor and the others selectedTextColor, the
        // reverse of what the names suggest.
        colourRow(*row, i == highlighted ? unSelectedTextColor : selectedTextColor);
    }
}

// Until the draw has placed the teams, no row shows the last cup's.
void WorldCupGroupStageMenu::clearTables() {
    for (const Rows* rows : {&GroupATeams, &GroupBTeams, &GroupCTeams, &GroupDTeams})
        for (const auto& row : *rows) {
            if (!row) continue;
            showPart(*row, kFlag, false);
            for (std::size_t i : {kName, kPoints})
                if (auto* text = cupscreens::partOf<platform::ui::Text>(*row, i)) text->setText("");
            showPart(*row, kHighlight, false);
        }
}

void WorldCupGroupStageMenu::HomeButtonClicked() {
    if (MenuManager* hub = MenuManager::Instance()) hub->SettingsMainButton();
    gameObject().setActive(false);
}

void WorldCupGroupStageMenu::playButtonClicked() {
    WorldCupManager* cups = WorldCupManager::instance();
    MenuManager* hub = MenuManager::Instance();
    // Until the draw has placed the player's team there is no opponent; read as three played, the cup would
    // end.
    if (gc::getLeagues_CurrentOppositionTeamIndex_GroupStage() == WorldCupManager::kNoOpponent) {
        Log::debug("playButtonClicked: the draw has not placed the teams yet; ignored");
        return;
    }
    // The index moves through the three group opponents, so 0, 1 and 2 lead to another match and 3
    // ends the group stage.
    if (gc::getLeagues_CurrentOppositionTeamIndex_GroupStage() < 3) {
        if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("GamePlayBG", true);
        gc::setLeaguesStage("GroupStage");
        if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance()) {
            if (staging->Screen) staging->Screen->setActive(false);
        } else {
            Log::debug("playButtonClicked: LevelEndCelebrationManager.instance is null");
            return;
        }
        if (hub) hub->setSettingsButton(true);
        cupscreens::startNextMatch();
    } else {
        if (!cups) {
            Log::debug("playButtonClicked: WorldCupManager.instance is null");
            return;
        }
        if (!hub) {
            Log::debug("playButtonClicked: MenuManager.Instance is null");
            return;
        }
        // Places 1 and 2 go on to the quarter-final; 3, 4 and the unknown 0 end the cup. Storing
        // NotInProgress makes the next opening of this screen start a new draw.
        if (SelectedTeamPositionInGroup == 1 || SelectedTeamPositionInGroup == 2) {
            gc::setLeaguesStage("QuarterFinal");
            if (HudManager* hud = HudManager::instance()) hud->updateTournamanentRoundName_WorldCup();
            cupscreens::open(cupscreens::CupPanel::KnockoutStage);
        } else {
            gc::setLeaguesStartStatus("NotInProgress");
            gc::setLeaguesStage("WorldCupFail");
            cupscreens::open(cupscreens::CupPanel::Exit);
            if (hub->WorldCupDefeatText) hub->WorldCupDefeatText->setText("defeat");
        }
    }
    // Reached once a match or another screen has been opened; the early returns above leave this
    // menu showing.
    gameObject().setActive(false);
}
