/*
 * Plays levels to their end and checks the decision and what follows from it. A level is decided
 * by a shot that reaches the top target, by its last kick or by its clock, and that decision
 * arrives as one entry in results. Saving the rating, unlocking and starting the next level, or
 * opening the fail panel come later, so those tests step the engine until the effect shows. The
 * frontier set through setTotalLevelsPassed decides whether a level counts as new or as a replay,
 * and is set before the level starts.
 */
#include "level_end_fixture.h"

#include "kick/Wall.h"

using Result = GamePlayManager::LevelResultInfo;

static bool operator==(const Result& a, const Result& b) {
    return a.level == b.level && a.won == b.won && a.stars == b.stars && a.coins == b.coins;
}
// The test framework finds this by its name and argument type to print a mismatch, as in {level 3
// won 2 stars 90 coins}. Nothing here calls it directly, hence the attribute.
[[maybe_unused]] static void PrintTo(const Result& r, std::ostream* os) {
    *os << "{level " << r.level << (r.won ? " won " : " lost ") << r.stars << " stars " << r.coins
        << " coins}";
}

TEST_F(LevelEnd, ReachingTheTopTargetWinsAtOnce) {
    play(2);  // 10 / 15 / 20, 12 kicks; replayed below the frontier: 10 / 15 / 20 coins
    shot(true, Area::Normal);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (Result{2, true, 3, 20}));
    // One of the 12 kicks was enough, so the level ended with 11 unused instead of waiting for the
    // last.
    EXPECT_FLOAT_EQ(GameConstants::hitsRemaining(), 11.0f);
    EXPECT_TRUE(log.contains("LevelCompleteCheck 2"));
    EXPECT_EQ(gpm->LevelStatus, GamePlayManager::LevelCompleteStatus::win);

    shot(true, Area::Normal);  // a late result changes nothing
    EXPECT_EQ(results.size(), 1u);
}

