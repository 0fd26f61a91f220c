/*
 * Plays shoot-outs kick by kick and checks the rules of the match: alternating kicks, a decision
 * only at the tenth, a restart after a draw, a clock on the player's turn and the change between
 * kicking and keeping goal. Each test enters a mode through the fixture, raises results by hand
 * and moves time to just before and just after a deadline. It then compares the logs with the
 * scores, the HUD, the cameras and the keeper. Two later tests cover leaving a match for a plain
 * level without a new scene, and the keeper hint that appears once.
 */
#include "match_fixture.h"

#include <utility>

#include "kick/GkSwipeInputManager.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/Shoot.h"
#include "kick/ShootAI.h"
#include "kick/SwitchCamera.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManagerMultiplayer.h"
#include "menus/MenuManager.h"
#include "menus/TutorialManager.h"
#include "platform/camera.h"

namespace {

// The camera whose picture the screen shows: the last one drawn.
platform::Camera* drawnLast() {
    const std::vector<platform::Camera*> cameras = platform::Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.back();
}

using Side = MultiplayerMatchLogic::Side;

// Reads the object's own flag, not its parents', so a marker under a hidden panel still counts as
// shown. An empty reference counts as hidden.
bool shown(const platform::Ref<platform::GameObject>& o) {
    return o && o->activeSelf();
}

TEST_F(MatchScene, ResultsAlternateFromThePlayerWithMarkersScoresAndOneDecision) {
    struct Case {
        const char* name;
        std::vector<bool> goals;  // kick by kick, the player first
        int player, opponent;
        bool decided, won;
    };
    // In the first row kicks 1, 3, 5 and 7 give the player four goals. After eight kicks it leads
    // 4 to 0 and the opponent has one kick left, yet the match must go on; kick 10 then makes it 4
    // to 1.
    const std::vector<Case> cases = {
        {"four nil after eight still plays ten", {1, 0, 1, 0, 1, 0, 1, 0, 0, 1}, 4, 1, true, true},
        {"a loss", {0, 1, 0, 1, 1, 1, 0, 0, 0, 0}, 1, 3, true, false},
        {"a draw restarts", {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, 3, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three cases share the logs, and entering already records the first turn, so they are
        // emptied before enter() and not after it.
        results.clear();
        ends.clear();
        turns.clear();
        restarts = 0;
        enter("Multiplayer1");
        HudManagerMultiplayer* hud = HudManagerMultiplayer::instance();
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(shown(hud->MultiplayerHud));
        for (std::size_t i = 0; i < c.goals.size(); ++i) {
            // Even positions belong to the player: i = 0 is kick 1, and i = 9 is kick 10, the
            // opponent's fifth.
            const Side side = i % 2 == 0 ? Side::player : Side::opponent;
            ASSERT_EQ(turns.size(), i + 1);
            EXPECT_EQ(turns.back().kick, static_cast<int>(i) + 1);
            EXPECT_EQ(turns.back().side, side);
            EXPECT_TRUE(ends.empty()) << "decided before kick ten";
            shot(c.goals[i]);
            // Each side has a row for goals and a row for misses. Half the position gives the
            // side's own kick, so i = 7 is the opponent's fourth kick and lights marker 3.
            const auto& markers = side == Side::player
                                      ? (c.goals[i] ? hud->GoalsPlayer : hud->GoalsMissPlayer)
                                      : (c.goals[i] ? hud->GoalsAI : hud->GoalsMissAI);
            EXPECT_TRUE(shown(markers.at(i / 2))) << "kick " << i + 1;
            // No wait follows the tenth kick. A draw restarts about a second after it and clears
            // the scores, which the checks below still have to read.
            if (i + 1 < c.goals.size()) run(1.25f);
        }
        ASSERT_EQ(results.size(), c.goals.size());
        EXPECT_EQ(results.back().playerGoals, c.player);
        EXPECT_EQ(results.back().opponentGoals, c.opponent);
        EXPECT_EQ(GameConstants::MultiplayerPlayerScore(), c.player);
        EXPECT_EQ(GameConstants::MultiplayerOpponentScore(), c.opponent);
        step();
        if (c.decided) {
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_EQ(ends[0].won, c.won);
            EXPECT_TRUE(match->MultiplayerLevelEndBool);
            // Longer than the wait between turns and the wait before a restart, so either would
            // have shown up by now.
            run(3.0f);
            EXPECT_EQ(turns.size(), 10u) << "no turn after the decision";
        } else {
            EXPECT_TRUE(ends.empty());
            // Brackets the restart, which is still to come after 0.9 s and done after 1.1 s. The
            // eleventh turn in the log is then kick 1 of a new round.
            run(0.9f);
            EXPECT_EQ(restarts, 0);
            run(0.2f);
            EXPECT_EQ(restarts, 1);
            ASSERT_EQ(turns.size(), 11u);
            EXPECT_EQ(turns.back().kick, 1);
            EXPECT_EQ(turns.back().side, Side::player);
            EXPECT_EQ(GameConstants::MultiplayerPlayerScore(), 0);
            EXPECT_EQ(GameConstants::MultiplayerOpponentScore(), 0);
            // All four rows are read, because a restart has to clear the whole board and not just
            // the markers this case lit.
            for (const auto* row :
                 {&hud->GoalsPlayer, &hud->GoalsMissPlayer, &hud->GoalsAI, &hud->GoalsMissAI})
                for (const auto& marker : *row)
                    EXPECT_FALSE(shown(marker));
        }
    }
}

// Follows three turns in one scene: a goal by the player, a miss by the opponent, and a kick the
// player never takes.
TEST_F(MatchScene, TurnsFollowResultsAfterAWaitAndTheOpponentKicksItsOwnTurn) {
    enter("Multiplayer1");
    ShootAI* shooter = ShootAI::shareAI();
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    ASSERT_TRUE(shooter && fly);
    auto* input = fly->getComponent<GkSwipeInputManager>();
    HudManagerMultiplayer* hud = HudManagerMultiplayer::instance();
    EXPECT_TRUE(fly->IsAIControl());
    EXPECT_FALSE(input->enabled());

    shot(true);
    // Brackets the wait between a result and the next turn: none after 1.15 s, one after 1.25 s.
    run(1.15f);
    EXPECT_EQ(turns.size(), 1u);
    run(0.1f);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns.back().side, Side::opponent);
    // The player keeps goal from behind it, by touch, from the turn's start to its result.
    EXPECT_FALSE(fly->IsAIControl());
    EXPECT_FALSE(SwitchCamera::share()->IsFront());
    // The switch's own flag does not prove what is on the screen, so the camera drawn last is
    // compared as well.
    EXPECT_EQ(drawnLast(), match->BackCamera->getComponent<platform::Camera>())
        << "seen from behind the goal";
    EXPECT_LT(drawnLast()->model().forward().z, 0.0f) << "facing the kicker";
    EXPECT_TRUE(input->enabled());
    EXPECT_TRUE(shown(hud->Area_GK_Control));
    EXPECT_TRUE(shown(match->multiplayerDirectionalLight));
    EXPECT_FALSE(shooter->_isShootByAI);
    run(1.25f);
    EXPECT_TRUE(shooter->_isShootByAI) << "the opponent kicks 1.2 s into its turn";
    // Its clock running out changes nothing.
    match->timer = 0.01f;
    // Far more than the 0.01 s left on the clock. In the player's own turn this would log a miss;
    // here the count has to stay at one.
    run(0.5f);
    EXPECT_EQ(results.size(), 1u);
    shot(false);
    // Checked with no step in between: the keeper's touch input goes off while the result is being
    // raised, not when the next turn starts.
    EXPECT_FALSE(input->enabled());
    EXPECT_FALSE(shown(hud->Area_GK_Control));
    run(1.25f);
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_TRUE(fly->IsAIControl());
    EXPECT_TRUE(SwitchCamera::share()->IsFront());
    EXPECT_EQ(drawnLast(), platform::Camera::main());

    // The player's clock: an unkicked ball is a miss at 10 s.
    run(9.9f);
    EXPECT_EQ(results.size(), 2u);
    // The two waits add up to 10.05 s. The miss is the third result but the player's second kick,
    // hence marker 1 below.
    run(0.15f);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results.back().clock);
    EXPECT_FALSE(results.back().goal);
    EXPECT_TRUE(shown(hud->GoalsMissPlayer.at(1)));
}

TEST_F(MatchScene, AResultAfterTheClockEndedTheTurnCountsForNobody) {
    enter("Multiplayer1");
    // The first turn opens inside enter(), so its 10 s are over here.
    run(10.05f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].clock);
    EXPECT_FALSE(Shoot::share()->_enableTouch) << "a late swipe launches nothing";
    // Well inside the wait before the next turn, a moment when no turn is open to take a result.
    run(0.3f);
    shot(true);  // as a late swipe's goal would arrive
    EXPECT_EQ(results.size(), 1u);
    // If the late goal were credited to the side that kicks next, it would show in this score.
    EXPECT_EQ(GameConstants::MultiplayerOpponentScore(), 0);
    // With the 0.3 s above this passes the usual wait. The refused goal has neither held up the
    // opponent's turn nor used it up, and the count still stands at one.
    run(1.0f);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns.back().side, Side::opponent);
    EXPECT_EQ(match->Count(), 1);
}

