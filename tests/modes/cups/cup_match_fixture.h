#pragma once
// A World Cup match in the gameplay scene, with a drawn cup of teams 0 to 15 in slot order (the player is
// team 0, group A slot 0). Series are ended by setting the fifth pair's score.
#include "levelend/level_end_fixture.h"

#include "data/CupKeys.h"
#include "modes/cups/CupCutsceneScene.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/WorldCupHandlerGameplay.h"
#include "modes/cups/WorldCupManager.h"

class CupMatch : public LevelEnd {
  protected:
    // From a cup's end to the end of its trophy timeline, and a little more.
    static constexpr float kWonEnd = WorldCupHandlerGameplay::kTrophyDelay + cupcutscenes::kWonSeconds + 0.2f;
    static constexpr float kFailEnd =
        WorldCupHandlerGameplay::kTrophyDelay + cupcutscenes::kFailSeconds + 0.2f;

    WorldCupHandlerGameplay* h = nullptr;

    // The cup starts in the group stage and is then moved to `stage`, unless the stage was stored before the
    // start (a cup left in that stage).
    void enterCup(const char* stage, int cursor = 0, bool storedBeforeStart = false) {
        GameConstants::SetGameMode("Classic");
        play(5);
        WorldCupManager* cups = WorldCupManager::instance();
        ASSERT_NE(cups, nullptr);
        cups->_leagueState = LeagueState::WorldCup;
        cups->AssignArrays();
        GameConstants::setLeaguesStartStatus("InProgress");
        GameConstants::setLeaguesTeamSelected(0);
        for (std::size_t g = 0; g < 4; ++g)
            for (int s = 0; s < 4; ++s)
                cups::groupKeys()[g].setTeam(s, static_cast<int>(g) * 4 + s);
        for (int k = 0; k < 3; ++k)
            GameConstants::setLeagues_OppositionTeams(k, k + 1);
        GameConstants::setLeagues_CurrentOppositionTeamIndex_GroupStage(cursor);
        GameConstants::setLeaguesStage(storedBeforeStart ? stage : "GroupStage");
        GameConstants::SetGameMode("WorldCup");
        GamePlayManager::InPlaceModeStart().raise(GameMode::WorldCup);
        h = WorldCupHandlerGameplay::instance();
        ASSERT_NE(h, nullptr);
        if (!storedBeforeStart) GameConstants::setLeaguesStage(stage);
    }
    void endSeries(int player, int ai) {
        h->BeginSeries();
        h->Count_penalties = h->maxTurn;
        h->PlayerScore = player;
        h->AI_Score = ai;
        h->NextTurn();
    }
    static bool open(cupscreens::CupPanel kind) {
        platform::GameObject* p = cupscreens::panel(kind);
        return p && p->activeSelf();
    }
    static void close(cupscreens::CupPanel kind) { cupscreens::panel(kind)->setActive(false); }
};
