/*
 * Checks what a shot is worth, what it costs and what the scene shows for it. One table drives the
 * scoring test: each row writes the level type and the flags a flight would leave, raises one
 * result in a level entered once, and compares score, kicks, net ripple and the reported
 * ShotScoreInfo. Writing Mode after play replaces entering a level of each type, so every row has
 * to reset the state the row before it changed. The other tests follow the missed text, the skip
 * button and the floating points.
 */
#include "kick/GoalDetermine.h"
#include "level_fixture.h"
#include "levelplay/HudManager.h"
#include "platform/animator.h"
#include "platform/text_mesh.h"

namespace {

// What the ball did in flight, as the contact handlers leave it for scoring.
enum Flag { kNone = 0, kDartboard = 1, kPost = 2, kCircleX3 = 4, kGoalCircle = 8, kTrampoline = 16 };

struct ShotCase {
    const char* what;
    int type;
    bool goal;
    Area area;
    // Bits of Flag, tested one by one with & when the row is set up.
    int flags;
    float points;
    float kicksSpent;
    // Left null, the row does not check the ripple; it does not claim that none plays.
    const char* net = nullptr;  // the ripple a goal plays
    bool practice = false;
    bool timed = false;
};

// Plain goals pay 90 in a corner, 60 at the top, 30 at a side and 20 elsewhere. The multiplier
// works on the zone, so a side goal gives 30 x 3 = 90. Types 3, 7 and 8 pay a flat 100 in place of
// the zone, and type 8 pays it even for a miss off the post. Types whose target was not hit pay 0
// for a goal but still spend the kick.
const ShotCase kCases[] = {
    {"top-left corner", 2, true, Area::CornerLeft, kNone, 90, 1, "LeftNetAnim"},
    {"top-right corner", 2, true, Area::CornerRight, kNone, 90, 1, "RightNetAnim"},
    {"left side", 2, true, Area::Left, kNone, 30, 1, "LeftNetAnim"},
    {"right side", 2, true, Area::Right, kNone, 30, 1, "RightNetAnim"},
    {"top", 2, true, Area::Top, kNone, 60, 1, "MiddleNetAnim"},
    {"middle", 2, true, Area::Normal, kNone, 20, 1, "MiddleNetAnim"},
    {"goal without a zone", 2, true, Area::None, kNone, 20, 1, "MiddleNetAnim"},
    {"miss", 2, false, Area::None, kNone, 0, 1},
    {"dartboard hit", 3, true, Area::Left, kDartboard, 100, 1},
    {"goal that missed the dartboard", 41, true, Area::CornerLeft, kNone, 0, 1},
    {"brick wall level", 7, true, Area::Normal, kNone, 100, 1},
    {"goal off the post", 8, true, Area::Left, kPost, 100, 1},
    {"goal that missed the post", 8, true, Area::CornerRight, kNone, 0, 1},
    {"miss off the post", 8, false, Area::None, kPost, 100, 1},
    {"circle multiplier 3 on a side goal", 9, true, Area::Right, kCircleX3, 90, 1},
    {"goal through the goal circle", 31, true, Area::Top, kGoalCircle, 60, 1},
    {"goal outside the goal circle", 31, true, Area::Top, kNone, 0, 1},
    {"goal off the trampoline", 45, true, Area::Left, kTrampoline, 30, 1},
    {"goal not off the trampoline", 45, true, Area::Left, kNone, 0, 1},
    {"corner goal on type 54", 54, true, Area::CornerRight, kNone, 90, 1},
    {"top goal on type 54", 54, true, Area::Top, kNone, 60, 1},
    {"practice goal", 2, true, Area::CornerLeft, kNone, 0, 1, nullptr, true},
    {"timed level goal", 2, true, Area::Top, kNone, 60, 0, nullptr, false, true},
    {"timed level miss", 2, false, Area::None, kNone, 0, 0, nullptr, false, true},
    {"penalty-tournament level", 10, true, Area::CornerLeft, kNone, 0, 0},
};

}  // namespace