TEST_F(MatchScene, ShotLevelsPickFromTheTablesByThirds) {
    enter("Multiplayer1");
    // The first table holds its own indices and the second holds ten times its indices, so the
    // level read back tells which entry was picked.
    match->_curveLevels = {0.0f, 1.0f, 2.0f, 3.0f};
    match->_difficultyShootLevels = {0.0f, 10.0f, 20.0f, 30.0f};
    // 0.34 and 0.67 lie just above one third and two thirds and pick entries 1 and 2. Values below
    // 0 or above 1 are held to the first and last entry.
    for (const auto& [value, index] :
         {std::pair{0.0f, 0}, {0.34f, 1}, {0.67f, 2}, {1.0f, 3}, {-1.0f, 0}, {2.0f, 3}}) {
        match->OnChange_ShootAILevel(value);
        EXPECT_FLOAT_EQ(match->_curveLevel, static_cast<float>(index)) << value;
        EXPECT_FLOAT_EQ(match->_difficultyShootLevel, 10.0f * static_cast<float>(index)) << value;
    }
}

TEST_F(MatchScene, SpeedsAndTheRearCameraDependOnTheMode) {
    struct Case {
        const char* mode;
        float speedMin, speedMax;
        bool raised, running;
    };
    // Multiplayer1 alone has the faster shots, Multiplayer2 alone raises the rear camera to a
    // height of 2, and Classic enters the same scene with no match running.
    for (const Case& c :
         {Case{"Multiplayer1", 28.0f, 35.0f, false, true}, Case{"Multiplayer2", 18.0f, 30.0f, true, true},
          Case{"Classic", 18.0f, 30.0f, false, false}}) {
        SCOPED_TRACE(c.mode);
        turns.clear();
        enter(c.mode);
        const Shoot* shoot = Shoot::share();
        EXPECT_FLOAT_EQ(shoot->_speedMin, c.speedMin);
        EXPECT_FLOAT_EQ(shoot->_speedMax, c.speedMax);
        // Comparing the condition with the row's flag makes a wrong true fail as well as a wrong
        // false.
        EXPECT_EQ(match->BackCamera->transform().position().y == 2.0f, c.raised);
        EXPECT_EQ(match->Running(), c.running);
        EXPECT_EQ(turns.empty(), !c.running);
        EXPECT_EQ(shown(HudManagerMultiplayer::instance()->MultiplayerHud), c.running);
    }
}

