// The penalty tournament: the dice opponent, the rounds and their pop-ups, the level's end and its skips.
#include "modes/tournament_fixture.h"

#include "kick/Shoot.h"
#include "levelplay/CutsceneNotice.h"
#include "modes/cups/PenaltySeries.h"
#include "modes/cups/TournamentLevelPassedMenu.h"

namespace gc = GameConstants;

// Runs penalty tournament rounds and follows each outcome: a won round leads to the next tree, a
// draw is played again, and a lost round or a won final ends the level. Several tests write the
// last pair's score through endRound and then time the screen that follows, while this first one
// samples the opponent's chance of scoring. The round is held in the flags QuarterFinal, SemiFinal
// and Final, so a test that jumps ahead has to clear the old flag as well as set the new one.
// Level ends arrive in results and kicks on the Kicked event.
TEST_F(Tournament, TheOpponentAnswersEachKickInTheSameCallAtItsRoundsOdds) {
    playTournament(kLevel, 1);
    struct Round {
        bool quarter, semi, final;
        double odds;
    };
    const Round rounds[] = {
        {true, false, false, 0.25}, {false, true, false, 1.0 / 3}, {false, false, true, 0.5}};
    for (const Round& r : rounds) {
        t().QuarterFinal = r.quarter;
        t().SemiFinal = r.semi;
        t().Final = r.final;
        t().Count_penalties = 0;
        int kicks = 0;
        // The listener is on for this one shot, and no step runs before the checks, so the count
        // covers what happened inside the call.
        penaltyseries::Kicked().add(this, [&](const penaltyseries::Kick&) { ++kicks; });
        shot(true, Area::CornerLeft);
        penaltyseries::Kicked().remove(this);
        EXPECT_EQ(kicks, 1) << "the opponent kicks in the same call";
        EXPECT_EQ(t().Count_penalties, 1);
        // With 3000 draws the standard deviation of the share is about 0.009 at odds of one half,
        // and smaller at the other odds. The tolerance of 0.03 is thus more than three deviations
        // wide.
        constexpr int kKicks = 3000;
        int goals = 0;
        for (int i = 0; i < kKicks; ++i) {
            // Going back to turn 0 before each draw keeps the loop from reaching the fifth pair,
            // which would end the round.
            t().Count_penalties = 0;
            const int before = t().AI_Score;
            t().AiShoot();
            // The difference is 1 for a goal and 0 for a miss, so goals left from earlier rounds
            // do not matter.
            goals += t().AI_Score - before;
        }
        EXPECT_NEAR(static_cast<double>(goals) / kKicks, r.odds, 0.03) << r.odds;
    }
}

