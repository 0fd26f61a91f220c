/*
 * Plays futsal matches through the fixture and checks the result with its payment, the random
 * draws of scenario, minute, team name and kit, and the menus before and after a match. The match,
 * cutscene, scoreboard and menu handlers are shared instances, so tests set their fields directly
 * and read the effect from another one. Entering a match runs it to the first drawn scenario, and
 * only then are draws and the match handler ready for use. Random draws are repeated some hundred
 * times, so that a value which never turns up counts as one that cannot be drawn.
 */
#include "modes/futsal/futsal_fixture.h"

#include <set>
#include <string>

#include "modes/cups/FutsalLooks.h"

namespace gc = GameConstants;

namespace {

struct ResultCase {
    const char* name;
    // Counted from 1; playScenario subtracts 1 to index kScenarios.
    int scenario;
    // True is a goal and false a miss, with one entry for each kick the scenario grants, because
    // playScenario waits for the result panel after the last of them.
    std::vector<bool> kicks;
    int player, opponent;
    int result;  // 0 win, 1 draw, 2 lose
    int coins;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class FutsalResult : public Futsal, public ::testing::WithParamInterface<ResultCase> {};

// playScenario overwrites the drawn scenario with the wanted one, takes the kicks and returns once
// the result panel shows. Scenario 6 starts at 0 to 3 with four kicks: goal, miss, goal, goal
// makes it 3 to 3, which is result 1 and pays 250.
TEST_P(FutsalResult, EndsWithTheScoreAndPaysItsAmount) {
    const ResultCase& c = GetParam();
    enterFutsal();
    // Drops payments recorded while entering, since coinsPaid adds up every coin payment in the
    // list.
    payments.clear();
    playScenario(c.scenario, c.kicks);
    EXPECT_EQ(match().PlayerScore, c.player);
    EXPECT_EQ(match().OpponentScore, c.opponent);
    EXPECT_EQ(match().endLevelIndex, c.result);
    EXPECT_EQ(coinsPaid(), c.coins);
    const FutsalUiHandler& board = *FutsalUiHandler::instance();
    EXPECT_TRUE(board.EndingPenal->activeSelf());
    EXPECT_EQ(board.ScoreTeam1->text(), std::to_string(c.player));
    EXPECT_EQ(board.ScoreTeam2->text(), std::to_string(c.opponent));
    const auto& pictures = FutsalMatchEndMenuScript::instance()->EndLevelStated;
    // The result doubles as the index of its picture, so exactly one of the three may be on.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pictures[static_cast<std::size_t>(i)]->activeSelf(), i == c.result) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Futsal, FutsalResult,
    ::testing::Values(ResultCase{"OneKickGoalWins", 1, {true}, 1, 0, 0, 500},
                      ResultCase{"OneKickMissDraws", 1, {false}, 0, 0, 1, 250},
                      ResultCase{"FourGoalsFromThreeDownWin", 6, {true, true, true, true}, 4, 3, 0, 500},
                      ResultCase{"ThreeGoalsFromThreeDownDraw", 6, {true, false, true, true}, 3, 3, 1, 250},
                      ResultCase{"OneGoalFromOneDownDraws", 4, {false, true, false}, 1, 1, 1, 250},
                      ResultCase{"MissesFromBehindLose", 5, {false, false}, 1, 2, 2, 100}),
    [](const ::testing::TestParamInfo<ResultCase>& i) { return std::string(i.param.name); });

// Each GetTarget call draws anew and reports through ScenarioDrawn, so the last entry of draws
// belongs to the call just made. If the seven were equally likely, 300 draws would practically
// never miss one.
TEST_F(Futsal, TheSevenScenariosAreDrawnWithTheirScoresAndKicks) {
    enterFutsal();
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        match().GetTarget();
        const FutsalMatchHandler::StartInfo& d = draws.back();
        ASSERT_GE(d.scenario, 1);
        ASSERT_LE(d.scenario, 7);
        const auto& s = FutsalMatchHandler::kScenarios[static_cast<std::size_t>(d.scenario - 1)];
        EXPECT_EQ(d.player, s.player);
        EXPECT_EQ(d.opponent, s.opponent);
        EXPECT_EQ(d.kicks, s.kicks);
        EXPECT_EQ(FutsalUiHandler::instance()->PlayerScoreTxt->text(), std::to_string(s.player));
        EXPECT_EQ(FutsalUiHandler::instance()->OpponentScoreTxt->text(), std::to_string(s.opponent));
        seen.insert(d.scenario);
    }
    EXPECT_EQ(seen.size(), 7u);
    // Each entry is player score, opponent score and kicks, so the sixth, {0, 3, 4}, starts three
    // goals down with four kicks. Reordering kScenarios would also change what the scenario
    // numbers in the other tests mean.
    const FutsalMatchHandler::Scenario expected[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 1}, {0, 1, 3},
                                                     {1, 2, 2}, {0, 3, 4}, {0, 2, 4}};
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(FutsalMatchHandler::kScenarios[s].player, expected[s].player) << s + 1;
        EXPECT_EQ(FutsalMatchHandler::kScenarios[s].opponent, expected[s].opponent) << s + 1;
        EXPECT_EQ(FutsalMatchHandler::kScenarios[s].kicks, expected[s].kicks) << s + 1;
    }
}

