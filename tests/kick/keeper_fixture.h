#pragma once
// The gameplay scene with its keeper in goal. Shots are launched by setting the ball's velocity towards a
// point of the goal mouth; each shot is played to its result.
#include <cmath>

#include "kick/GameplaySceneKeeper.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/GoalKeeperLevel.h"
#include "platform/animator.h"
#include "scene_fixture.h"

class KeeperSceneTest : public GameplaySceneTest {
  protected:
    KeeperSceneTest() { openGoal = false; }

    int keeperTouches = 0;
    float firstTouchTime = -1.0f;

    void SetUp() override {
        GameplaySceneTest::SetUp();
        GoalKeeper::EventBallHitGK().add(this, [this] {
            if (keeperTouches++ == 0) firstTouchTime = platform::Time::time();
        });
    }
    void TearDown() override {
        GoalKeeper::EventBallHitGK().remove(this);
        GameplaySceneTest::TearDown();
    }

    GoalKeeper& gk() { return *keeper.goalKeeper; }
    GoalKeeperLevel& levels() { return *keeper.level; }
    platform::Animator& animator() { return *keeper.animator; }
    platform::Transform& keeperTransform() { return keeper.keeper->transform(); }
    bool diving() const {
        const platform::AnimatorStateInfo s = keeper.animator->currentState();
        return s.isName("save") || s.isName("save center");
    }

    // A new turn with the ball on (x, z), as the next-turn reset prepares it.
    void placeBall(float x, float z) {
        scene.ball.shoot->reset(x, z);
        keeper.fly->reset();
        gk().reset();
        engine.step(kDt);
    }
    void launch(float x, float y, float forwardSpeed) {
        results.clear();
        keeperTouches = 0;
        firstTouchTime = -1.0f;
        kickTowards(x, y, forwardSpeed);
    }
    // Plays the turn from the launch to its result (or the time limit); true when a result came.
    bool playShot(float x, float y, float forwardSpeed, float limit = 6.0f) {
        launch(x, y, forwardSpeed);
        for (float t = 0.0f; t < limit && results.empty(); t += kDt)
            engine.step(kDt);
        return !results.empty();
    }
    bool saved() const { return !results.empty() && !results[0].isGoal && keeperTouches > 0; }
};
