/*
 * Base fixture for tests that play a level and then read what it reported. SetUp puts the mode,
 * the returning player and the scene registration in place and listens to three events of
 * GamePlayManager, whose payloads collect in starts, shots and ends in the order they are raised.
 * A test calls play to enter a level, then shot to raise results, and compares the vectors with
 * the state in GameConstants. The vectors keep growing over several plays, so a test clears them
 * or reads the last entry.
 */
#pragma once
// The gameplay scene as the game builds it, entered the way the menus enter a level: the catalogue applies
// the menu side of the design, then the hub loads the level. Shot results are raised directly.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include "support/level_entry.h"
#include "support/returning_player.h"

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "kick/Area.h"
#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "menus/CustomisationScene.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/screen.h"

class LevelScene : public GameTest {
  protected:
    // Declared before looks, so the fixed seed is already in force when the catalogue is ensured.
    platform::ScopedRandom random{7};
    CustomizationScript& looks = customisationscene::ensureCatalogue(engine.world());

    // Null until play passes it to enterLevel, so a level has to be entered before a test goes
    // through it.
    GamePlayManager* gpm = nullptr;
    std::vector<GamePlayManager::LevelStartInfo> starts;
    std::vector<GamePlayManager::ShotScoreInfo> shots;
    std::vector<GamePlayManager::LevelEndReason> ends;

    void SetUp() override {
        looks._genderStatus = PlayerGender::MenPlayer;
        GameConstants::SetGameMode("Classic");
        storeReturningPlayer();
        registerGameplayScene(engine.scenes());
        GamePlayManager::LevelStarted().add(
            this, [this](const GamePlayManager::LevelStartInfo& i) { starts.push_back(i); });
        GamePlayManager::ShotScored().add(
            this, [this](const GamePlayManager::ShotScoreInfo& i) { shots.push_back(i); });
        GamePlayManager::LevelEndReached().add(
            this, [this](GamePlayManager::LevelEndReason r) { ends.push_back(r); });
    }
    // The handlers capture this and the events are reached through static functions, so they must
    // come off before the fixture is destroyed. The key is the same this that was given to add.
    void TearDown() override {
        GamePlayManager::LevelStarted().remove(this);
        GamePlayManager::ShotScored().remove(this);
        GamePlayManager::LevelEndReached().remove(this);
    }

    void play(int level) {
        enterLevel(gpm, level);
        step();  // the first start
    }

    // The handlers run inside raise, so a test can check score, kicks and ends on the next line
    // without a step.
    void shot(bool goal, Area area) { GoalDetermine::EventFinishShoot().raise(goal, area); }
};
