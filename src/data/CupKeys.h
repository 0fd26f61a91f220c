#pragma once
// Cup progress in stored settings. The three cups keep the same kinds of values under their own keys; each
// accessor picks the key of the cup that the cup manager has active, so cup code is written once for all
// three.
#include <optional>
#include <string>
#include <string_view>

namespace GameConstants {

// Stored keys, World Cup / Champions League / Womens League. Two World Cup keys lack the cup prefix; they are
// in players' stored progress, so they stay as they are.
inline constexpr std::string_view _WorldCupStartStatus = "WorldCupStartStatus";
inline constexpr std::string_view _ChampionsLeagueStartStatus = "ChampionsLeagueStartStatus";
inline constexpr std::string_view _WomensLeagueStartStatus = "WomensLeagueStartStatus";

inline constexpr std::string_view _WorldCupTeamSelected = "WorldCupTeamSelected";
inline constexpr std::string_view _ChampionsLeagueTeamSelected = "ChampionsLeagueTeamSelected";
inline constexpr std::string_view _WomensLeagueTeamSelected = "WomensLeagueTeamSelected";

inline constexpr std::string_view _WorldCupOppositionTeams = "WorldCupOppositionTeams";
inline constexpr std::string_view _ChampionsLeagueOppositionTeams = "ChampionsLeagueOppositionTeams";
inline constexpr std::string_view _WomensLeagueOppositionTeams = "WomensLeagueOppositionTeams";

inline constexpr std::string_view _CurrentOppositionTeamIndex = "CurrentOppositionTeamIndex";
inline constexpr std::string_view _ChampionsLeagueCurrentOppositionTeamIndex =
    "ChampionsLeagueCurrentOppositionTeamIndex";
inline constexpr std::string_view _WomensLeagueCurrentOppositionTeamIndex =
    "WomensLeagueCurrentOppositionTeamIndex";

inline constexpr std::string_view _WorldCupGroupATeam = "WorldCupGroupATeam";
inline constexpr std::string_view _ChampionsLeagueGroupATeam = "ChampionsLeagueGroupATeam";
inline constexpr std::string_view _WomensLeagueGroupATeam = "WomensLeagueGroupATeam";

inline constexpr std::string_view _WorldCupGroupATeamPoint = "WorldCupGroupATeamPoint";
inline constexpr std::string_view _ChampionsLeagueGroupATeamPoint = "ChampionsLeagueGroupATeamPoint";
inline constexpr std::string_view _WomensLeagueGroupATeamPoint = "WomensLeagueGroupATeamPoint";

inline constexpr std::string_view _WorldCupGroupBTeam = "WorldCupGroupBTeam";
inline constexpr std::string_view _ChampionsLeagueGroupBTeam = "ChampionsLeagueGroupBTeam";
inline constexpr std::string_view _WomensLeagueGroupBTeam = "WomensLeagueGroupBTeam";

inline constexpr std::string_view _WorldCupGroupBTeamPoint = "WorldCupGroupBTeamPoint";
inline constexpr std::string_view _ChampionsLeagueGroupBTeamPoint = "ChampionsLeagueGroupBTeamPoint";
inline constexpr std::string_view _WomensLeagueGroupBTeamPoint = "WomensLeagueGroupBTeamPoint";

inline constexpr std::string_view _WorldCupGroupCTeam = "WorldCupGroupCTeam";
inline constexpr std::string_view _ChampionsLeagueGroupCTeam = "ChampionsLeagueGroupCTeam";
inline constexpr std::string_view _WomensLeagueGroupCTeam = "WomensLeagueGroupCTeam";

inline constexpr std::string_view _WorldCupGroupCTeamPoint = "WorldCupGroupCTeamPoint";
inline constexpr std::string_view _ChampionsLeagueGroupCTeamPoint = "ChampionsLeagueGroupCTeamPoint";
inline constexpr std::string_view _WomensLeagueGroupCTeamPoint = "WomensLeagueGroupCTeamPoint";

inline constexpr std::string_view _WorldCupGroupDTeam = "WorldCupGroupDTeam";
inline constexpr std::string_view _ChampionsLeagueGroupDTeam = "ChampionsLeagueGroupDTeam";
inline constexpr std::string_view _WomensLeagueGroupDTeam = "WomensLeagueGroupDTeam";

inline constexpr std::string_view _WorldCupGroupDTeamPoint = "WorldCupGroupDTeamPoint";
inline constexpr std::string_view _ChampionsLeagueGroupDTeamPoint = "ChampionsLeagueGroupDTeamPoint";
inline constexpr std::string_view _WomensLeagueGroupDTeamPoint = "WomensLeagueGroupDTeamPoint";

inline constexpr std::string_view _WorldCupRoundOf8Teams = "WorldCupRoundOf8Teams";
inline constexpr std::string_view _ChampionsLeagueRoundOf8Teams = "ChampionsLeagueRoundOf8Teams";
inline constexpr std::string_view _WomensLeagueRoundOf8Teams = "WomensLeagueRoundOf8Teams";

inline constexpr std::string_view _WorldCupRoundOf4Teams = "WorldCupRoundOf4Teams";
inline constexpr std::string_view _ChampionsLeagueRoundOf4Teams = "ChampionsLeagueRoundOf4Teams";
inline constexpr std::string_view _WomensLeagueRoundOf4Teams = "WomensLeagueRoundOf4Teams";

inline constexpr std::string_view _WorldCupRoundOf2Teams = "WorldCupRoundOf2Teams";
inline constexpr std::string_view _ChampionsLeagueRoundOf2Teams = "ChampionsLeagueRoundOf2Teams";
inline constexpr std::string_view _WomensLeagueRoundOf2Teams = "WomensLeagueRoundOf2Teams";

inline constexpr std::string_view _WorldCupStage = "WorldCupStage";
inline constexpr std::string_view _ChampionsLeagueStage = "ChampionsLeagueStage";
inline constexpr std::string_view _WomensLeagueStage = "WomensLeagueStage";

inline constexpr std::string_view _OpenWorldUnlockStatus = "OpenWorldUnlockStatus";
inline constexpr std::string_view _ChampionsLeagueOpenUnlockStatus = "ChampionsLeagueOpenUnlockStatus";
inline constexpr std::string_view _WomensLeagueOpenUnlockStatus = "WomensLeagueOpenUnlockStatus";

inline constexpr std::string_view _WorldCupUnlockStatus = "WorldCupUnlockStatus";
inline constexpr std::string_view _ChampionsLeagueUnlockStatus = "ChampionsLeagueUnlockStatus";
inline constexpr std::string_view _WomensLeagueUnlockStatus = "WomensLeagueUnlockStatus";

inline constexpr std::string_view _WorldCupStageCount = "WorldCupStageCount";
inline constexpr std::string_view _ChampionsLeagueStageCount = "ChampionsLeagueStageCount";
inline constexpr std::string_view _WomensLeagueStageCount = "WomensLeagueStageCount";
// Without an active cup, these log an error and write nothing; int getters then give 0 and string getters no
// value. The exceptions are noted.

// Reads the World Cup's status unless another cup is active.
std::string getLeaguesStartStatus();
// Writes nothing, and logs nothing, without an active cup.
void setLeaguesStartStatus(std::string_view word);
int getLeaguesTeamSelected();
void setLeaguesTeamSelected(int value);
int getLeagues_OppositionTeams(int i);
void setLeagues_OppositionTeams(int i, int team);
int getLeagues_CurrentOppositionTeamIndex_GroupStage();
void setLeagues_CurrentOppositionTeamIndex_GroupStage(int index);

int getLeaguesGroupATeams(int position);
void setLeaguesGroupATeams(int position, int team);
int getLeaguesGroupBTeams(int position);
void setLeaguesGroupBTeams(int position, int team);
int getLeaguesGroupCTeams(int position);
void setLeaguesGroupCTeams(int position, int team);
int getLeaguesGroupDTeams(int position);
void setLeaguesGroupDTeams(int position, int team);

int getLeaguesGroupATeamsPoints(int i);
void setLeaguesGroupATeamsPoints(int i, int points);
int getLeaguesGroupBTeamsPoints(int i);
void setLeaguesGroupBTeamsPoints(int i, int points);
int getLeaguesGroupCTeamsPoints(int i);
void setLeaguesGroupCTeamsPoints(int i, int points);
int getLeaguesGroupDTeamsPoints(int i);
void setLeaguesGroupDTeamsPoints(int i, int points);

int getLeaguesRoundOf8Teams(int position);
void setLeaguesRoundOf8Teams(int position, int team);
int getLeaguesRoundOf4Teams(int position);
void setLeaguesRoundOf4Teams(int position, int team);
int getLeaguesRoundOf2Teams(int position);
void setLeaguesRoundOf2Teams(int position, int team);

std::optional<std::string> getLeaguesStage();
void setLeaguesStage(std::string_view word);

// Reads the World Cup's count unless another cup is active.
int getLeaguesUnlockStatusCount();
void setLeaguesUnlockStatusCount(int count);

// No value, and no log, without an active cup.
std::optional<std::string> getLeaguesUnlockStatus();
// Unlocking one cup unlocks all three, whatever cup is active.
void setLeaguesUnlockStatus(std::string_view word);

// Silent without an active cup: 0, and nothing written.
int getLeaguesStageCount();
void setLeaguesStageCount(int state);

}  // namespace GameConstants