TEST_F(Tournament, AWonRoundShowsTheRoundPassedPopUpThenTheNextTree) {
    playTournament(kLevel, 1);
    struct Step {
        int treeAfter;  // tree pop-up of the next round
        int caption;    // the round-passed caption shown
    };
    // The second pass continues from the semi-final that the first one reached, so the steps
    // cannot be swapped. The quarter-final shows caption 0 and the semi-final caption 1.
    for (const Step s : {Step{screens::TournamentTreeFirst + 1, 0}, Step{screens::TournamentTreeLast, 1}}) {
        endRound(3, 1);
        step();
        EXPECT_FALSE(Shoot::share()->_enableTouch);
        EXPECT_NEAR(secondsUntil([&] { return popUpShown(screens::TournamentLevelPass); }), 0.5f, 0.02f);
        const auto& captions = TournamentLevelPassedMenu::instance()->TournamentStageText;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(captions[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i == s.caption) << i;
        ASSERT_TRUE(platform::ui::pressButton("MenuManager.NextClickTournamentLevelPassScreen"));
        EXPECT_NEAR(secondsUntil([&] { return popUpShown(s.treeAfter); }), 0.1f, 0.02f);
        // A sum of 0 means that all three counters were cleared, as none of them goes below 0.
        EXPECT_EQ(t().Count_penalties + t().PlayerScore + t().AI_Score, 0);
        // The next round is kicked from a fresh turn.
        ASSERT_TRUE(platform::ui::pressButton("MenuManager.NextButtonTournamentTreePanel"));
        // Checked without a step in between: the press itself must give touch back.
        EXPECT_TRUE(Shoot::share()->_enableTouch);
        run(0.2f);
    }
    EXPECT_TRUE(t().Final);
    EXPECT_FALSE(t().QuarterFinal || t().SemiFinal);
}

TEST_F(Tournament, ADrawnRoundIsPlayedAgainASecondLater) {
    playTournament(kLevel, 1);
    // A draw with goals and one without. At 0-0 the scores look the same before and after the
    // reset, so there the turn count is what shows it.
    for (int score : {5, 0}) {
        endRound(score, score);
        // 0.95 s and then 0.1 s more enclose the one-second wait: the score must still stand at
        // the first check and be gone at the second.
        run(0.95f);
        EXPECT_EQ(t().PlayerScore, score);
        run(0.1f);
        EXPECT_EQ(t().PlayerScore + t().AI_Score + t().Count_penalties, 0);
        EXPECT_TRUE(t().QuarterFinal);
        EXPECT_FALSE(popUpShown(screens::TournamentLevelPass));
        EXPECT_TRUE(results.empty());
    }
}

// Each round's end, the time to its result screen and the level_end it reports.
TEST_F(Tournament, ALostRoundAndAWonFinalEndTheLevelOnce) {
    struct Case {
        const char* what;
        int round;  // 0 quarter-final, 2 final
        int player, ai;
        int level, levelsPassed;
        float seconds;
        bool won, trophy;
    };
    // The trophy depends on progress as well as on the level: level 48 with 48 passed gives it,
    // with 60 passed it does not. The trophy case also waits 13 s instead of 3.5 s.
    const Case cases[] = {
        {"quarter-final lost", 0, 1, 2, kLevel, 1, 3.5f, false, false},
        {"final lost", 2, 0, 1, kLevel, 1, 3.5f, false, false},
        {"final won", 2, 4, 2, kLevel, 1, 3.5f, true, false},
        {"final won on a replayed trophy level", 2, 4, 2, kTrophyLevel, 60, 3.5f, true, false},
        {"final won on the frontier trophy level", 2, 4, 2, kTrophyLevel, kTrophyLevel, 13.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        // -1 stands for no trophy, so the first one awarded shows up as 0.
        gc::SetTrophyUnlockedNumber(-1);
        playTournament(c.level, c.levelsPassed);
        t().QuarterFinal = c.round == 0;
        t().Final = c.round == 2;
        endRound(c.player, c.ai);
        // No step has run since endRound, so the result is reported in the same call that decides
        // the round, well before its screen comes.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(gpm->LevelEndBool) << "the level controller's end guard, in every branch";
        EXPECT_EQ(results[0].won, c.won);
        EXPECT_EQ(results[0].stars, c.won ? 3 : 0);
        EXPECT_EQ(gc::GetTrophyUnlockedNumber(), c.trophy ? 0 : -1);
        // A late kick in the wait changes nothing.
        run(1.0f);
        int kicks = 0;
        penaltyseries::Kicked().add(this, [&](const penaltyseries::Kick&) { ++kicks; });
        shot(true, Area::CornerLeft);
        penaltyseries::Kicked().remove(this);
        EXPECT_EQ(kicks, 0);
        // A win has no single screen to wait for, because a trophy may come first, so it counts as
        // finished when no end is pending. A loss is finished when its pop-up shows.
        const auto ended = [&] { return c.won ? !t().EndPending() : popUpShown(screens::LevelFail); };
        // The second already spent on the late kick is added back: a 3.5 s end is measured as 2.5
        // s here. A timeout returns -1, which gives 0 and fails every case.
        EXPECT_NEAR(secondsUntil(ended) + 1.0f, c.seconds, 0.05f);
        EXPECT_EQ(trophyPopUpShown(), c.trophy);
        EXPECT_FALSE(popUpShown(screens::TournamentLevelPass));
        run(4.0f);
        EXPECT_EQ(summaryShown(), c.won) << "the trophy pop-up closes itself into the summary";
        EXPECT_EQ(results.size(), 1u);
        EXPECT_EQ(gc::GetTrophyUnlockedNumber(), c.trophy ? 0 : -1);
        if (MenuManager::Instance()->TrophyUnlockMenu->activeSelf())
            MenuManager::Instance()->TrophyUnlockMenu->setActive(false);
        // Everything is closed before the next case, whose checks would otherwise find this one's
        // screens.
        MenuManager::Instance()->DisableAll();
        run(1.0f);
    }
}

TEST_F(Tournament, LateKicksAfterTheFifthPairAreIgnored) {
    playTournament(kLevel, 1);
    int kicks = 0;
    penaltyseries::Kicked().add(this, [&](const penaltyseries::Kick&) { ++kicks; });
    endRound(3, 1);  // won: pop-up 13 follows
    // This passes the half second before the pop-up, so the shot below falls while it is shown.
    run(0.6f);
    shot(false, Area::None);  // a kick under the round-passed pop-up
    EXPECT_EQ(kicks, 0);
    EXPECT_EQ(t().PlayerScore, 3);
    ASSERT_TRUE(platform::ui::pressButton("MenuManager.NextClickTournamentLevelPassScreen"));
    EXPECT_TRUE(t().SemiFinal);
    // Kicked straight after the press with no time between, so the semi-final has to be ready as
    // soon as the pop-up is left.
    shot(true, Area::CornerRight);  // the semi-final runs from its reset
    EXPECT_EQ(kicks, 1);
    penaltyseries::Kicked().remove(this);
}

TEST_F(Tournament, ARetryAfterALostFinalStartsFromAFreshQuarterFinal) {
    playTournament(kLevel, 1);
    // The restart needs energy, as in the missions.
    GenericVariables::AddEnergy(10);
    t().QuarterFinal = false;
    t().Final = true;
    endRound(0, 2);
    ASSERT_TRUE(runUntil([&] { return popUpShown(screens::LevelFail); }));
    ASSERT_TRUE(platform::ui::pressButton("LevelFailRestartButton"));
    EXPECT_TRUE(t().QuarterFinal);
    EXPECT_FALSE(t().SemiFinal || t().Final);
    run(1.1f);
    endRound(2, 1);  // the quarter-final again goes to its round-passed pop-up
    EXPECT_TRUE(runUntil([&] { return popUpShown(screens::TournamentLevelPass); }, 1.0f));
    // Still the one result of the lost final: a won quarter-final moves on to the next round and
    // reports no level end.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(Tournament, TheSkipsRunTheDecidedEndAtOnceAndOnce) {
    struct Case {
        const char* button;
        int player, ai;
        int levelsPassed;
    };
    const Case cases[] = {
        {"trophy timeline skip in the 13 s wait", 4, 1, kTrophyLevel},
        {"skip after a lost final", 1, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        gc::SetTrophyUnlockedNumber(-1);
        playTournament(kTrophyLevel, c.levelsPassed);
        t().QuarterFinal = false;
        t().Final = true;
        endRound(c.player, c.ai);
        // Two seconds fall inside both waits, 13 s for the trophy and 3.5 s for the loss, so the
        // end is still pending when it is skipped.
        run(2.0f);
        auto* staging = LevelEndCelebrationManager::instance();
        const bool won = c.player > c.ai;
        if (won)
            staging->SkipButtonTrophyTimeline();
        else
            staging->SkipButtonPressed();
        step();
        EXPECT_TRUE(won ? trophyPopUpShown() : popUpShown(screens::LevelFail));
        EXPECT_FALSE(t().EndPending());
        staging->SkipButtonPressed();  // a second skip finds the end open
        // With the 2 s before the skip this makes 14 s, past the longest wait. An end timer still
        // running would fire in this time and could award the trophy again.
        run(12.0f);
        EXPECT_EQ(gc::GetTrophyUnlockedNumber(), won ? 0 : -1);
        MenuManager::Instance()->TrophyUnlockMenu->setActive(false);
        MenuManager::Instance()->DisableAll();
        run(1.0f);
    }
}

TEST_F(Tournament, TheQuarterFinalTreesNextStartsTheCutsceneOnce) {
    playTournament(kLevel, 1);
    int starts = 0;
    cutscenes::Changed().add(
        this, [&](const CutsceneNotice& c) { starts += c.action == CutsceneAction::Start ? 1 : 0; });
    ASSERT_TRUE(popUpShown(screens::TournamentTreeFirst));
    ASSERT_TRUE(platform::ui::pressButton("MenuManager.NextButtonQuarterTournamentTreePanel"));
    run(0.2f);
    // The result is ignored on purpose: the press may be refused or do nothing, as long as no
    // second cutscene starts.
    platform::ui::pressButton("MenuManager.NextButtonQuarterTournamentTreePanel");  // while it closes
    run(0.5f);
    EXPECT_EQ(starts, 1);
    cutscenes::Changed().remove(this);
}
