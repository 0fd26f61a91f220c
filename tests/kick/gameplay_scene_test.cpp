#include "platform/camera.h"
#include "scene_fixture.h"

// A swipe must start on the kick area over the ball and leave it upward onto something else.
TEST_F(GameplaySceneTest, KickAreaCoversTheBallAndASwipeUpLeavesIt) {
    platform::Camera* camera = scene.camera.component;
    ASSERT_NE(camera, nullptr);
    const glm::vec2 onBall(camera->worldToScreenPoint(ball().position()));
    ASSERT_GT(onBall.y, 0.0f);

    auto hitAt = [&](glm::vec2 p) -> std::string {
        auto hit = platform::Physics::Raycast(camera->screenPointToRay(p), 100.0f, true);
        return hit ? hit->gameObject().name() : "";
    };
    EXPECT_EQ(hitAt(onBall), "kickArea");
    const std::string above = hitAt(onBall + glm::vec2(0.0f, 400.0f));
    EXPECT_NE(above, "kickArea");
    EXPECT_NE(above, "");
}
