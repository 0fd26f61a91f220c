#pragma once
// The gameplay scene as the game builds it, with its cameras and kicker, stepped at 1/60 s. Time-scale
// changes are recorded as announced.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <vector>

#include <glm/glm.hpp>

#include "data/GameConstants.h"
#include "kick/CameraManager.h"
#include "kick/PlayerScript.h"
#include "kick/Shoot.h"
#include "kick/ShootAI.h"
#include "kick/SlowMotion.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/time_scale.h"

class CamKickScene : public GameTest {
  protected:
    platform::LogCapture log;
    platform::ScopedRandom random{5};

    GameplayScene scene;
    std::vector<float> scales;

    void SetUp() override {
        GameConstants::SetGameMode(gameMode());
        GameConstants::SetLevelNumber(5);  // past the first level's tutorial shot
        engine.scenes().registerScene(kGameplayBuildIndex, kGameplaySceneName,
                                      [this](platform::Engine& e) { scene = buildGameplayScene(e); });
        platform::SceneLoader::loadScene(kGameplayBuildIndex);
        platform::TimeScale::changed(engine).add(this, [this](float v) { scales.push_back(v); });
        run(0.6f);
    }
    virtual const char* gameMode() const { return "Classic"; }

    platform::Transform& ball() { return scene.kick.ball.body->transform(); }
    platform::Transform& camera() { return scene.kick.camera.camera->transform(); }
    CameraManager& cameras() { return *scene.cameras.manager; }
    PlayerScript& kicker() { return *scene.kicker.script; }
    platform::Animator& animator() { return *scene.kicker.animator; }

    // Launches the ball from where it lies so that on a free flight its centre crosses the goal line at
    // (x, y), and announces the launch as the shot controller does.
    void kickTowards(float x, float y, float forwardSpeed = 20.0f) {
        const glm::vec3 p = ball().position();
        const float t = -p.z / forwardSpeed;
        const float g = 9.81f;
        scene.kick.ball.body->setVelocity({(x - p.x) / t, (y - p.y + 0.5f * g * t * t) / t, forwardSpeed});
        scene.kick.ball.shoot->_isShoot = true;
        Shoot::EventShoot().raise();
    }
};
