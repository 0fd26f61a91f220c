/*
 * Checks the easing curves and the tweens that move, scale, rotate or feed values to a callback.
 * The easing tests call the curve function directly. The tween tests start a tween on a board
 * object, step the engine by hand and read back what was written. A plain step is 0.1 s here, so
 * expected values follow from the number of steps.
 */
#include "core_fixture.h"

#include <cmath>
#include <limits>
#include <utility>

using platform::Ease;
using platform::LoopType;

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // The bound is the InOutBounce enumerator itself, so a curve declared after it would go
    // untested here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(platform::ease(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(platform::ease(e, 1.0f), 1.0f);
        EXPECT_TRUE(std::isfinite(platform::ease(e, 0.37f)));
    }
}

TEST(Easing, TimeOutsideZeroToOneIsHeldAtItsEnd) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        // Only the first pair names its type; the braced ones take it from there. NaN is expected
        // at 0, the same end as times below the range.
        for (auto [t, v] : {std::pair{nan, 0.0f}, {-inf, 0.0f}, {-2.0f, 0.0f}, {3.0f, 1.0f}, {inf, 1.0f}})
            EXPECT_EQ(platform::ease(e, t), v) << t;
    }
}

TEST(Easing, KnownMidpoints) {
    struct Case {
        Ease e;
        float t, v;
    };
    // InOutCubic at 0.25 is 4 × 0.25³ = 0.0625, and at 0.75 its mirror, 1 − 0.0625. InBack dips
    // before it rises, so a value below zero is right for it.
    const Case cases[] = {{Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
                          {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
                          {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
                          {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
                          {Ease::InBack, 0.5f, -0.0876975f},  {Ease::InOutQuint, 0.5f, 0.5f}};
    for (const Case& c : cases)
        EXPECT_NEAR(platform::ease(c.e, c.t), c.v, 1e-5f) << static_cast<int>(c.e);
}

class TweenTest : public CoreTest {
  protected:
    // Must stay declared before t, which is taken from it while the fixture is built.
    platform::GameObject& board = world.create("Board");
    platform::Transform& t = board.transform();
};

TEST_F(TweenTest, MoveStartsNextFrameAfterItsDelayAndCompletesOnce) {
    int completions = 0, updates = 0;
    platform::Tweens::move(t, {4, 0, 0}, 1.0f).delay(0.5f).onUpdate([&] { ++updates; }).onComplete([&] {
        ++completions;
    });
    steps(5);  // 0.5 s of delay
    EXPECT_EQ(t.position(), glm::vec3(0));
    engine.step(0.25f);  // capped to 0.2
    // The delay is used up, so 0.2 s of a linear 1 s move to x = 4 gives 0.8.
    EXPECT_NEAR(t.position().x, 0.8f, 1e-5f);
    steps(10);
    EXPECT_EQ(t.position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(completions, 1);
    const int updatesAtEnd = updates;
    steps(3);
    EXPECT_EQ(updates, updatesAtEnd);
    EXPECT_FALSE(platform::Tweens::isTweening(board));
}

TEST_F(TweenTest, PingPongAndRestartLoops) {
    std::vector<float> pp, rs;
    platform::Tweens::value(&board, 0, 1, 0.4f, [&](float v) {
        pp.push_back(v);
    }).loops(3, LoopType::PingPong);
    platform::Tweens::value(&board, 0, 1, 0.4f, [&](float v) {
        rs.push_back(v);
    }).loops(2, LoopType::Restart);
    // Runs past both ends, 12 frames for three loops of 0.4 s and 8 for two, so the size checks
    // also catch a callback after completion.
    steps(14);
    const std::vector<float> pingPong{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f,
                                      0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    // A restart shows the new loop's start on the frame that crosses over.
    const std::vector<float> restart{0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    ASSERT_EQ(pp.size(), pingPong.size());
    for (std::size_t i = 0; i < pp.size(); ++i)
        EXPECT_NEAR(pp[i], pingPong[i], 1e-5f) << i;
    ASSERT_EQ(rs.size(), restart.size());
    for (std::size_t i = 0; i < rs.size(); ++i)
        EXPECT_NEAR(rs[i], restart[i], 1e-5f) << i;
}

TEST_F(TweenTest, InfiniteLoopRunsUntilKilled) {
    auto tw = platform::Tweens::move(t, {1, 0, 0}, 0.2f).loops(-1, LoopType::PingPong);
    // 10.1 s is 50 whole legs of 0.2 s and a half, and half-way x is 0.5 in either direction.
    steps(101);
    EXPECT_TRUE(tw.active());
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);  // 101 × 0.1 s: mid-way back
    EXPECT_EQ(platform::Tweens::kill(board), 1);
    EXPECT_FALSE(tw.active());
    steps(1);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, IgnoreTimeScaleRunsOnRealTime) {
    // The scaled tween still calls back while time stands still, with its start value; a -1 left
    // over would show a missing call.
    float scaled = -1, unscaled = -1;
    platform::Time::setTimeScale(0.0f);
    platform::Tweens::value(&board, 0, 10, 1.0f, [&](float v) { scaled = v; });
    platform::Tweens::value(&board, 0, 10, 1.0f, [&](float v) { unscaled = v; }).ignoreTimeScale();
    steps(5);
    EXPECT_NEAR(unscaled, 5.0f, 1e-4f);
    EXPECT_NEAR(scaled, 0.0f, 1e-6f);  // stepped by zero
}

TEST_F(TweenTest, DestroyedTargetStopsSafelyAndPauseHolds) {
    bool completed = false;
    int writes = 0;
    platform::Tweens::scale(t, {2, 2, 2}, 0.3f).onComplete([&] { completed = true; });
    platform::Tweens::value(&board, 0, 1, 0.3f, [&](float) { ++writes; });
    engine.step(0.1f);
    engine.step(0.1f);
    // Both tweens count as the board's: the scale through its transform, the value through the
    // object passed in.
    EXPECT_EQ(platform::Tweens::pause(board), 2);
    steps(3);
    EXPECT_EQ(writes, 2);
    platform::Tweens::play(board);
    // Destroyed after 0.2 of the 0.3 s and before another step, so neither the last write nor the
    // completion may happen.
    platform::destroy(board);
    steps(5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEnd) {
    bool completed = false;
    auto tw = platform::Tweens::localMove(t, {0, 3, 0}, 2.0f).onComplete([&] { completed = true; });
    engine.step(0.1f);
    // No step follows, so the end value and onComplete must both come from within this call.
    tw.kill(true);
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 3, 0));
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, PathPassesThroughItsPoints) {
    t.setPosition({0, 1.5f, -60});
    const glm::vec3 mid(2, 6, -32), end(4, 1, -4);
    std::vector<glm::vec3> seen;
    platform::Tweens::path(t, {{0, 1.5f, -60}, mid, end}, 1.0f).onUpdate([&] {
        seen.push_back(t.position());
    });
    // Ten steps give ten updates, so index 4 holds the position at 0.5 s.
    steps(10);
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_NEAR(glm::distance(seen[4], mid), 0.0f, 1e-4f);  // half-way: the middle point
    EXPECT_EQ(seen.back(), end);
}

TEST_F(TweenTest, ADurationThatIsNotANumberEndsAtOnce) {
    // An ordered comparison with NaN is false, so a plain test of elapsed time against this
    // duration would never end the tween.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    t.setPosition({0, 0, 0});
    float value = 0.0f;
    int completions = 0;
    platform::Tweens::path(t, {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}, nan).onComplete([&] { ++completions; });
    platform::Tweens::value(&board, 1.0f, 7.0f, nan, [&](float v) { value = v; }).onComplete([&] {
        ++completions;
    });
    steps(3);
    EXPECT_EQ(t.position(), glm::vec3(4, 5, 6));
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, RotateReachesTheTargetRotation) {
    const glm::quat to = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    platform::Tweens::rotate(t, to, 0.2f).ease(Ease::InOutQuad);
    steps(2);
    // Forward is +Z at rest, and 90° about Y brings it to +X. Comparing directions also avoids the
    // quaternion's sign, since q and -q are the same rotation.
    EXPECT_NEAR(glm::distance(t.forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
}
