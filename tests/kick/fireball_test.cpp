// The fireball's trigger: what it lets the ball pass, and that everything it switched off is solid again
// once the fireball ends.
#include <string>

#include "kick/FireballCollision.h"
#include "targets_fixture.h"

class FireballTest : public TargetsTest {
  protected:
    platform::GameObject& trigger() { return *gpm->FireBallTriger; }
    void startFireball() {
        GamePlayManager::FireBallActive() = true;
        trigger().setActive(true);
    }
    // The next turn's reset puts the fireball out, as after every fireball kick.
    void nextTurn() { shoot().reset(); }
    static bool solid(const platform::GameObject& o) {
        return o.getComponent<platform::Collider>()->enabled();
    }
};

TEST_F(FireballTest, EveryColliderItSwitchesOffIsSolidAgainWhenTheFireballEnds) {
    struct Case {
        int type;
        const char* tag;
        bool passable;  // while the fireball is out
    };
    const Case cases[] = {
        {36, "Wall", true},  // walls stay off for the whole kick on this type
        {65, "Wall", true},
        {16, "Wall", true},
        {33, "Hurdles", true},
        {40, "Hurdles", true},
        {14, "Obstacle", true},
        {14, "Wall", false},
        {2, "OfColliderOnForFirball", true},
        {5, "Wall", false},
        {33, "Obstacle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.tag);
        GameConstants::Mode() = c.type;
        platform::GameObject& standing = box("Standing", c.tag, {8.0f, 1.0f, -5.0f}, glm::vec3(1.0f), false);
        run(0.05f);
        startFireball();
        EXPECT_EQ(solid(standing), !c.passable);
        run(1.0f);
        EXPECT_EQ(solid(standing), !c.passable);
        nextTurn();
        EXPECT_FALSE(trigger().activeSelf());
        EXPECT_TRUE(solid(standing));
        platform::destroy(standing);
        run(0.05f);
    }
}

TEST_F(FireballTest, AFireballPassesAWallThatStopsTheNextShot) {
    // Level type 36 leaves its walls off until the fireball is out; type 65 puts them back 0.1 s after the
    // fireball's first contact. Either way the next ordinary shot meets the wall.
    for (int type : {36, 65}) {
        SCOPED_TRACE(type);
        GameConstants::Mode() = type;
        placeBall();
        platform::GameObject& wall = slab("Defenders", "Wall", -10.0f);
        platform::GameObject& board = slab("Board", "Untagged", -5.0f);
        run(0.05f);
        startFireball();
        throwAt(0.0f, 1.0f);
        ASSERT_TRUE(runPast(-9.0f, 1.0f)) << "the fireball should go through";
        EXPECT_FALSE(solid(wall));
        ASSERT_TRUE(runPast(-4.0f, 1.0f));
        run(0.1f);
        EXPECT_EQ(solid(wall), type == 65);
        platform::destroy(board);
        finishTurn();
        EXPECT_FALSE(trigger().activeSelf());
        EXPECT_TRUE(solid(wall));

        placeBall();
        throwAt(0.0f, 1.0f);
        EXPECT_FALSE(runPast(-10.0f, 1.0f)) << "an ordinary shot should not";
        EXPECT_FALSE(shoot()._isShooting);
        platform::destroy(wall);
        finishTurn();
    }
}

TEST_F(FireballTest, AHoopLosesItsFrameAndOtherSolidsLetTheBallThroughForAMoment) {
    GameConstants::Mode() = 17;
    placeBall();
    platform::GameObject& hoop = slab("HoopNew", "Hurdles", -14.0f);
    platform::GameObject& post = slab("Post", "Untagged", -8.0f);
    const platform::GameObject& football = *scene.ball.ball;
    startFireball();
    throwAt(0.0f, 1.0f);
    ASSERT_TRUE(runPast(-14.0f, 1.0f));
    EXPECT_FALSE(solid(hoop));
    EXPECT_TRUE(solid(football));  // the hoop gives way, not the ball
    ASSERT_TRUE(runPast(-8.0f, 1.0f));
    EXPECT_FALSE(solid(football));
    EXPECT_TRUE(solid(post));
    run(0.15f);
    EXPECT_TRUE(solid(football));
    EXPECT_FALSE(solid(hoop));
    // Ignored: the ground, the net, figures, targets and pickups the ball must still meet.
    GameConstants::Mode() = 6;
    platform::GameObject& far = slab("Far", "Untagged", -2.0f);
    ASSERT_TRUE(runPast(-3.0f, 1.0f));
    run(0.1f);
    EXPECT_TRUE(solid(football));
    EXPECT_TRUE(solid(far));
    finishTurn();
    EXPECT_TRUE(solid(hoop));
}