// Level 3: targets 10 / 15 / 20, 20 kicks; coins 80 / 90 / 100 at the frontier, 10 / 15 / 20 below it.
TEST_F(LevelEnd, TheLastKickWinsAtOrAboveTheFirstTargetAndFailsBelowIt) {
    // The scores sit on both sides of each limit: 9 fails and 10 wins one star, 14 still earns one
    // and 15 earns two. The last row repeats 15 with the frontier at 10, which lowers the coins
    // from 90 to 15. The logged number tells the outcomes apart, 3 for a win on the last kick and
    // 4 for a loss.
    struct Case {
        int frontier;
        float score;
        Result expected;
        const char* line;
    } cases[] = {
        {3, 9.0f, {3, false, 0, 0}, "LevelCompleteCheck 4"},
        {3, 10.0f, {3, true, 1, 80}, "LevelCompleteCheck 3"},
        {3, 14.0f, {3, true, 1, 80}, "LevelCompleteCheck 3"},
        {3, 15.0f, {3, true, 2, 90}, "LevelCompleteCheck 3"},
        {10, 15.0f, {3, true, 2, 15}, "LevelCompleteCheck 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        results.clear();
        log.clear();
        GenericVariables::setTotalLevelsPassed(c.frontier);
        play(3);
        lastKickAt(c.score);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.expected);
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST_F(LevelEnd, ATimedLevelIsDecidedWhenItsClockRunsOut) {
    for (float score : {12.0f, 5.0f}) {
        SCOPED_TRACE(score);
        results.clear();
        GenericVariables::setTotalLevelsPassed(15);
        play(15);  // 60 s, targets 10 / 15 / 20, coins 290 / 300 / 310
        ASSERT_TRUE(gpm->timerbool);
        GameConstants::score() = score;
        // Nothing may be decided after 0.9 s, and the result must be there after 1.1 s.
        GameConstants::timer() = 1.0f;  // the last second of the clock
        run(0.9f);
        EXPECT_TRUE(results.empty());
        run(0.2f);
        ASSERT_EQ(results.size(), 1u);
        const bool won = score >= 10.0f;
        EXPECT_EQ(results[0], (Result{15, won, won ? 1 : 0, won ? 290 : 0}));
        // A won clock stops; a lost one keeps running below zero and keeps finding the level ended.
        EXPECT_EQ(gpm->timerbool, !won);
        run(1.0f);
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(LevelEnd, AWinSavesTheRatingAndUnlocksTheNextLevelOnce) {
    GenericVariables::setTotalLevelsPassed(3);
    play(3);
    lastKickAt(15.0f);
    ASSERT_TRUE(runUntil([&] { return startsOf(4) == 1; }));
    // Goes on well past the start of level 4, so that a second unlock or a second start would be
    // caught by the counts below.
    run(3.0f);
    EXPECT_EQ(GenericVariables::getRating(3), 2);
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 4);
    EXPECT_EQ(log.count("GenericVariables.getRating(GameConstants.GetLevelNumber()) +    2"), 1);
    EXPECT_EQ(log.count("Progress LevelPassed inside LEVELCOMPLETE() ..... 4"), 1);
    EXPECT_EQ(GameConstants::GetLevelNumber(), 4);
    EXPECT_EQ(startsOf(4), 1);
}

TEST_F(LevelEnd, AReplayRaisesTheRatingButNeverLowersIt) {
    // Level 3's targets give one star at 10 and two at 15.
    const struct {
        int stored;
        float score;
        // A score of 10 earns one star and leaves the stored three; a score of 15 earns two, which
        // replaces one and leaves two as it is.
        int kept;
    } cases[] = {{3, 10.0f, 3}, {1, 15.0f, 2}, {2, 15.0f, 2}};
    GenericVariables::setTotalLevelsPassed(10);
    for (const auto& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        GenericVariables::setRating(3, c.stored);
        // Each case moves on to level 4 once, so the wait is for one start more than before.
        const int before = startsOf(4);
        play(3);
        lastKickAt(c.score);
        ASSERT_TRUE(runUntil([&] { return startsOf(4) == before + 1; }));
        EXPECT_EQ(GenericVariables::getRating(3), c.kept);
    }
}

TEST_F(LevelEnd, ALossOpensTheFailPanelAfterItsWait) {
    GenericVariables::setTotalLevelsPassed(3);
    play(3);
    lastKickAt(0.0f);
    const float decided = now();
    ASSERT_TRUE(runUntil([&] { return popUpShown(levelendscene::kLevelFailPopUp); }));
    // The wait is 3.5 s, with two engine steps of tolerance because the panel can only be noticed
    // on a step.
    EXPECT_NEAR(now() - decided, 3.5f, 2 * kDt);
    EXPECT_FALSE(popUpShown(levelendscene::kLevelCompletePopUp));
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 3);
    EXPECT_EQ(GenericVariables::getRating(3), 0);
}

TEST_F(LevelEnd, AWinOnTheLastLevelReturnsToTheLevelMenu) {
    GenericVariables::setTotalLevelsPassed(300);
    play(300);
    winWithTopScore();
    // A frontier level divisible by 6 offers the ball give-away first; the claim waits for it. The in-app
    // offer opens over this level's end too and holds play until it is closed.
    ASSERT_TRUE(runUntil([] {
        // Tried on every step, because the offer may open at any moment and would hold play. Its
        // return value is ignored; only the press on the give-away's button ends the wait.
        platform::ui::pressButton("InAppHandler.OnButtonClickClose");
        return platform::ui::pressButton("BallGiveAway.continueButton");
    }));
    ASSERT_TRUE(runUntil([&] { return log.contains("Enavleling level sucess take to Level Menu 2"); }));
    EXPECT_TRUE(MenuManager::Instance()->LevelMenuLoadBool);
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 300);
    EXPECT_EQ(GenericVariables::getRating(300), 3);
    EXPECT_EQ(GameConstants::GetLevelNumber(), 300);
    EXPECT_EQ(startsOf(301), 0);
}

namespace {

// Wall members that stand in the picture (and so block shots).
int standingWallMembers() {
    // Stays 0 when there is no wall at all. Both lists are counted, empty entries are skipped, and
    // a member under a hidden parent does not count as standing.
    int n = 0;
    if (Wall* wall = Wall::share())
        for (const auto* list : {&wall->_bodies, &wall->_bodiesEditor})
            for (const auto& member : *list)
                n += member && member->activeInHierarchy() ? 1 : 0;
    return n;
}

}  // namespace

// A wall could be left over in two ways, so both are tried: winning level 49 leads into 50 through
// the level end, while 34 is started directly over 33. The counts above zero come first, since a
// wall that never stood would make the later zeros meaningless.
TEST_F(LevelEnd, AWallStandsOnlyOnTheWallLevelsWhetherTheNextLevelIsWonIntoOrEntered) {
    GenericVariables::setTotalLevelsPassed(49);
    play(49);  // wall and dartboard
    step(2);
    EXPECT_GT(standingWallMembers(), 0);
    winWithTopScore();
    ASSERT_TRUE(runUntil([&] { return startsOf(50) == 1; }));
    step(2);
    EXPECT_EQ(standingWallMembers(), 0);

    play(33);  // wall and four dartboards, entered in place
    step(2);
    EXPECT_GT(standingWallMembers(), 0);
    play(34);
    step(2);
    EXPECT_EQ(standingWallMembers(), 0);
}