TEST_F(Futsal, TheClockShowsAMinuteOfItsRangeAndStaysForOtherCounts) {
    enterFutsal();
    struct Range {
        int kicks, lo, hi;
    };
    // The upper bound is exclusive: one kick left gives minutes 75 to 89. The checks want both
    // ends of a range to turn up, which is why there are 400 draws for at most 15 values.
    for (const Range r : {Range{1, 75, 90}, Range{2, 55, 65}, Range{3, 40, 45}, Range{4, 20, 30}}) {
        std::set<int> minutes;
        for (int i = 0; i < 400; ++i) {
            match().kicks = r.kicks;
            match().getTime();
            minutes.insert(match().minute);
        }
        EXPECT_EQ(*minutes.begin(), r.lo) << r.kicks;
        EXPECT_EQ(*minutes.rbegin(), r.hi - 1) << r.kicks;
        EXPECT_EQ(FutsalUiHandler::instance()->time->text(), std::to_string(match().minute));
    }
    // Puts a known text on the board, so that both the stored minute and the shown one can be seen
    // to stay at 33 for counts outside 1 to 4.
    FutsalUiHandler::instance()->SetTime(33);
    for (int kicks : {0, 5, -1}) {
        match().kicks = kicks;
        match().minute = 33;
        match().getTime();
        EXPECT_EQ(match().minute, 33) << kicks;
        EXPECT_EQ(FutsalUiHandler::instance()->time->text(), "33") << kicks;
    }
}

