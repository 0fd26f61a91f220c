/*
 * Stores cup progress in Prefs under a separate key for each cup, choosing the key from the league
 * state of WorldCupManager. Each setting has a KeySet, and the accessors resolve it anew on each
 * call, so the same getter answers for another cup as soon as the league state changes. The state
 * must therefore be set before progress is read or written. With no active cup, the accessors
 * differ: some log and return 0 or an empty result, some do so silently, and a few fall back to
 * the World Cup key.
 */
#include "data/CupKeys.h"

#include "modes/cups/WorldCupManager.h"
#include "platform/log.h"
#include "platform/prefs.h"

using platform::Prefs;

namespace GameConstants {

namespace {

constexpr std::string_view kNoCupError =
    "GameConstants: WorldCupManager league state is not a cup; stored settings not accessed";

// The sets below are filled by position, in the order World Cup, Champions League, Women's League.
// All three members have the same type, so a swapped pair would compile and mix up the progress of
// two cups.
struct KeySet {
    std::string_view worldCup;
    std::string_view championsLeague;
    std::string_view womensLeague;
};

constexpr KeySet kStartStatus{_WorldCupStartStatus, _ChampionsLeagueStartStatus, _WomensLeagueStartStatus};
constexpr KeySet kTeamSelected{_WorldCupTeamSelected, _ChampionsLeagueTeamSelected,
                               _WomensLeagueTeamSelected};
constexpr KeySet kOppositionTeams{_WorldCupOppositionTeams, _ChampionsLeagueOppositionTeams,
                                  _WomensLeagueOppositionTeams};
constexpr KeySet kCurrentOpposition{_CurrentOppositionTeamIndex, _ChampionsLeagueCurrentOppositionTeamIndex,
                                    _WomensLeagueCurrentOppositionTeamIndex};
// The group and round entries, like the opposition teams, are prefixes: itemKey adds a number to
// form the key that is really stored.
constexpr KeySet kGroupATeam{_WorldCupGroupATeam, _ChampionsLeagueGroupATeam, _WomensLeagueGroupATeam};
constexpr KeySet kGroupBTeam{_WorldCupGroupBTeam, _ChampionsLeagueGroupBTeam, _WomensLeagueGroupBTeam};
constexpr KeySet kGroupCTeam{_WorldCupGroupCTeam, _ChampionsLeagueGroupCTeam, _WomensLeagueGroupCTeam};
constexpr KeySet kGroupDTeam{_WorldCupGroupDTeam, _ChampionsLeagueGroupDTeam, _WomensLeagueGroupDTeam};
constexpr KeySet kGroupAPoint{_WorldCupGroupATeamPoint, _ChampionsLeagueGroupATeamPoint,
                              _WomensLeagueGroupATeamPoint};
constexpr KeySet kGroupBPoint{_WorldCupGroupBTeamPoint, _ChampionsLeagueGroupBTeamPoint,
                              _WomensLeagueGroupBTeamPoint};
constexpr KeySet kGroupCPoint{_WorldCupGroupCTeamPoint, _ChampionsLeagueGroupCTeamPoint,
                              _WomensLeagueGroupCTeamPoint};
constexpr KeySet kGroupDPoint{_WorldCupGroupDTeamPoint, _ChampionsLeagueGroupDTeamPoint,
                              _WomensLeagueGroupDTeamPoint};
constexpr KeySet kRoundOf8{_WorldCupRoundOf8Teams, _ChampionsLeagueRoundOf8Teams, _WomensLeagueRoundOf8Teams};
constexpr KeySet kRoundOf4{_WorldCupRoundOf4Teams, _ChampionsLeagueRoundOf4Teams, _WomensLeagueRoundOf4Teams};
constexpr KeySet kRoundOf2{_WorldCupRoundOf2Teams, _ChampionsLeagueRoundOf2Teams, _WomensLeagueRoundOf2Teams};
constexpr KeySet kStage{_WorldCupStage, _ChampionsLeagueStage, _WomensLeagueStage};
// The unlock count is a number and the unlock status below a word, kept under separate keys.
constexpr KeySet kUnlockCount{_OpenWorldUnlockStatus, _ChampionsLeagueOpenUnlockStatus,
                              _WomensLeagueOpenUnlockStatus};
constexpr KeySet kUnlockStatus{_WorldCupUnlockStatus, _ChampionsLeagueUnlockStatus,
                               _WomensLeagueUnlockStatus};
constexpr KeySet kStageCount{_WorldCupStageCount, _ChampionsLeagueStageCount, _WomensLeagueStageCount};

// No cup manager reads as no active cup.
LeagueState activeLeague() {
    const WorldCupManager* manager = WorldCupManager::instance();
    return manager != nullptr ? manager->_leagueState : LeagueState::None;
}

// An empty result covers None and any state that isn't one of the three cups. The callers decide
// whether that is logged, ignored or replaced.
std::optional<std::string_view> keyOfActiveCup(const KeySet& keys) {
    switch (activeLeague()) {
        case LeagueState::WorldCup:
            return keys.worldCup;
        case LeagueState::ChampionsLeague:
            return keys.championsLeague;
        case LeagueState::WomensLeague:
            return keys.womensLeague;
        default:
            return std::nullopt;
    }
}

// For accessors where a missing cup should be reported; the caller still has to handle the empty
// result.
std::optional<std::string_view> keyOrLog(const KeySet& keys) {
    auto key = keyOfActiveCup(keys);
    if (!key) platform::Log::error(kNoCupError);
    return key;
}

// For reads that need an answer even with no cup active; the World Cup value is used without a log
// entry.
std::string_view keyOrWorldCup(const KeySet& keys) {
    return keyOfActiveCup(keys).value_or(keys.worldCup);
}

// The number follows the prefix with no separator, so a prefix "Team" with 3 gives "Team3". The
// index isn't checked, and each distinct number addresses its own entry.
std::string itemKey(std::string_view prefix, int n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

// There are two fallbacks: def when a cup is active but nothing is stored, and 0 when no cup is
// active. A default of 99 is therefore not what a caller gets without a cup.
int readInt(const KeySet& keys, int def) {
    auto key = keyOrLog(keys);
    return key ? Prefs::GetInt(*key, def) : 0;
}

// Without an active cup the value is dropped after the error is logged, so nothing lands under
// another cup's key.
void writeInt(const KeySet& keys, int value) {
    if (auto key = keyOrLog(keys)) Prefs::SetInt(*key, value);
}

// Same fallbacks as readInt, applied to one numbered entry.
int readItem(const KeySet& keys, int i, int def) {
    auto key = keyOrLog(keys);
    return key ? Prefs::GetInt(itemKey(*key, i), def) : 0;
}

void writeItem(const KeySet& keys, int i, int value) {
    if (auto key = keyOrLog(keys)) Prefs::SetInt(itemKey(*key, i), value);
}

}  // namespace

// Reading and writing differ without an active cup: this returns the World Cup's word, while the
// setter stores nothing and logs nothing.
std::string getLeaguesStartStatus() {
    return Prefs::GetString(keyOrWorldCup(kStartStatus), "NotInProgress");
}
void setLeaguesStartStatus(std::string_view word) {
    if (auto key = keyOfActiveCup(kStartStatus)) Prefs::SetString(*key, word);
}

int getLeaguesTeamSelected() {
    return readInt(kTeamSelected, 0);
}
void setLeaguesTeamSelected(int value) {
    writeInt(kTeamSelected, value);
}
int getLeagues_OppositionTeams(int i) {
    return readItem(kOppositionTeams, i, 0);
}
void setLeagues_OppositionTeams(int i, int team) {
    writeItem(kOppositionTeams, i, team);
}
// Gives 99 until an index is stored for the active cup, so a stored 0 can be told from an unset
// entry.
int getLeagues_CurrentOppositionTeamIndex_GroupStage() {
    return readInt(kCurrentOpposition, 99);
}
void setLeagues_CurrentOppositionTeamIndex_GroupStage(int index) {
    writeInt(kCurrentOpposition, index);
}

// Group places also read as 99 until filled. Each group has its own prefix, so position 1 of group
// A and of group B are separate entries.
int getLeaguesGroupATeams(int position) {
    return readItem(kGroupATeam, position, 99);
}
void setLeaguesGroupATeams(int position, int team) {
    writeItem(kGroupATeam, position, team);
}
int getLeaguesGroupBTeams(int position) {
    return readItem(kGroupBTeam, position, 99);
}
void setLeaguesGroupBTeams(int position, int team) {
    writeItem(kGroupBTeam, position, team);
}
int getLeaguesGroupCTeams(int position) {
    return readItem(kGroupCTeam, position, 99);
}
void setLeaguesGroupCTeams(int position, int team) {
    writeItem(kGroupCTeam, position, team);
}
int getLeaguesGroupDTeams(int position) {
    return readItem(kGroupDTeam, position, 99);
}
void setLeaguesGroupDTeams(int position, int team) {
    writeItem(kGroupDTeam, position, team);
}

// Points start at 0 and are kept apart from the team entries; storing a team doesn't reset the
// points under the same number.
int getLeaguesGroupATeamsPoints(int i) {
    return readItem(kGroupAPoint, i, 0);
}
void setLeaguesGroupATeamsPoints(int i, int points) {
    writeItem(kGroupAPoint, i, points);
}
int getLeaguesGroupBTeamsPoints(int i) {
    return readItem(kGroupBPoint, i, 0);
}
void setLeaguesGroupBTeamsPoints(int i, int points) {
    writeItem(kGroupBPoint, i, points);
}
int getLeaguesGroupCTeamsPoints(int i) {
    return readItem(kGroupCPoint, i, 0);
}
void setLeaguesGroupCTeamsPoints(int i, int points) {
    writeItem(kGroupCPoint, i, points);
}
int getLeaguesGroupDTeamsPoints(int i) {
    return readItem(kGroupDPoint, i, 0);
}
void setLeaguesGroupDTeamsPoints(int i, int points) {
    writeItem(kGroupDPoint, i, points);
}

// The knockout rounds default to 0, not 99 as the groups do, so an unfilled place reads the same
// as a stored 0.
int getLeaguesRoundOf8Teams(int position) {
    return readItem(kRoundOf8, position, 0);
}
void setLeaguesRoundOf8Teams(int position, int team) {
    writeItem(kRoundOf8, position, team);
}
int getLeaguesRoundOf4Teams(int position) {
    return readItem(kRoundOf4, position, 0);
}
void setLeaguesRoundOf4Teams(int position, int team) {
    writeItem(kRoundOf4, position, team);
}
int getLeaguesRoundOf2Teams(int position) {
    return readItem(kRoundOf2, position, 0);
}
void setLeaguesRoundOf2Teams(int position, int team) {
    writeItem(kRoundOf2, position, team);
}

// The empty result keeps "no cup active" apart from "GroupStage", which is what a cup with no
// stored stage returns.
std::optional<std::string> getLeaguesStage() {
    auto key = keyOrLog(kStage);
    if (!key) return std::nullopt;
    return Prefs::GetString(*key, "GroupStage");
}
void setLeaguesStage(std::string_view word) {
    if (auto key = keyOrLog(kStage)) Prefs::SetString(*key, word);
}

// The read falls back to the World Cup count without an active cup, but the setter then logs an
// error and stores nothing.
int getLeaguesUnlockStatusCount() {
    return Prefs::GetInt(keyOrWorldCup(kUnlockCount), 0);
}
void setLeaguesUnlockStatusCount(int count) {
    writeInt(kUnlockCount, count);
}

// Without an active cup this is empty and nothing is logged; a cup with no stored word reads as
// "Locked".
std::optional<std::string> getLeaguesUnlockStatus() {
    auto key = keyOfActiveCup(kUnlockStatus);
    if (!key) return std::nullopt;
    return Prefs::GetString(*key, "Locked");
}
// Writes the word to all three cups whatever the league state, so unlocking or locking through
// this call affects them together.
void setLeaguesUnlockStatus(std::string_view word) {
    Prefs::SetString(kUnlockStatus.worldCup, word);
    Prefs::SetString(kUnlockStatus.championsLeague, word);
    Prefs::SetString(kUnlockStatus.womensLeague, word);
}

// Returns 0 both for a cup with no stored count and for no active cup; neither this nor the setter
// logs the missing cup.
int getLeaguesStageCount() {
    auto key = keyOfActiveCup(kStageCount);
    return key ? Prefs::GetInt(*key, 0) : 0;
}
void setLeaguesStageCount(int state) {
    if (auto key = keyOfActiveCup(kStageCount)) Prefs::SetInt(*key, state);
}

}  // namespace GameConstants