TEST_F(LevelScene, ZonePointsByLevelTypeAndOneKickPerShot) {
    EXPECT_EQ(GamePlayManager::ZonePoints(Area::CornerLeft), 90);
    EXPECT_EQ(GamePlayManager::boxhit, 20);
    play(2);
    platform::Animator* net = gpm->GoalPostAnimator.get();
    ASSERT_NE(net, nullptr);

    for (const ShotCase& c : kCases) {
        SCOPED_TRACE(c.what);
        GameConstants::SetGameMode(c.practice ? "PracticeMode" : "Classic");
        GameConstants::Mode() = c.type;
        gpm->timerbool = c.timed;
        // Time left on the clock keeps the timed rows from ending the level by themselves.
        GameConstants::timer() = 30.0f;
        GameConstants::score() = 0.0f;
        GameConstants::hitsRemaining() = 10.0f;
        // A 90 point row goes past the top target of level 2 and ends the level, so the flag has
        // to be cleared before the next row's shot.
        gpm->LevelEndBool = false;
        Shoot::DartBoardHitBool() = c.flags & kDartboard;
        Shoot::CircleMultiplier() = c.flags & kCircleX3 ? 3.0f : 1.0f;
        Shoot::GoalCircle() = c.flags & kGoalCircle;
        Shoot::TrampolineHitBool() = c.flags & kTrampoline;
        // The post is recorded as an area and not as a bool; None means the ball did not touch it.
        GoalDetermine::share()->_poleArea = c.flags & kPost ? Area::Left : Area::None;
        // Puts the animator back to rest, so a ripple seen after the shot cannot be left over from
        // the row before.
        net->play("Idle");
        shots.clear();

        shot(c.goal, c.area);

        EXPECT_FLOAT_EQ(GameConstants::score(), c.points);
        EXPECT_FLOAT_EQ(GameConstants::hitsRemaining(), 10.0f - c.kicksSpent);
        if (c.net) {
            EXPECT_EQ(net->currentState().name, c.net);
        }
        // Each flight flag counts for the shot that raised it only.
        EXPECT_FLOAT_EQ(Shoot::CircleMultiplier(), 1.0f);
        EXPECT_FALSE(Shoot::GoalCircle());
        EXPECT_FALSE(Shoot::TrampolineHitBool());
        EXPECT_EQ(GoalDetermine::share()->_poleArea, Area::None);
        // A type 10 level leaves score and kicks alone and reports no shot either, while the other
        // types report one even when it is worth 0.
        if (c.type == 10) {
            EXPECT_TRUE(shots.empty());
        } else {
            ASSERT_EQ(shots.size(), 1u);
            EXPECT_FLOAT_EQ(shots[0].points, c.points);
            EXPECT_FLOAT_EQ(shots[0].score, GameConstants::score());
            EXPECT_FLOAT_EQ(shots[0].kicks, GameConstants::hitsRemaining());
        }
    }
}

TEST_F(LevelScene, MissesShowTheMissedTextExceptWhereTheLevelSaysNothing) {
    play(2);
    ASSERT_TRUE(gpm->MissedFloatingTextUI);
    platform::GameObject& missed = gpm->MissedFloatingTextUI->gameObject();
    struct Case {
        int type;
        bool practice;
        bool shown;
    } cases[] = {
        {2, false, true}, {8, false, false}, {18, false, false}, {6, false, false}, {2, true, false}};
    // Types 8, 18 and 6 stay silent on a miss, and so does practice, even with type 2, which shows
    // the text in Classic.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameConstants::SetGameMode(c.practice ? "PracticeMode" : "Classic");
        GameConstants::Mode() = c.type;
        // Hidden before each shot, so the text of an earlier row cannot pass for this one's.
        missed.setActive(false);
        shot(false, Area::None);
        EXPECT_EQ(missed.activeSelf(), c.shown);
    }
    run(1.1f);  // the text lasts a second
    EXPECT_FALSE(missed.activeSelf());
}

TEST_F(LevelScene, TheThirdMissAfterARestartOffersTheSkipOnce) {
    GameConstants::setStartGamePlayTutorial("No");
    play(5);
    platform::GameObject& skip = *HudManager::instance()->SkipLevelButton;
    skip.setActive(false);
    // The offer depends on a restart having happened. Making it sets both this and NumberOfMiss
    // back to 0, so three more misses count up to 3 again but find no restart and bring no second
    // offer.
    GameConstants::NumberOfRestarts() = 1;
    shot(false, Area::None);
    shot(false, Area::None);
    EXPECT_FALSE(skip.activeSelf());
    shot(false, Area::None);
    run(1.1f);  // the button follows a second later
    EXPECT_TRUE(skip.activeSelf());
    EXPECT_EQ(GameConstants::NumberOfRestarts(), 0);
    EXPECT_EQ(gpm->NumberOfMiss, 0);
    skip.setActive(false);
    shot(false, Area::None);
    shot(false, Area::None);
    shot(false, Area::None);
    run(1.1f);
    EXPECT_EQ(gpm->NumberOfMiss, 3);  // counting on, with no second offer
    EXPECT_FALSE(skip.activeSelf());
}

TEST_F(LevelScene, AScoredShotFloatsItsPointsOverTheBallForAMoment) {
    play(2);
    // A plain type, so the floating text shows the bare zone value, 60 for the top.
    GameConstants::Mode() = 2;
    shot(true, Area::Top);
    // The text is an object created for the shot, so it is looked up by name; the assertion stops
    // the test before a null is used.
    platform::GameObject* text = platform::find("FloatingText(Clone)");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getComponent<platform::TextMesh>()->text(), "60");
    EXPECT_NEAR(text->transform().position().y, Shoot::share()->transform().position().y + 0.5f, 1e-4f);
    run(2.0f);
    EXPECT_EQ(platform::find("FloatingText(Clone)"), nullptr);
}
