#pragma once
// The gameplay scene as the game builds it, loaded fresh per test, stepped at 1/60 s. Shot results are
// recorded with the game time at which they arrived.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <vector>

#include <glm/glm.hpp>

#include "data/GameConstants.h"
#include "kick/Area.h"
#include "kick/AutoResetAfterShootFinish.h"
#include "kick/GameplaySceneKick.h"
#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "kick/ShootAI.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/screen.h"

struct ShotResult {
    bool isGoal;
    Area area;
    float time;
};

class GameplaySceneTest : public GameTest {
  protected:
    platform::ScopedRandom random{11};

    kickscene::KickScene scene;
    kickscene::KeeperPieces keeper;
    GamePlayManager* gpm = nullptr;
    // Goal detection is measured on an open goal; fixtures that test the keeper clear this.
    bool openGoal = true;
    std::vector<ShotResult> results;

    void SetUp() override {
        GameConstants::SetGameMode("Classic");
        GameConstants::SetLevelNumber(5);  // past the first level's tutorial shot
        engine.scenes().registerScene(kGameplayBuildIndex, kGameplaySceneName, [this](platform::Engine& e) {
            const GameplayScene built = buildGameplayScene(e);
            scene = built.kick;
            keeper = built.keeper;
            gpm = built.level;
            if (openGoal) keeper.keeper->setActive(false);
        });
        platform::SceneLoader::loadScene(kGameplayBuildIndex);
        ASSERT_EQ(GoalDetermine::share(), scene.goal.determine);
        GoalDetermine::EventFinishShoot().add(this, [this](bool goal, Area area) {
            results.push_back({goal, area, platform::Time::time()});
        });
        // The next-turn reset settles its delays half a second after the start.
        run(0.6f);
        // The tests set level types directly: the wall stands as the design stands it for its own types.
        scene.wall.root->setActive(true);
    }
    void TearDown() override { GoalDetermine::EventFinishShoot().remove(this); }

    // Steps until the ball's centre is past the goal line or the time is up; returns the game time then.
    float runUntilPastLine(float limit = 5.0f) {
        for (float t = 0.0f; t < limit; t += kDt) {
            engine.step(kDt);
            if (ball().position().z >= 0.0f) return platform::Time::time();
        }
        return -1.0f;
    }

    platform::Transform& ball() { return scene.ball.body->transform(); }
    AutoResetAfterShootFinish& resets() { return *AutoResetAfterShootFinish::instance(); }

    // Launches the ball from where it lies so that, on a free flight, its centre crosses the goal line at
    // (x, y) with the given forward speed, and announces the launch.
    void kickTowards(float x, float y, float forwardSpeed = 20.0f) {
        const glm::vec3 p = ball().position();
        const float t = -p.z / forwardSpeed;
        const float g = 9.81f;
        scene.ball.body->setVelocity({(x - p.x) / t, (y - p.y + 0.5f * g * t * t) / t, forwardSpeed});
        Shoot::EventShoot().raise();
    }
    // The ball held still in the air at the point, as after a catch.
    void holdBallAt(const glm::vec3& p) {
        scene.ball.body->setUseGravity(false);
        scene.ball.body->setVelocity(glm::vec3(0.0f));
        scene.ball.body->setAngularVelocity(glm::vec3(0.0f));
        ball().setPosition(p);
    }
};