TEST_F(Futsal, TheLastOpponentNameNeverShows) {
    enterFutsal();
    FutsalUiHandler& board = *FutsalUiHandler::instance();
    board.OpponentTeamNames = {"A", "B", "C", "Never"};
    std::set<std::string> names;
    for (int i = 0; i < 300; ++i) {
        board.SetTeamNames();
        names.insert(board.OpponentTeamName2Txt->text());
    }
    // Comparing whole sets checks two things: the last entry is never drawn, and each of the
    // others is.
    EXPECT_EQ(names, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(board.PlayerTeamName1Txt->text(), GenericVariables::GetPlayerTeamName());
}

TEST_F(Futsal, TheTeamNameKeepsFifteenCharactersAndAnEmptyNameKeepsTheStoredOne) {
    // Stored before the panel is shown, because the menu fills in its name text on showing.
    GenericVariables::SetPlayerTeamName("Old Boys");
    play(5);
    platform::GameObject& panel = *MenuManager::Instance()->FutsalStartMenu;
    panel.setActive(true);
    step();
    auto& menu = *panel.getComponent<FutsalMatchStartMenu>();
    EXPECT_EQ(menu.TeamNametxt->text(), "Old Boys");
    EXPECT_EQ(menu.TextField->characterLimit(), 15);

    menu.TextField->setText("");
    menu.TextField->submit();
    EXPECT_EQ(GenericVariables::GetPlayerTeamName(), "Old Boys");

    // The text has 20 characters; the limit of 15 cuts it after "Twenty " (7) and "characte" (8).
    menu.TextField->type("Twenty characters!!!");
    menu.TextField->submit();
    EXPECT_EQ(GenericVariables::GetPlayerTeamName(), "Twenty characte");
    EXPECT_EQ(menu.NewTeamName->text(), "Twenty characte");
}

TEST_F(Futsal, TheLevelsButtonShowsOnlyForAMatchEnteredFromPlay) {
    enterFutsal();
    for (auto via : {gc::FutsalModePlayedVia::gameplay, gc::FutsalModePlayedVia::menus}) {
        // Set before the panel is activated, since the choice between the two buttons is made on
        // showing; the panel is hidden at the end of each pass so that the next one is a new
        // showing.
        gc::futsalModePlayedViaState() = via;
        resultPanel()->setActive(true);
        step();
        const auto& panel = *FutsalMatchEndMenuScript::instance();
        const bool fromPlay = via == gc::FutsalModePlayedVia::gameplay;
        EXPECT_EQ(panel.LevelsButton->activeSelf(), fromPlay);
        EXPECT_EQ(panel.HomeButton->activeSelf(), !fromPlay);
        resultPanel()->setActive(false);
    }
}

TEST_F(Futsal, TheOpponentKitDiffersFromThePlayersAndStaysForTheMatch) {
    for (int kit : {0, 3}) {
        GenericVariables::saveBody(kit);
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.insert(futsallooks::drawOpponentKit());
        EXPECT_EQ(drawn.count(kit), 0u) << kit;
        EXPECT_GT(drawn.size(), 1u);
    }
    // The loop leaves kit 3 saved as the player's own. The opponent's kit is held in several
    // places, and all must agree with the start cutscene's, or the opponents would change clothes
    // between cutscenes.
    enterFutsal();
    const int kit = FutsalStartCutCamHandler::instance()->tempKit;
    EXPECT_EQ(GenericVariables::OppkitNumber(), kit);
    EXPECT_NE(kit, GenericVariables::getcurrBody());
    EXPECT_EQ(draws.back().kit, kit);
    EXPECT_EQ(passes().tempKit, kit);
    playScenario(2, {true, false});
    EXPECT_EQ(passes().tempKit, kit);
    EXPECT_EQ(match().tempKit, kit);
}

// Fewer than two kits leave no other kit to draw.
TEST_F(Futsal, WithOneKitTheOpponentWearsKitZero) {
    // Only kit 0 remains and the player wears it, so here the opponent's kit equals the player's:
    // the rule that they differ needs at least two kits.
    looks.Bodys.resize(1);
    GenericVariables::saveBody(0);
    EXPECT_EQ(futsallooks::drawOpponentKit(), 0);
}

TEST_F(Futsal, TheStartCutsceneUsesEntryOneAndDressesBothTeams) {
    GameConstants::SetGameMode("Futasl");
    // Not enterFutsal, which returns only after the first draw, when the start cutscene is over
    // and its player copies are gone.
    play(5);
    FutsalStartCutCamHandler& start = *FutsalStartCutCamHandler::instance();
    ASSERT_GE(start.startCutseneData.size(), 2u);
    EXPECT_EQ(start.cutsceneIndex, 1);
    EXPECT_EQ(start.playableDirector.get(),
              start.startCutseneData[1].CutsceneObject->getComponent<platform::TimelinePlayer>());
    EXPECT_TRUE(start.playableDirector->isPlaying());
    EXPECT_EQ(start.PlayerObjectTeam1.size(), start.startCutseneData[1].PlayersTeam1.size());
    EXPECT_EQ(start.PlayerObjectTeam2.size(), start.startCutseneData[1].PlayersTeam2.size());
    ASSERT_TRUE(start.GKPlayerTeam1 && start.GKPlayerTeam2);
    // The timeline must drive the dressed copy and not the entry's own goalkeeper, so the track's
    // binding is compared with the copy.
    EXPECT_EQ(start.playableDirector->binding(start.startCutseneData[1].GkPlayerTeam2),
              start.GKPlayerTeam2.get());
    EXPECT_TRUE(GenericVariables::IsFutsalModeCutCamsPlayring());
    // The first draw marks the handover: the start cutscene has dropped its copies, the score
    // panel has replaced the team title, and a pass cutscene is already under way.
    ASSERT_TRUE(runUntil([&] { return !draws.empty(); }));
    EXPECT_FALSE(start.GKPlayerTeam1);
    EXPECT_TRUE(start.PlayerObjectTeam1.empty());
    EXPECT_TRUE(FutsalUiHandler::instance()->scoringPenal->activeSelf());
    EXPECT_FALSE(FutsalUiHandler::instance()->teamtitle->activeSelf());
    EXPECT_TRUE(GenericVariables::IsFutsalPassCutcamIsPlaying());
}

}  // namespace
