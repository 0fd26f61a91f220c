// The jointed figure's poses and the kits made from pictures.
#include <gtest/gtest.h>

#include <string>

#include "platform/figure.h"

namespace {

using platform::Joint;
using platform::Motion;

// Samples ten motions at three moments. Dive, used further down, is not in the list, so the ground
// rule is not checked for it.
TEST(Figure, PosesStandOnTheGroundWithTheHeadOnTop) {
    const float h = 1.8f;
    for (Motion m : {Motion::Stand, Motion::Ready, Motion::Shuffle, Motion::RunUp, Motion::Kick,
                     Motion::FollowThrough, Motion::Catch, Motion::Dejected, Motion::Walk, Motion::Run}) {
        for (float t : {0.0f, 0.3f, 0.7f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(m)) + " at " + std::to_string(t));
            const platform::FigurePose p = platform::poseFigure(m, t, h);
            // At 1.8 tall the lower ankle should be at 0.04 * 1.8 = 0.072, give or take 0.02.
            // Taking the lower of the two lets the other foot be in the air.
            const float lowest = std::min(p[Joint::AnkleL].y, p[Joint::AnkleR].y);
            EXPECT_NEAR(lowest, 0.04f * h, 0.02f) << "one foot on the grass";
            EXPECT_GT(p[Joint::Head].y, p[Joint::Chest].y);
            EXPECT_GT(p[Joint::Chest].y, p[Joint::Pelvis].y);
            EXPECT_LT(p[Joint::Head].y, h);
            EXPECT_LT(p[Joint::ShoulderL].x, p[Joint::ShoulderR].x) << "+x is the figure's right";
        }
    }
}

// The figure faces +z: the right ankle starts behind its hip and ends more than 0.3 in front. The
// run-up is measured at the pelvis, which ends at the ball's x and z.
TEST(Figure, TheKickSwingsTheRightFootThroughToTheFrontAndTheRunUpReachesTheBall) {
    const glm::vec3 ball(0.9f, 0.0f, 0.85f);
    const platform::FigurePose back = platform::poseFigure(Motion::Kick, 0.0f, 1.8f, ball);
    const platform::FigurePose through = platform::poseFigure(Motion::Kick, 1.0f, 1.8f, ball);
    EXPECT_LT(back[Joint::AnkleR].z, back[Joint::HipR].z);
    EXPECT_GT(through[Joint::AnkleR].z, through[Joint::HipR].z + 0.3f);
    EXPECT_GT(through[Joint::AnkleR].y, 0.2f) << "the kicking foot is off the ground";
    const platform::FigurePose start = platform::poseFigure(Motion::RunUp, 0.0f, 1.8f, ball);
    const platform::FigurePose end = platform::poseFigure(Motion::RunUp, 1.0f, 1.8f, ball);
    EXPECT_NEAR(start[Joint::Pelvis].x, 0.0f, 1e-4f);
    EXPECT_NEAR(end[Joint::Pelvis].x, ball.x, 1e-4f);
    EXPECT_NEAR(end[Joint::Pelvis].z, ball.z, 1e-4f);
}

TEST(Figure, AHandReachesForItsGoalAsFarAsTheArmGoes) {
    platform::FigurePose p = platform::poseFigure(Motion::Dive, 0.5f, 1.8f);
    // The limb constants are fractions of the body height, hence the factor 1.8.
    const float arm = (platform::figurebody::kUpperArm + platform::figurebody::kForearm) * 1.8f;
    const glm::vec3 near = p[Joint::ShoulderR] + glm::vec3(0.3f, 0.2f, 0.2f);
    // The flag picks the arm: false is the right, true the left. This goal is about 0.41 from the
    // shoulder, within reach, so the hand must land on it.
    platform::reachFor(p, false, near);
    EXPECT_NEAR(glm::distance(p[Joint::HandR], near), 0.0f, 1e-3f);
    // The elbow has to bend to get there; the upper arm keeps its length.
    EXPECT_NEAR(glm::distance(p[Joint::ShoulderR], p[Joint::ElbowR]), platform::figurebody::kUpperArm * 1.8f,
                1e-3f);
    // Three units to the left is out of reach, so the hand stops one arm's length from the
    // shoulder.
    const glm::vec3 far = p[Joint::ShoulderL] + glm::vec3(-3.0f, 0.0f, 0.0f);
    platform::reachFor(p, true, far);
    EXPECT_NEAR(glm::distance(p[Joint::HandL], p[Joint::ShoulderL]), arm, 1e-2f);
    EXPECT_LT(p[Joint::HandL].x, p[Joint::ShoulderL].x - arm * 0.9f) << "stretched towards it";
}

TEST(Figure, AKitPictureIsTheSameKitEveryTimeAndNeighbouringItemsDiffer) {
    int differing = 0;
    for (int i = 0; i < 47; ++i) {
        const platform::Kit a = platform::kitFromPicture("Kit" + std::to_string(i));
        const platform::Kit again = platform::kitFromPicture("Kit" + std::to_string(i));
        const platform::Kit next = platform::kitFromPicture("Kit" + std::to_string(i + 1));
        EXPECT_EQ(a.shirt, again.shirt);
        EXPECT_EQ(a.pattern, again.pattern);
        EXPECT_NE(a.shirt, a.second);
        // The bool counts as 0 or 1, so this sums the neighbouring pairs with some difference;
        // three of the 47 may look alike.
        differing += a.shirt != next.shirt || a.pattern != next.pattern || a.second != next.second;
    }
    EXPECT_GE(differing, 44);
    EXPECT_TRUE(platform::faceFromPicture("FemaleFace3").longHair);
    EXPECT_FALSE(platform::faceFromPicture("Face3").longHair);
}

}  // namespace
