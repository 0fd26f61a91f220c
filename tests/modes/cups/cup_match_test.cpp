/*
 * Plays cup matches through the gameplay handler, the cup screens and the dialogs, and checks what
 * each step leaves behind. A test enters a cup at a stage, ends a series with a chosen score, lets
 * game time pass, then reads the stored stage, status, points and opponent, and which panel is
 * open. That stored state and the panels outlive a loop's turn, so looped cases set up their own
 * start and close what they opened. Earlier tests call the handler or a screen's method directly;
 * the dialog tests press buttons by name and raise the advert callbacks themselves.
 */
#include "modes/cups/cup_match_fixture.h"

#include <array>
#include <string>

#include "data/CupKeys.h"
#include "data/GenericVariables.h"
#include "modes/cups/CupDialogs.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/PenaltySeries.h"
#include "modes/cups/WorldCupGroupStageMenu.h"
#include "modes/cups/WorldCupHandlerGameplay.h"
#include "modes/cups/WorldCupManager.h"
#include "modes/cups/WorldCupStageScreens.h"
#include "platform/ui/button.h"
#include "services/PluginCallBackManager.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;

namespace {

// The tolerance is wide enough for chance: over 2000 kicks at 0.25 the standard deviation is about
// 0.0097, and at one in three about 0.0105, so 0.035 is more than three deviations either way. The
// two bands, 0.215 to 0.285 and 0.298 to 0.368, do not overlap, so a wrong rate cannot pass for
// the other.
TEST_F(CupMatch, OpponentScoresOneInFourInTheFirstMatchThenOneInThree) {
    enterCup("GroupStage");
    EXPECT_TRUE(open(CupPanel::GroupStage));
    constexpr int kKicks = 2000;
    // The series length is put above the number of kicks, so the loop cannot reach the end of a
    // series and have its score settled or cleared halfway.
    h->maxTurn = kKicks + 1;
    const auto rate = [&] {
        // A new series clears the score. Without this the second measurement would include the
        // first one's goals, about 0.58 instead of 0.33.
        h->BeginSeries();
        for (int i = 0; i < kKicks; ++i)
            h->AiShoot();
        return static_cast<double>(h->AI_Score) / kKicks;
    };
    // These flags do not follow the stored stage: QuarterFinal is set here while the cup is still
    // in its group stage, and goes with the first match's odds.
    ASSERT_TRUE(h->QuarterFinal);
    EXPECT_NEAR(rate(), 0.25, 0.035);
    // Called directly instead of waiting for a match to end. It hands over from QuarterFinal to
    // SemiFinal, and with that the opponent moves to the higher rate.
    h->delayGroupStagePopUpShow();
    ASSERT_TRUE(h->SemiFinal);
    ASSERT_FALSE(h->QuarterFinal);
    EXPECT_NEAR(rate(), 1.0 / 3.0, 0.035);
}

// A group result gives the winner 3 points and the loser none, while teams 2 and 3 take 1 each
// from their own match. A win shows the stage-pass pop-up first and the group screen after its
// continue; a loss goes to the group screen directly.
TEST_F(CupMatch, GroupMatchesMovePointsAndLandOnTheGroupScreen) {
    struct Case {
        const char* what;
        int player, ai;
        std::array<int, 4> points;  // of teams 0 to 3 afterwards
        CupPanel first;             // what opens first
        float wait;
    };
    const Case cases[] = {
        {"won", 3, 1, {3, 0, 1, 1}, CupPanel::LevelSuccess, WorldCupHandlerGameplay::kPassedDelay},
        {"lost", 1, 3, {0, 3, 1, 1}, CupPanel::GroupStage, WorldCupHandlerGameplay::kGroupLostDelay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterCup("GroupStage");
        // The expected points are totals, so each case must start from zero. The 3 points of the
        // won case would otherwise still count for team 0 in the lost one.
        for (int t = 0; t < 4; ++t)
            gc::setLeaguesGroupATeamsPoints(t, 0);
        // Entering the cup opened this panel. It has to be closed here, or the lost case would
        // find it open before its delay has passed.
        close(CupPanel::GroupStage);
        endSeries(c.player, c.ai);
        // The two waits bracket the delay: still closed 0.2 seconds before it, open 0.2 seconds
        // after it.
        run(c.wait - 0.2f);
        EXPECT_FALSE(open(c.first));
        run(0.4f);
        EXPECT_TRUE(open(c.first));
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(gc::getLeaguesGroupATeamsPoints(t), c.points[static_cast<std::size_t>(t)])
                << "team " << t;
        // The cursor moves to the next opponent after a loss as well as after a win; a group match
        // is not repeated.
        EXPECT_EQ(gc::getLeagues_CurrentOppositionTeamIndex_GroupStage(), 1);
        if (c.first == CupPanel::LevelSuccess) {
            h->RoundEnd();  // the stage-pass pop-up's continue
            EXPECT_TRUE(open(CupPanel::GroupStage));
        }
        EXPECT_EQ(h->Count_penalties, 0);
        close(CupPanel::GroupStage);
        close(c.first);
    }
}

// A draw in a knockout settles nothing: after a wait the series starts again from 0-0 with stage
// and opponent unchanged. The scores 5-5 and 0-0 cover both ends of the range.
TEST_F(CupMatch, DrawnSeriesIsReplayedAgainstTheSameOpponent) {
    enterCup("QuarterFinal", 3);
    // The fixture fills opponent slots 0 to 2, the group matches. Slot 3 belongs to the
    // quarter-final, so it is given a known team here to show that the replay keeps it.
    gc::setLeagues_OppositionTeams(3, 4);
    for (int score : {5, 0}) {
        endSeries(score, score);
        // The series must be stopped during the wait, so that the check after the delay proves a
        // new start and not a series that never ended.
        EXPECT_FALSE(h->SeriesRunning());
        run(WorldCupHandlerGameplay::kDrawDelay + 0.1f);
        EXPECT_TRUE(h->SeriesRunning());
        EXPECT_EQ(h->PlayerScore + h->AI_Score + h->Count_penalties, 0);
        EXPECT_EQ(gc::getLeaguesStage(), "QuarterFinal");
        EXPECT_EQ(gc::getLeagues_OppositionTeams(3), 4);
    }
}

// After a series' fifth pair nothing counts until the next series starts.
TEST_F(CupMatch, LateResultsAreIgnored) {
    struct Case {
        const char* what;
        const char* stage;
        int player, ai;
    };
    const Case cases[] = {
        {"under the rematch menu after a lost knockout", "SemiFinal", 1, 2},
        {"in the replay's wait", "SemiFinal", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterCup(c.stage, 4);
        endSeries(c.player, c.ai);
        // Taken after the series ended, so a late goal would show as a difference. In the lost
        // case it is 1 and must stay 1.
        const int before = h->PlayerScore;
        // In a running series this shot scores, as the next test asserts; here it must not.
        shot(true, Area::Left);
        run(WorldCupHandlerGameplay::kAiDelay + 0.1f);
        EXPECT_EQ(h->PlayerScore, c.player == c.ai ? 0 : before);
        // Ending the series puts the counter at maxTurn and the next turn adds one, so a lost
        // match rests at maxTurn + 1. A drawn one has been cleared to 0 for its replay, and a
        // counted shot would have moved it.
        EXPECT_EQ(h->Count_penalties, c.player == c.ai ? 0 : h->maxTurn + 1);
        EXPECT_EQ(gc::getLeaguesStage(), c.stage);
    }
}

// The player's goal leaves the opponent's reply pending. Switching mode has to cancel that reply,
// clear the score and stop listening to shots, or cup kicks would run on in the other mode.
TEST_F(CupMatch, LeavingForAnotherModeStopsTheCupsKicksAndEnds) {
    enterCup("GroupStage");
    h->BeginSeries();
    shot(true, Area::Left);
    ASSERT_EQ(h->PlayerScore, 1);
    gc::SetGameMode("Classic");
    GamePlayManager::InPlaceModeStart().raise(GameMode::Classic);
    int kicks = 0;
    // Added after the first shot, so that kick is not counted: whatever arrives here was kicked
    // after the cup was left.
    penaltyseries::Kicked().add(this, [&](const penaltyseries::Kick&) { ++kicks; });
    // Runs past the moment the opponent's reply was due, so a reply that was not cancelled would
    // be counted.
    run(WorldCupHandlerGameplay::kAiDelay + 0.5f);
    shot(true, Area::Left);
    EXPECT_EQ(kicks, 0);
    EXPECT_EQ(h->PlayerScore, 0);
    EXPECT_FALSE(h->SeriesRunning());
    // The listener holds a reference to the local counter, so it must be gone before the test
    // returns.
    penaltyseries::Kicked().remove(this);
}

// A cup that was left in a knockout round cannot be resumed: starting it again counts as a failed
// cup.
TEST_F(CupMatch, AStartInAKnockoutRoundEndsInTheExitMenu) {
    for (const char* stage : {"QuarterFinal", "SemiFinal", "Final"}) {
        SCOPED_TRACE(stage);
        // The last argument stores the stage before the mode starts. Without it the stage would be
        // set after the start, and the cup would carry on normally.
        enterCup(stage, 4, true);
        // The end constant includes 0.2 seconds of slack, so this stops 0.2 seconds before the
        // timeline is over; the next wait passes it by the same amount.
        run(kFailEnd - 0.4f);
        EXPECT_FALSE(open(CupPanel::Exit));  // the trophy-fail timeline plays first
        run(0.4f);
        EXPECT_TRUE(open(CupPanel::Exit));
        EXPECT_EQ(gc::getLeaguesStage(), "WorldCupFail");
        EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
        close(CupPanel::Exit);
    }
}

TEST_F(CupMatch, KnockoutWinsAdvanceTheStageAndTheFinalOpensTheWonMenuOnce) {
    enterCup("QuarterFinal", 3);
    // Slot 0 holds team 0, the player, and the others hold 2, 4 and so on to 14. After the
    // quarter-final win team 0 must therefore stand in slot 0 of the next round.
    for (int s = 0; s < 8; ++s)
        gc::setLeaguesRoundOf8Teams(s, s * 2);
    endSeries(3, 1);
    h->RoundEnd();  // the stage-pass pop-up's continue
    EXPECT_EQ(gc::getLeaguesStage(), "SemiFinal");
    EXPECT_EQ(gc::getLeaguesRoundOf4Teams(0), 0);
    EXPECT_TRUE(open(CupPanel::KnockoutStage));
    endSeries(3, 1);
    h->RoundEnd();
    EXPECT_EQ(gc::getLeaguesStage(), "Final");
    // No continue follows here, unlike the two rounds before: the stage and the start status
    // change as soon as the last series ends.
    endSeries(4, 2);  // the final settles itself
    EXPECT_EQ(gc::getLeaguesStage(), "WorldCupWon");
    EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
    run(kWonEnd);
    EXPECT_TRUE(open(CupPanel::Won));
    close(CupPanel::Won);
    // A skip after the menu opened, or a late timeline stop, opens nothing.
    h->StopDelayTournamentCoroutine();
    // Starts the end routine once more with no delay, as if the timeline had stopped late. The
    // menu was closed just above, so a second opening would be seen.
    h->startRoutine(h->delayTournamentWon(0.0f));
    run(0.1f);
    EXPECT_FALSE(open(CupPanel::Won));
}

// Losing a knockout first offers a rematch, and the cup fails when that is declined. After a
// semi-final the exit menu follows a short delay; after a final the trophy-fail timeline plays
// first, which is why the waits differ.
TEST_F(CupMatch, LostKnockoutsOpenTheRematchAndItsDeclineTheExitMenu) {
    struct Case {
        const char* what;
        bool reachFinal;
        float exitWait;
    };
    const Case cases[] = {
        {"semi-final", false, WorldCupHandlerGameplay::kFailedDelay},
        {"final", true, kFailEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterCup("SemiFinal", 4);
        // The final is reached by winning the semi-final, not by storing the stage, so the handler
        // goes through its own change of round.
        if (c.reachFinal) {
            endSeries(3, 1);
            h->RoundEnd();
            ASSERT_EQ(gc::getLeaguesStage(), "Final");
        }
        endSeries(1, 3);
        EXPECT_TRUE(open(CupPanel::Rematch));
        close(CupPanel::Rematch);
        h->TournamentFailed();  // the rematch declined
        EXPECT_EQ(gc::getLeaguesStage(), "WorldCupFail");
        EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
        run(c.exitWait + 0.1f);
        EXPECT_TRUE(open(CupPanel::Exit));
        close(CupPanel::Exit);
        // Both ways to the exit menu are tried again after it was closed: a second failure and a
        // late end of the timeline. Neither may reopen it.
        h->TournamentFailed();
        h->startRoutine(h->delayTournamentFailed(0.0f));
        run(0.1f);
        EXPECT_FALSE(open(CupPanel::Exit));
        close(CupPanel::KnockoutStage);
    }
}

// The cursor counts the group matches already played. Below 3, Play starts the next match; at 3 it
// reads the table, and the first two teams go through. With 4 points behind a 6 the player is
// second and reaches the quarter-final; with 3 behind 6 and 4 the player is third and the cup
// fails.
TEST_F(CupMatch, GroupStagePlayStartsAMatchOrLeavesTheGroupStage) {
    struct Case {
        const char* what;
        int cursor;
        std::array<int, 4> points;  // of teams 0 to 3
        const char* stage;
        CupPanel opens;  // what opens, or the group stage itself for a match
        bool series;
    };
    const Case cases[] = {
        {"a group match to play", 1, {3, 0, 1, 1}, "GroupStage", CupPanel::GroupStage, true},
        {"second after three", 3, {4, 6, 3, 1}, "QuarterFinal", CupPanel::KnockoutStage, false},
        {"third after three", 3, {3, 6, 4, 1}, "WorldCupFail", CupPanel::Exit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterCup("GroupStage", c.cursor);
        for (int t = 0; t < 4; ++t)
            gc::setLeaguesGroupATeamsPoints(t, c.points[static_cast<std::size_t>(t)]);
        platform::GameObject* group = cupscreens::panel(CupPanel::GroupStage);
        // The panel was already opened by entering the cup, before these points were set. Hiding
        // and showing it makes it start from the case's own table.
        group->setActive(false);
        group->setActive(true);
        // Set as a finished level leaves it. Starting a match has to clear it, which is checked
        // below for the case that plays one.
        gpm->LevelEndBool = true;
        group->getComponent<WorldCupGroupStageMenu>()->playButtonClicked();
        EXPECT_FALSE(group->activeSelf());
        EXPECT_EQ(gc::getLeaguesStage(), c.stage);
        EXPECT_EQ(h->SeriesRunning(), c.series);
        if (c.series) {
            EXPECT_FALSE(gpm->LevelEndBool);
            continue;
        }
        EXPECT_TRUE(open(c.opens));
        if (c.opens == CupPanel::Exit) {
            EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
            EXPECT_EQ(MenuManager::Instance()->WorldCupDefeatText->text(), "defeat");
        }
        close(c.opens);
    }
}

TEST_F(CupMatch, GroupStagePlayBeforeTheDrawHasPlacedTheTeamsDoesNothing) {
    // With this cursor no opponent has been placed yet. Play must not take it for a finished
    // group, which would move the stage on or open the exit menu.
    enterCup("GroupStage", WorldCupManager::kNoOpponent);
    platform::GameObject* group = cupscreens::panel(CupPanel::GroupStage);
    group->getComponent<WorldCupGroupStageMenu>()->playButtonClicked();
    EXPECT_TRUE(group->activeSelf());
    EXPECT_EQ(gc::getLeaguesStage(), "GroupStage");
    EXPECT_EQ(gc::getLeaguesStartStatus(), "InProgress");
    EXPECT_FALSE(h->SeriesRunning());
    EXPECT_FALSE(open(CupPanel::Exit));
}

// Each knockout round has its own cursor, 3, 4 and 5, and its opponent is written to that slot
// when the player continues. A cup that is over starts no match; a won one goes to the won menu.
TEST_F(CupMatch, KnockoutContinueSetsTheRoundsOpponentAndStartsItsMatch) {
    struct Case {
        const char* stage;
        int cursor;  // -1: no match follows
        int opponent;
    };
    const Case cases[] = {{"QuarterFinal", 3, 81},
                          {"SemiFinal", 4, 41},
                          {"Final", 5, 21},
                          {"WorldCupWon", -1, 0},
                          {"WorldCupFail", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        enterCup("GroupStage", 3);
        close(CupPanel::GroupStage);
        // Three different numbers in slot 1 of the three rounds, so an opponent read from the
        // wrong round shows up as the wrong number.
        gc::setLeaguesRoundOf8Teams(1, 81);
        gc::setLeaguesRoundOf4Teams(1, 41);
        gc::setLeaguesRoundOf2Teams(1, 21);
        gc::setLeaguesStage(c.stage);
        platform::GameObject* bracket = cupscreens::panel(CupPanel::KnockoutStage);
        bracket->setActive(true);
        auto* screen = bracket->getComponent<WorldCupKnockOutStageMenuScript>();
        screen->ContinueButtonClicked();
        EXPECT_FALSE(bracket->activeSelf());
        EXPECT_EQ(h->SeriesRunning(), c.cursor >= 0);
        if (c.cursor >= 0) {
            EXPECT_EQ(gc::getLeagues_CurrentOppositionTeamIndex_GroupStage(), c.cursor);
            EXPECT_EQ(gc::getLeagues_OppositionTeams(c.cursor), c.opponent);
        }
        // Checked for all five stages, so the won menu must also stay closed after a failure and
        // before a match.
        EXPECT_EQ(open(CupPanel::Won), std::string(c.stage) == "WorldCupWon");
        if (std::string(c.stage) == "WorldCupWon") {
            EXPECT_EQ(screen->WorldCupVictoryText->text(), "Victory");
            close(CupPanel::Won);
        }
    }
}

// A whole cup won through its screens: three group wins, then the three knockout rounds.
TEST_F(CupMatch, ACupWonThroughItsScreensEndsInTheWonMenu) {
    enterCup("GroupStage");
    gc::setLeaguesStartStatus("NotInProgress");  // a fresh draw
    close(CupPanel::GroupStage);
    cupscreens::open(CupPanel::GroupStage);
    // The draw places the teams after a short delay, and until then Play does nothing, so the
    // first press has to wait for it.
    run(0.3f);
    // Presses a button's method on an open panel. The screen type and the method come in through a
    // small tag object, because the parameter's type is what tells the lambda which component to
    // fetch. Asserting that the panel is open makes each press also prove that the step before led
    // to this screen.
    const auto press = [&](CupPanel kind, auto method) {
        platform::GameObject* p = cupscreens::panel(kind);
        ASSERT_TRUE(p && p->activeSelf());
        using Screen = typename decltype(method)::type;
        (p->getComponent<Screen>()->*(method.fn))();
    };
    struct Play {
        using type = WorldCupGroupStageMenu;
        void (type::*fn)() = &WorldCupGroupStageMenu::playButtonClicked;
    };
    struct Continue {
        using type = WorldCupKnockOutStageMenuScript;
        void (type::*fn)() = &WorldCupKnockOutStageMenuScript::ContinueButtonClicked;
    };
    struct Pass {
        using type = WorldCupStagePassMenu;
        void (type::*fn)() = &WorldCupStagePassMenu::continueButtonClicked;
    };
    for (int match = 0; match < 3; ++match) {
        SCOPED_TRACE(match);
        press(CupPanel::GroupStage, Play{});
        ASSERT_TRUE(h->SeriesRunning());
        endSeries(5, 0);
        run(WorldCupHandlerGameplay::kPassedDelay + 0.1f);
        press(CupPanel::LevelSuccess, Pass{});
    }
    EXPECT_EQ(gc::getLeaguesGroupATeamsPoints(0), 9);
    // The fourth press of Play finds three matches played and 9 points, so it leaves the group
    // stage instead of starting a match.
    press(CupPanel::GroupStage, Play{});
    EXPECT_EQ(gc::getLeaguesStage(), "QuarterFinal");
    // As winner of group A the player, team 0, takes the first slot of the bracket.
    EXPECT_EQ(gc::getLeaguesRoundOf8Teams(0), 0);
    for (const char* round : {"QuarterFinal", "SemiFinal", "Final"}) {
        SCOPED_TRACE(round);
        press(CupPanel::KnockoutStage, Continue{});
        ASSERT_TRUE(h->SeriesRunning());
        // The opponent must not be the player's own team, which is team 0.
        EXPECT_NE(gc::getLeagues_OppositionTeams(gc::getLeagues_CurrentOppositionTeamIndex_GroupStage()), 0);
        endSeries(5, 0);
        // The final has no stage-pass pop-up to continue from; its end leads to the trophy
        // timeline and the won menu.
        if (std::string(round) != "Final") {
            run(WorldCupHandlerGameplay::kPassedDelay + 0.1f);
            press(CupPanel::LevelSuccess, Pass{});
        }
    }
    run(kWonEnd);
    EXPECT_TRUE(open(CupPanel::Won));
    EXPECT_EQ(gc::getLeaguesStage(), "WorldCupWon");
    EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
}

// ---- The dialogs of a cup under way
// ------------------------------------------------------------------------

void press(const std::string& name) {
    // A failed assertion returns from this helper and not from the calling test, so the test goes
    // on; the button's name in the message tells which press failed.
    ASSERT_TRUE(platform::ui::pressButton(name)) << name;
}

// Takes both answers to the rematch offer, in a semi-final and in a final. Accepting leads through
// a reward advert back to the same match at 0-0; declining fails the cup at once and opens the
// exit menu after the case's wait.
TEST_F(CupMatch, ALostKnockoutsRematchReplaysItAndItsDeclineEndsTheCup) {
    struct Case {
        const char* what;
        bool reachFinal;
        bool rematch;
        float exitWait;
    };
    const Case cases[] = {
        {"semi-final, rematch", false, true, 0},
        {"final, rematch", true, true, 0},
        {"semi-final, no thanks", false, false, WorldCupHandlerGameplay::kFailedDelay},
        {"final, no thanks", true, false, kFailEnd},  // after the trophy-fail timeline
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterCup("SemiFinal", 4);
        if (c.reachFinal) {
            endSeries(3, 1);
            h->RoundEnd();
        }
        const std::string stage = c.reachFinal ? "Final" : "SemiFinal";
        endSeries(1, 3);
        ASSERT_TRUE(open(CupPanel::Rematch));
        if (c.rematch) {
            press("WorldCupTornamentRematchMenu.onClickRematch");
            // The press asks for an advert and stores the code of the reward wanted. The test then
            // raises the completion callback itself, as no advert is played.
            EXPECT_EQ(GenericVariables::RewardAdIndex(), WorldCupTornamentRematchMenu::kRewardCode);
            // No advert has loaded this early: the no-advert dialog froze play; the reward comes as if
            // watched.
            if (const auto& none = MenuManager::Instance()->NoRewardAdDialog; none && none->activeSelf()) {
                none->setActive(false);
                MenuManager::ChangeTimeScale(1.0f);
            }
            PluginCallBackManager::WorldCupRematchRewordComplete_().raise();
            EXPECT_FALSE(open(CupPanel::Rematch));
            // The menu closes at once, but the series starts later, so seeing it run below proves
            // that the replay began after the reward.
            EXPECT_FALSE(h->SeriesRunning());
            // The replay waits in game time, which the level's opening cutscene slows.
            EXPECT_TRUE(runUntil([&] { return h->SeriesRunning(); }, 15.0f))
                << "the same match again from 0-0";
            EXPECT_EQ(h->PlayerScore + h->AI_Score + h->Count_penalties, 0);
            EXPECT_EQ(gc::getLeaguesStage(), stage);
            EXPECT_EQ(gc::getLeaguesStartStatus(), "InProgress");
            // A reward for a rematch no longer offered replays nothing.
            PluginCallBackManager::WorldCupRematchRewordComplete_().raise();
            EXPECT_EQ(h->Count_penalties, 0);
        } else {
            press("WorldCupTornamentRematchMenu.onClickNoThanks");
            EXPECT_FALSE(open(CupPanel::Rematch));
            EXPECT_EQ(gc::getLeaguesStage(), "WorldCupFail");
            EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
            run(c.exitWait + 0.1f);
            EXPECT_TRUE(open(CupPanel::Exit));
            close(CupPanel::Exit);
        }
        // In the final cases, continuing from the won semi-final opened the bracket, and it would
        // stay open into the next case.
        if (open(CupPanel::KnockoutStage)) close(CupPanel::KnockoutStage);
    }
}

TEST_F(CupMatch, TheWonMenusDoubleDoublesThatClaimOnly) {
    enterCup("Final", 5);
    // Adds up the coin payments recorded since the last call and empties the list, so each call
    // reports one claim.
    const auto paid = [&] {
        int coins = 0;
        for (const Payment& p : payments)
            coins += p.currency == "Coins" ? p.amount : 0;
        payments.clear();
        return coins;
    };
    const int prize = WorldCupWonMenuScript::kPrize;
    struct Claim {
        const char* what;
        bool doubled;
        int pays;
    };
    // Each opening shows the base prize: kept on the menu, the doubled value would pay twice, then four
    // times.
    const Claim claims[] = {{"double", true, 2 * prize},
                            {"plain claim after a double", false, prize},
                            {"double again", true, 2 * prize}};
    for (const Claim& c : claims) {
        SCOPED_TRACE(c.what);
        // Claiming ends the cup and stores NotInProgress, so the status is put back before each
        // claim for the check after it to mean something.
        gc::setLeaguesStartStatus("InProgress");
        ASSERT_TRUE(cupscreens::open(CupPanel::Won));
        // Called for its clearing alone: earlier payments must not count towards this claim.
        paid();
        if (c.doubled) {
            press("WorldCupWonMenuScript.onClickWon2xButton");
            EXPECT_EQ(GenericVariables::RewardAdIndex(), WorldCupWonMenuScript::kDoubleCode);
            PluginCallBackManager::Score2xRewardAdComplete_().raise();
            PluginCallBackManager::Score2xRewardAdComplete_().raise();  // a duplicate callback
        } else {
            press("WorldCupWonMenuScript.onClickWonContinueButton");
        }
        // Leaves time for the claim to finish and the menu to close before the payments are added
        // up.
        run(3.0f);
        EXPECT_FALSE(open(CupPanel::Won));
        EXPECT_EQ(paid(), c.pays);
        EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
    }
    ASSERT_TRUE(cupscreens::open(CupPanel::Won));
    press("WorldCupWonMenuScript.OnClickContinueButton");
    run(3.0f);
    EXPECT_FALSE(open(CupPanel::Won));
    EXPECT_EQ(paid(), 0) << "plain continue pays nothing";
}

TEST_F(CupMatch, TheExitMenuOffersOnlyContinueWhichPaysNothingAndEndsTheCup) {
    enterCup("SemiFinal", 4);
    endSeries(1, 3);
    press("WorldCupTornamentRematchMenu.onClickNoThanks");
    run(WorldCupHandlerGameplay::kFailedDelay + 0.1f);
    ASSERT_TRUE(open(CupPanel::Exit));
    payments.clear();
    // A false result means that no such button could be pressed: the exit menu offers neither the
    // double nor the paid claim.
    EXPECT_FALSE(platform::ui::pressButton("WorldCupExitMenu.onClickWon2xButton"));
    EXPECT_FALSE(platform::ui::pressButton("WorldCupExitMenu.onClickWonContinueButton"));
    // Another screen's double paid while the exit menu shows neither leaves nor pays here.
    PluginCallBackManager::Score2xRewardAdComplete_().raise();
    run(3.0f);
    EXPECT_TRUE(open(CupPanel::Exit));
    EXPECT_TRUE(payments.empty());
    // With the cup entered from gameplay, continue goes back to Classic play, as checked below.
    gc::worldCupModePlayedViaState() = gc::WorldCupModePlayedVia::gameplay;
    press("WorldCupExitMenu.OnClickContinueButton");
    EXPECT_FALSE(open(CupPanel::Exit));
    EXPECT_FALSE(open(CupPanel::KnockoutStage));
    // Leaving a failed cup puts the stage back to the start, so the next cup begins with its
    // groups.
    EXPECT_EQ(gc::getLeaguesStage(), "GroupStage");
    EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
    EXPECT_EQ(gc::CurrentGameMode(), GameMode::Classic);
    EXPECT_TRUE(payments.empty());
}

// In the group stage, going home gives the opponent the 3 points, counts one abandoned match and
// moves the cursor from 1 to 2, with the cup still in progress. In a knockout it resets the cup,
// leaving no opponent and a status of NotInProgress.
TEST_F(CupMatch, ThePauseAlertsHomeCountsAGroupMatchLostOrResetsACupPastItsGroups) {
    struct Case {
        const char* what;
        int cursor;
        int opponentPoints, abandons, cursorAfter;
        const char* status;
    };
    const Case cases[] = {
        {"group match 2", 1, 3, 1, 2, "InProgress"},
        {"a knockout", 3, 0, 0, WorldCupManager::kNoOpponent, "NotInProgress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterCup(c.cursor < 3 ? "GroupStage" : "QuarterFinal", c.cursor);
        int matchdays = 0;
        WorldCupManager::MatchdayPlayed().add(this, [&](const WorldCupManager::Matchday&) { ++matchdays; });
        // Read before the press, because going home can reset the cup. For group match 2 the
        // fixture's slot 1 gives team 2.
        const int opponent = gc::getLeagues_OppositionTeams(c.cursor);
        ASSERT_TRUE(cupscreens::open(CupPanel::PauseAlert));
        press("WorldCupPauseAlertMenu.OnHomeButtonClick");
        WorldCupManager::MatchdayPlayed().remove(this);
        EXPECT_FALSE(open(CupPanel::PauseAlert));
        // The matchday event belongs to the group stage: an abandoned group match is played out
        // once, and a knockout raises none.
        EXPECT_EQ(matchdays, c.cursor < 3 ? 1 : 0);
        EXPECT_EQ(gc::getLeaguesGroupATeamsPoints(opponent), c.opponentPoints);
        EXPECT_EQ(gc::getLeaguesStageCount(), c.abandons);
        EXPECT_EQ(gc::getLeagues_CurrentOppositionTeamIndex_GroupStage(), c.cursorAfter);
        EXPECT_EQ(gc::getLeaguesStartStatus(), c.status);
        const auto& loading = MenuManager::Instance()->LoadingScreen;
        EXPECT_TRUE(loading && loading->activeSelf()) << "on the way to the menus";
        if (loading) loading->setActive(false);
    }
}

TEST_F(CupMatch, ClosingThePauseAlertShowsTheCupScreenItWasOpenedOver) {
    struct Case {
        const char* what;
        CupPanel over;
        bool screen;
    };
    const Case cases[] = {
        {"group stage", CupPanel::GroupStage, true},
        {"knockout", CupPanel::KnockoutStage, true},
        {"a match", CupPanel::GroupStage, false},
    };
    // One stage serves all three cases, so the screen that comes back depends on what was open
    // under the alert and not on the stored stage.
    enterCup("QuarterFinal", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.screen) {
            ASSERT_TRUE(cupscreens::open(c.over));
        }
        ASSERT_TRUE(cupscreens::open(CupPanel::PauseAlert));
        if (c.screen) close(c.over);  // the screen's home hides it behind the alert
        press("WorldCupPauseAlertMenu.OnCloseButtonClick");
        EXPECT_FALSE(open(CupPanel::PauseAlert));
        EXPECT_EQ(open(c.over), c.screen);
        if (c.screen) close(c.over);
    }
}

// The women's league lends the player a female kicker and keeper. Each button that leaves it must
// restore the player's own choice, here index 0, and the male looks.
TEST_F(CupMatch, EveryWayOutOfTheWomensLeagueGivesThePlayersOwnKickerBack) {
    struct Way {
        CupPanel panel;
        const char* button;
    };
    // The alert's home loads the menus, so it goes last.
    const Way ways[] = {
        {CupPanel::TeamSelection, "WorldCupTeamSelectionMenu.CloseButtonClicked"},
        {CupPanel::ContinueReset, "WorldCupContinueResetMenu.onClickCrossButton"},
        {CupPanel::Won, "WorldCupWonMenuScript.OnClickContinueButton"},
        {CupPanel::Exit, "WorldCupExitMenu.OnClickContinueButton"},
        {CupPanel::PauseAlert, "WorldCupPauseAlertMenu.OnHomeButtonClick"},
    };
    enterCup("GroupStage", 0);
    WorldCupManager::instance()->_leagueState = LeagueState::WomensLeague;
    gc::SetSelectedPlayerIndex(0);
    for (const Way& w : ways) {
        SCOPED_TRACE(w.button);
        gc::worldCupModePlayedViaState() = gc::WorldCupModePlayedVia::gameplay;
        // Put back to the borrowed kicker, keeper and looks for each way out, since the one before
        // has just restored them.
        gc::SetSelectedPlayer(1);
        gc::SetSelectedGK(1);
        looks._genderStatus = PlayerGender::FemalePlayer;
        ASSERT_TRUE(cupscreens::open(w.panel));
        press(w.button);
        EXPECT_EQ(gc::GetSelectedPlayer(), 0);
        EXPECT_EQ(gc::GetSelectedGK(), 0);
        EXPECT_EQ(looks._genderStatus, PlayerGender::MenPlayer);
        step();
    }
}

}  // namespace
