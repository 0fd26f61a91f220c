// Small pieces scenes put near the pitch: the touch kick, the finger line, the crowd flip-book, effects
// that move while paused, and the camera side switch.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "kick/FingerDrawLine.h"
#include "kick/FootballTouchKick.h"
#include "kick/ParticleSystemSimulator.h"
#include "kick/Shoot.h"
#include "kick/SwitchCamera.h"
#include "kick/TextureSwitcher.h"
#include "platform/camera.h"
#include "platform/core.h"
#include "platform/input.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/renderer.h"

namespace {

// Gives each test a tagged main camera at a known place, 5 up and 10 back from the origin and
// looking at it, so that screen points and world points can be converted into one another.
class PitchHelpers : public GameTest {
  protected:
    platform::InputState& input = platform::Input::current();
    platform::Camera* camera = nullptr;

    void SetUp() override {
        platform::GameObject& cam = engine.world().create("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.0f, 5.0f, -10.0f});
        cam.transform().lookAt(glm::vec3(0.0f));
        camera = &cam.addComponent<platform::Camera>();
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.step(kDt);
    }
};

TEST_F(PitchHelpers, TouchKickPullsTowardsTheFingerAndCapsTheForce) {
    platform::GameObject& ballObject = engine.world().create("Ball");
    auto& body = ballObject.addComponent<platform::Rigidbody>();
    body.setUseGravity(false);
    auto& kick = ballObject.addComponent<FootballTouchKick>();
    kick.footballRb = &body;
    struct Case {
        glm::vec3 drag;
        glm::vec3 force;
    };
    // The ball lies at the origin, so the drag point is also the pull. One unit sideways gives 8;
    // three units forward would give 24 but stop at the cap of 18. The lift is 3 throughout, and a
    // purely vertical drag adds nothing to it.
    for (const Case& c :
         {Case{{1.0f, 0.0f, 0.0f}, {8.0f, 3.0f, 0.0f}}, Case{{0.0f, 0.0f, 3.0f}, {0.0f, 3.0f, 18.0f}},
          Case{{0.0f, 2.0f, 0.0f}, {0.0f, 3.0f, 0.0f}}}) {
        kick.dragWorldPos = c.drag;
        const glm::vec3 f = kick.CalculateKickForce();
        EXPECT_NEAR(glm::distance(f, c.force), 0.0f, 1e-5f) << c.drag.x << " " << c.drag.z;
    }
    // The preview starts at the ball and bends under gravity.
    const std::vector<glm::vec3> path = kick.TrajectoryPoints({0.0f, 3.0f, 18.0f});
    ASSERT_EQ(path.size(), 25u);
    EXPECT_EQ(path[0], glm::vec3(0.0f));
    // The 25 points are 0.08 s apart and start at time zero, so the last one lies at 24 intervals,
    // or 1.92 s. The force acts as an impulse: the starting upward speed is 3 divided by the mass.
    const float t = 0.08f * 24.0f;
    EXPECT_NEAR(path[24].y, 3.0f / body.mass() * t - 0.5f * 9.81f * t * t, 1e-3f);
}

TEST_F(PitchHelpers, TouchKickAimsWhileTheFingerIsDownAndKicksWhenItLifts) {
    platform::GameObject& ballObject = engine.world().create("Ball");
    auto& body = ballObject.addComponent<platform::Rigidbody>();
    body.setUseGravity(false);
    platform::GameObject& lineObject = engine.world().create("AimLine");
    auto& line = lineObject.addComponent<platform::LineRenderer>();
    auto& kick = ballObject.addComponent<FootballTouchKick>();
    kick.footballRb = &body;
    kick.aimLine = &line;
    frames();
    EXPECT_FALSE(line.enabled());

    // Projecting a known world point to the screen lets the test predict the aim: the finger there
    // must map back to (1, 0, 0), one unit beside the ball.
    const glm::vec2 target(camera->worldToScreenPoint(glm::vec3(1.0f, 0.0f, 0.0f)));
    input.fingerDown(0, target);
    frames();
    // The move is a hundredth of a pixel, so the world point it yields still agrees with (1, 0, 0)
    // within the tolerance below.
    input.fingerMove(0, target + glm::vec2(0.0f, 0.01f));
    frames();
    EXPECT_TRUE(kick.isAiming);
    EXPECT_TRUE(line.enabled());
    EXPECT_EQ(line.positionCount(), 25);
    EXPECT_NEAR(glm::distance(kick.dragWorldPos, glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-2f);

    input.fingerUp(0, target);
    frames(2);
    EXPECT_FALSE(kick.isAiming);
    EXPECT_FALSE(line.enabled());
    EXPECT_EQ(line.positionCount(), 0);
    // A drag of one unit sideways means a force of (8, 3, 0), and dividing by the mass gives the
    // speed. Gravity is off, so the lift is not eaten up in the frames since the kick.
    const glm::vec3 v = body.velocity();
    EXPECT_NEAR(v.x, 8.0f / body.mass(), 0.1f);
    EXPECT_NEAR(v.y, 3.0f / body.mass(), 0.1f);
}

TEST_F(PitchHelpers, FingerLineKeepsTheLastEightyPointsAndDropsCloseOnes) {
    platform::GameObject& o = engine.world().create("FingerLine");
    auto& line = o.addComponent<platform::LineRenderer>();
    auto& draw = o.addComponent<FingerDrawLine>();
    // Nothing here assigns the renderer: the drawer picks up the one on its own object, which is
    // why the renderer is added first.
    ASSERT_EQ(draw.lineRenderer.get(), &line);
    draw.StartDrawing({100.0f, 100.0f});
    draw.AddPoint({100.1f, 100.0f});  // a hair's breadth at 10 units: dropped
    EXPECT_EQ(draw.points.size(), 1u);
    const glm::vec3 first = draw.points.front();
    // The starting point and these 80 make 81, one more than the line holds, so the oldest is
    // dropped and the front changes.
    for (int i = 1; i <= 80; ++i)
        draw.AddPoint({100.0f + 20.0f * static_cast<float>(i), 100.0f});  // 0.12 units apart
    ASSERT_EQ(draw.points.size(), 80u);
    EXPECT_NE(draw.points.front(), first);
    EXPECT_EQ(line.positionCount(), 80);
    draw.EndDrawing();
    EXPECT_TRUE(draw.GetDrawnPath().empty());
    EXPECT_FALSE(line.enabled());
}

TEST_F(PitchHelpers, FingerLineStartsNoLineOnceTheBallIsKicked) {
    platform::GameObject& ballObject = engine.world().create("Ball");
    ballObject.addComponent<platform::Rigidbody>().setUseGravity(false);
    Shoot& shoot = ballObject.addComponent<Shoot>();
    platform::GameObject& o = engine.world().create("FingerLine");
    o.addComponent<platform::LineRenderer>();
    auto& draw = o.addComponent<FingerDrawLine>();
    // The flag is set directly, without a kick. The drawer is never handed this Shoot component,
    // so the refusal below also shows that it finds the ball's state by itself.
    shoot._isShoot = true;
    draw.StartDrawing({300.0f, 300.0f});
    EXPECT_FALSE(draw.isDrawing);
    EXPECT_TRUE(draw.points.empty());
}

TEST_F(PitchHelpers, CrowdFlipBookShowsTheFirstTextureTwiceInARow) {
    platform::GameObject& o = engine.world().create("Crowd");
    // The object stays inactive while its textures and material are filled in, so the switcher
    // does not start running on an empty list.
    o.setActive(false);
    auto& flip = o.addComponent<TextureSwitcher>();
    for (const char* name : {"c0", "c1", "c2"})
        flip.crowd.push_back(std::make_shared<platform::Texture>(name));
    flip.CrowdMat = std::make_shared<platform::Material>("Crowd");
    o.setActive(true);
    std::string shown;
    for (int i = 0; i < 9; ++i) {
        // Each 0.1 s step adds one digit to the string. The cycle is four steps long, 0 1 2 0, and
        // the next cycle begins with 0 again, which makes the first texture appear twice in a row.
        engine.step(0.1f);
        shown += flip.CrowdMat->mainTexture()->name().substr(1);
    }
    EXPECT_EQ(shown, "012001200");
}

TEST_F(PitchHelpers, PausedEffectsMoveOnRealTimeOnly) {
    platform::GameObject& o = engine.world().create("Sparkles");
    auto& effect = o.addComponent<platform::ParticleSystem>();
    // The duration is far longer than the test, so the effect's clock neither ends nor wraps while
    // it is being compared.
    effect.setDuration(100.0f);
    auto& keep = o.addComponent<ParticleSystemSimulator>();
    keep.particleSystemToSimulate = &effect;
    frames(2);
    const float playing = effect.time();
    engine.setTimeScale(0.0);
    // Game time stands still here, so the half second the effect gains in 30 frames must come from
    // the simulator.
    frames(30);
    EXPECT_NEAR(effect.time() - playing, 0.5f, 1e-3f);
    engine.setTimeScale(1.0);
    const float resumed = effect.time();
    // If the simulator went on after the pause, its half second would add to the effect's own and
    // the difference would be about 1.
    frames(30);
    EXPECT_NEAR(effect.time() - resumed, 0.5f, 1e-3f);  // by its own play, not twice
}

TEST_F(PitchHelpers, SeenFromBehindTheGoalTheKeeperAndNetFade) {
    platform::GameObject& front = engine.world().create("FrontCamera");
    platform::GameObject& back = engine.world().create("BackCamera");
    auto& sw = engine.world().create("SwitchCamera").addComponent<SwitchCamera>();
    sw._cameraFront = &front;
    sw._cameraBack = &back;
    sw._matGK1 = std::make_shared<platform::Material>("GK1");
    sw._matGK2 = std::make_shared<platform::Material>("GK2");
    sw._matGK3 = std::make_shared<platform::Material>("GK3");
    sw._matNetGoal = std::make_shared<platform::Material>("Net");
    // The order of the two rounds matters: the second starts from the faded materials of the
    // first, so it checks that full alpha and the plain shader are restored. The shader has to
    // change along with the alpha, because the plain diffuse one draws opaque whatever the alpha
    // is.
    for (const auto& [beKeeper, frontOn, alpha, shader] :
         {std::tuple{true, false, 0.4f, "Transparent/Diffuse"}, std::tuple{false, true, 1.0f, "Diffuse"}}) {
        sw.OnToggle_BeGoalKeeper(beKeeper);
        EXPECT_EQ(sw.IsFront(), frontOn);
        EXPECT_EQ(front.activeSelf(), frontOn);
        EXPECT_EQ(back.activeSelf(), !frontOn);
        EXPECT_EQ(sw._matGK3->shader(), shader);
        for (const auto& m : {sw._matGK1, sw._matGK2, sw._matGK3, sw._matNetGoal})
            EXPECT_FLOAT_EQ(m->color().a, alpha) << m->name();
    }
}

}  // namespace
