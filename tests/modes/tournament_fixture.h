#pragma once
// A penalty-tournament level in the gameplay scene as the ladder enters it. Rounds are ended by setting the
// scores of the fifth pair, so each case says the score it means; the dice opponent is left to its seed
// only where its draws are the point.
#include "levelend/level_end_fixture.h"

#include "data/FixedTables.h"
#include "data/Screens.h"
#include "modes/cups/TournamentHandler.h"

class Tournament : public LevelEnd {
  protected:
    static constexpr int kLevel = 36;        // a tournament level with no trophy
    static constexpr int kTrophyLevel = 48;  // a tournament level with a trophy

    TournamentHandler& t() const { return *TournamentHandler::instance(); }

    void playTournament(int level, int levelsPassed) {
        GenericVariables::setTotalLevelsPassed(levelsPassed);
        play(level);
        ASSERT_EQ(GameConstants::Mode(), GameConstants::kTournamentLevelType);
        ASSERT_NE(TournamentHandler::instance(), nullptr);
        run(1.1f);  // past the round reset that an in-place entry starts
    }
    // The round's fifth pair is kicked with the round at this score.
    void endRound(int player, int ai) {
        t().Count_penalties = t().maxTurn;
        t().PlayerScore = player;
        t().AI_Score = ai;
        t().NextTurn();
    }
    // Seconds until the condition holds, or -1.
    float secondsUntil(const std::function<bool()>& done, float limit = 20.0f) {
        const float from = now();
        return runUntil(done, limit) ? now() - from : -1.0f;
    }
    bool trophyPopUpShown() const { return MenuManager::Instance()->TrophyUnlockMenu->activeInHierarchy(); }
    bool summaryShown() const {
        return LevelCompleteMenu::Instance() &&
               LevelCompleteMenu::Instance()->gameObject().activeInHierarchy();
    }
};
