// Slow motion near the goal: which launches slow down, for how long, and that a pause always holds.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/GameConstants.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "kick/SlowMotion.h"
#include "menus/MenuManager.h"
#include "platform/core.h"
#include "platform/prefs.h"
#include "platform/time_scale.h"

namespace {

// Counts the physics steps that ran at each time scale, after slow motion has set it for the step.
class ScaleProbe : public platform::Component {
  public:
    int slowSteps = 0;
    int steps = 0;
    std::function<void(int)> onStep;
    void fixedUpdate() override {
        ++steps;
        if (platform::Time::timeScale() < 1.0f) ++slowSteps;
        if (onStep) onStep(steps);
    }
};

class SlowMotionTest : public GameTest {
  protected:
    platform::GameObject* ball = nullptr;
    SlowMotion* slow = nullptr;
    ScaleProbe* probe = nullptr;
    std::vector<float> changes;  // announced time scales

    void SetUp() override {
        GameConstants::SetGameMode("Classic");
        ball = &engine.world().create("Football");
        ball->transform().setPosition({0.0f, 0.16f, -20.0f});
        engine.world().create("GoalKeeper").addComponent<GoalKeeper>()._ball = &ball->transform();
        slow = &engine.world().create("SlowMotion").addComponent<SlowMotion>();
        probe = &engine.world().create("Probe").addComponent<ScaleProbe>();
        platform::TimeScale::changed(engine).add(this, [this](float v) { changes.push_back(v); });
        engine.step(1.0f / 60.0f);
    }

    void launch() { Shoot::EventShoot().raise(); }
    void ballAt(float distanceFromGoalCentre) {
        ball->transform().setPosition({0.0f, 0.0f, -distanceFromGoalCentre});
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            engine.step(dt);
    }
    // Steps until the slow motion has run out (or a limit), returning the physics steps it lasted.
    int runOut() {
        probe->slowSteps = 0;
        for (int i = 0; i < 2000 && (probe->slowSteps == 0 || platform::Time::timeScale() < 1.0f); ++i)
            engine.step(1.0f / 60.0f);
        return probe->slowSteps;
    }
};

TEST_F(SlowMotionTest, WhichLaunchesSlowDownNearTheGoal) {
    struct Case {
        const char* slowMode;
        int afterCount;
        const char* gameMode;
        std::string pattern;  // launches 1 to 8, 'S' slowed
    };
    const Case cases[] = {
        {"Sometimes", 4, "Classic", "...S...S"},
        {"Always", 4, "Classic", "SSSSSSSS"},
        {"Never", 4, "Classic", "........"},
        {"Sometimes", 0, "Classic", "SSSSSSSS"},
        {"Sometimes", 2, "Missions", ".S.S.S.S"},
        {"Always", 4, "PracticeMode", "........"},
        {"Always", 4, "QuickShootsMultiplayer", "........"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slowMode) + " " + std::to_string(c.afterCount) + " " + c.gameMode);
        GameConstants::SetGameMode(c.gameMode);
        slow->_mode = c.slowMode;
        slow->_slowMotionAfterCount = c.afterCount;
        slow->_count = 0;
        std::string seen;
        for (int i = 0; i < 8; ++i) {
            slow->reset();
            ballAt(20.0f);
            launch();
            frames(2);
            ballAt(1.0f);
            frames(2);
            seen += platform::Time::timeScale() < 1.0f ? 'S' : '.';
        }
        EXPECT_EQ(seen, c.pattern);
    }
}

TEST_F(SlowMotionTest, StartsInsideThreeUnitsOfTheGoalCentre) {
    slow->_mode = "Always";
    for (const auto& [distance, slowed] : {std::pair{3.05f, false}, std::pair{2.95f, true}}) {
        slow->reset();
        launch();
        ballAt(distance);
        frames(3);
        EXPECT_EQ(platform::Time::timeScale() < 1.0f, slowed) << distance;
    }
}

TEST_F(SlowMotionTest, LastsSeventyFivePhysicsStepsAtATenthThenNormalSpeed) {
    slow->_mode = "Always";
    launch();
    ballAt(1.0f);
    EXPECT_EQ(runOut(), 75);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(GameConstants::defaultTimeScale(), 1.0f);
    // Once used up it does not start again for the same shot, wherever the ball goes.
    frames(30);
    EXPECT_EQ(probe->slowSteps, 75);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes[0], 0.1f);
    EXPECT_FLOAT_EQ(changes[1], 1.0f);
}

TEST_F(SlowMotionTest, APauseDuringSlowMotionHoldsAndPlayResumesWhereItWas) {
    slow->_mode = "Always";
    launch();
    ballAt(1.0f);
    frames(40);  // about 8 physics steps into the slow motion
    const int before = probe->slowSteps;
    ASSERT_GT(before, 0);

    MenuManager::ChangeTimeScale(0.0f);
    frames(120);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(GameConstants::defaultTimeScale(), 0.0f);
    EXPECT_EQ(probe->slowSteps, before);

    MenuManager::ChangeTimeScale(1.0f);
    for (int i = 0; i < 2000 && (i == 0 || platform::Time::timeScale() != 1.0f); ++i)
        engine.step(1.0f / 60.0f);
    EXPECT_EQ(probe->slowSteps, 75);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    const std::vector<float> expected{0.1f, 0.0f, 1.0f, 0.1f, 1.0f};
    EXPECT_EQ(changes, expected);
}

TEST_F(SlowMotionTest, APauseInsideAPhysicsStepIsNotUndoneByTheNextStep) {
    slow->_mode = "Always";
    launch();
    ballAt(1.0f);
    frames(5);
    ASSERT_LT(platform::Time::timeScale(), 1.0f);
    // Something in play opens a dialog from a physics step; the frame still holds more steps.
    probe->steps = 0;
    probe->onStep = [](int step) {
        if (step == 1) MenuManager::ChangeTimeScale(0.0f);
    };
    engine.step(0.2f);
    EXPECT_GE(probe->steps, 2);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    frames(10);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    // Nor by the next turn's reset.
    slow->reset();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(slow->_slowMotionActive);
}

}  // namespace
