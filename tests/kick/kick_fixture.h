#pragma once
// A small gameplay scene for the kick core: the game's pitch, ball (under its pivot at the goal centre) and
// next-turn reset, without a goal; the kick area around the ball spot, a camera behind the ball and the
// level controller. Touches go through the platform input; the engine steps at 1/60 s.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "data/GameConstants.h"
#include "kick/AutoResetAfterShootFinish.h"
#include "kick/CameraManager.h"
#include "kick/DemoShoot.h"
#include "kick/GameplaySceneKick.h"
#include "kick/GoalDetermine.h"
#include "kick/KickAreaController.h"
#include "kick/Shoot.h"
#include "kick/ShootAI.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "platform/camera.h"
#include "platform/core.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/screen.h"

class KickScene : public GameTest {
  protected:
    static constexpr float kBallZ = -22.0f;

    platform::ScopedRandom random{7};
    platform::InputState& input = platform::Input::current();

    ShootAI* shoot = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::Camera* camera = nullptr;
    GamePlayManager* gpm = nullptr;
    platform::GameObject* kickArea = nullptr;
    platform::GameObject* pivot = nullptr;
    int launches = 0;

    void SetUp() override {
        GameConstants::SetGameMode("Classic");
        GameConstants::SetLevelNumber(5);  // past the level-one tutorial shot
        engine.scenes().registerScene(2, "Gameplay", [this](platform::Engine&) { build(); });
        platform::SceneLoader::loadScene("Gameplay");
        Shoot::EventShoot().add(this, [this] { ++launches; });
        step(2);
        shoot->reset(0.0f, kBallZ);  // the level-type spot varies; the kick area stands here
        step(2);
        shoot->enableTouch();
    }
    void TearDown() override { Shoot::EventShoot().remove(this); }

    void build() {
        using platform::createObject;

        platform::World& world = platform::Engine::current().world();
        kickscene::buildGround(world);

        kickArea = &createObject("kickArea");
        kickArea->transform().setPosition(glm::vec3(0.0f, 0.5f, kBallZ));
        auto& area = kickArea->addComponent<platform::BoxCollider>();
        area.setSize(glm::vec3(2.0f, 1.0f, 2.0f));
        area.setIsTrigger(true);

        // A block beside the ball, its near face level with the ball spot: aiming at it is parallel to
        // the goal line.
        platform::GameObject& side = createObject("SideBlock");
        side.transform().setPosition(glm::vec3(2.2f, 1.5f, kBallZ + 0.5f));
        side.addComponent<platform::BoxCollider>().setSize(glm::vec3(1.6f, 3.0f, 1.0f));

        platform::GameObject& cam = createObject("Main Camera");
        cam.transform().setPosition(glm::vec3(0.0f, 1.7f, kBallZ - 9.0f));
        cam.transform().setRotation(platform::eulerToQuat(glm::vec3(6.0f, 0.0f, 0.0f)));
        camera = &cam.addComponent<platform::Camera>();
        camera->setFieldOfView(35.0f);
        auto& cameras = createObject("CameraManager").addComponent<CameraManager>();
        cameras._cameraMainComponent = camera;

        // The game's own ball, on a pitch without a goal.
        const kickscene::BallPieces ballPieces = kickscene::buildBall(world, kickscene::GoalPieces{});
        pivot = ballPieces.pivot;
        platform::GameObject& ball = *ballPieces.ball;
        body = ballPieces.body;
        shoot = ballPieces.shoot;

        platform::GameObject& level = createObject("GamePlayManager");
        gpm = &level.addComponent<GamePlayManager>();
        gpm->Football = &ball;
        gpm->AreaShoot = kickArea;
        gpm->FireBallTriger = &createObject("FireBallTriger");
        gpm->CelebrationParticles = &createObject("CelebrationParticles");
        createObject("HudManager").addComponent<HudManager>();
        createObject("KickAreaController").addComponent<KickAreaController>();
        kickscene::buildTurnReset(world);
    }

    glm::vec2 screenOf(const glm::vec3& world) const { return glm::vec2(camera->worldToScreenPoint(world)); }
    glm::vec2 ballOnScreen() const { return screenOf(body->transform().position()); }

    // Finger down at from, then moved in even steps to to (one step a frame), and held there.
    void swipe(glm::vec2 from, glm::vec2 to, int moves = 8) {
        input.fingerDown(0, from);
        step();
        moveFinger(from, to, moves);
    }
    void moveFinger(glm::vec2 from, glm::vec2 to, int moves) {
        for (int i = 1; i <= moves; ++i) {
            input.fingerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
            step();
        }
    }
    void release(glm::vec2 at) {
        input.fingerUp(0, at);
        step();
    }
    // The straight upward swipe every test starts from.
    glm::vec2 firmSwipe() {
        const glm::vec2 from = ballOnScreen();
        const glm::vec2 to = from + glm::vec2(0.0f, 420.0f);
        swipe(from, to);
        return to;
    }

    static void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }
    static bool finite(const glm::vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
};