TEST_F(MatchScene, ContinuingToAClassicLevelInPlaceLeavesAPlainLevelWithOneKeeper) {
    enter("Multiplayer1");
    // The player scores all five and the opponent none, so the tenth kick decides the match and no
    // draw restarts it.
    for (int i = 0; i < 10; ++i)
        kick(i % 2 == 0);
    ASSERT_EQ(ends.size(), 1u);
    GamePlayManager* gpm = GamePlayManager::instance();
    GameConstants::SetGameMode("Classic");
    GameConstants::SetLevelNumber(5);
    gpm->EventsUnlink();
    gpm->ResetScore();
    MenuManager::Instance()->LoadLevel();
    step();
    // The same match object is read again without a new lookup: the scene is not loaded afresh, so
    // the object itself has to fall idle and drop the opponent's models.
    EXPECT_FALSE(match->Running());
    EXPECT_FALSE(match->MultiplayerLevelEndBool);
    EXPECT_FALSE(match->OpponentGoalKeeperObject);
    EXPECT_FALSE(match->OpponentPlayerObject);
    EXPECT_TRUE(GoalKeeperHorizontalFly::share()->IsAIControl());
    EXPECT_FALSE(shown(HudManagerMultiplayer::instance()->MultiplayerHud));
    EXPECT_FLOAT_EQ(Shoot::share()->_speedMax, 30.0f);
    std::vector<float> scores;
    GamePlayManager::ShotScored().add(
        this, [&](const GamePlayManager::ShotScoreInfo& i) { scores.push_back(i.score); });
    const std::size_t before = results.size();
    shot(true);
    // The listener holds references to locals of this test, so it comes off before they go out of
    // scope.
    GamePlayManager::ShotScored().remove(this);
    EXPECT_EQ(scores.size(), 1u) << "a goal scores once";
    EXPECT_EQ(results.size(), before) << "the match counts no Classic shot";
    // Longer than the wait for a turn and the player's 10 s clock together, about 11.25 s.
    run(12.0f);
    EXPECT_EQ(turns.size(), 10u) << "no turn or clock of the match runs on";
}

}  // namespace

namespace {

TEST_F(MatchScene, TheFirstTurnInGoalShowsTheKeeperHintForASecond) {
    enter("Multiplayer1");
    // The scene's own tutorial, with its hint's screen and hand.
    ASSERT_NE(TutorialManager::instance(), nullptr);
    TutorialManager& tutorial = *TutorialManager::instance();
    ASSERT_TRUE(tutorial.TutorialScreen && tutorial.HandObject);
    // Both are switched off first, so finding them on later proves that the hint did it.
    tutorial.TutorialScreen->setActive(false);
    tutorial.HandObject->setActive(false);
    EXPECT_TRUE(match->FirstTimeBeingGoalKeeper);
    // The player's miss and the wait after it open the opponent's turn, which is the player's
    // first in goal.
    kick(false);
    step();
    EXPECT_FALSE(match->FirstTimeBeingGoalKeeper);
    EXPECT_TRUE(tutorial.TutorialScreen->activeSelf());
    EXPECT_TRUE(tutorial.HandObject->activeSelf());
    run(1.05f);
    EXPECT_FALSE(tutorial.TutorialScreen->activeSelf());
    EXPECT_FALSE(tutorial.HandObject->activeSelf());
    // Ends the turn in goal and hands the kick back to the player.
    kick(false);
    kick(false);  // the next turn in goal shows no hint
    step();
    EXPECT_FALSE(tutorial.TutorialScreen->activeSelf());
}

}  // namespace
