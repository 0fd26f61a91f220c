#pragma once
// The gameplay scene as the game builds it, entered the way the menus enter a level: the catalogue applies
// the menu side of the design, then the hub loads the level. Shot results are raised directly.
#include <gtest/gtest.h>

#include "support/level_entry.h"

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "kick/Area.h"
#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/screen.h"

class LevelScene : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    platform::PrefsStore store;
    platform::ScopedPrefs usePrefs{store};
    platform::ScreenSize screen;
    platform::ScopedScreen useScreen{screen};
    platform::ScopedRandom random{7};
    CustomizationScript looks;
    platform::Engine engine;
    platform::ScopedEngine useEngine{engine};

    GamePlayManager* gpm = nullptr;
    std::vector<GamePlayManager::LevelStartInfo> starts;
    std::vector<GamePlayManager::ShotScoreInfo> shots;
    std::vector<GamePlayManager::LevelEndReason> ends;

    void SetUp() override {
        looks._genderStatus = PlayerGender::MenPlayer;
        GameConstants::SetGameMode("Classic");
        registerGameplayScene(engine.scenes());
        GamePlayManager::LevelStarted.add(
            this, [this](const GamePlayManager::LevelStartInfo& i) { starts.push_back(i); });
        GamePlayManager::ShotScored.add(
            this, [this](const GamePlayManager::ShotScoreInfo& i) { shots.push_back(i); });
        GamePlayManager::LevelEndReached.add(
            this, [this](GamePlayManager::LevelEndReason r) { ends.push_back(r); });
    }
    void TearDown() override {
        GamePlayManager::LevelStarted.remove(this);
        GamePlayManager::ShotScored.remove(this);
        GamePlayManager::LevelEndReached.remove(this);
        GameConstants::Mode = 0;
        GameConstants::hitsRemaining = 0.0f;
        GameConstants::timer = 0.0f;
        GameConstants::score = 0.0f;
        GameConstants::NumberOfRestarts = 0;
        GamePlayManager::EnvironmentNumber = 0;
        GamePlayManager::FireBallActive = false;
        Shoot::DartBoardHitBool = false;
        Shoot::CircleMultiplier = 1.0f;
        Shoot::GoalCircle = false;
        Shoot::GoalCircleNum = 0.0f;
        Shoot::TrampolineHitBool = false;
        platform::Time::setTimeScale(1.0f);
    }

    void play(int level) {
        enterLevel(gpm, level);
        step();  // the first start
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(kDt);
    }
    void run(float seconds) { step(static_cast<int>(seconds / kDt + 0.5f)); }

    void shot(bool goal, Area area) { GoalDetermine::EventFinishShoot.raise(goal, area); }
};
