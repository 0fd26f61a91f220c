#pragma once
// Entering a level in a test as the level buttons do: a scene load the first time, an in-place advance after.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "menus/MenuManager.h"
#include "platform/objects.h"

// gpm is the fixture's handle on the level controller, set by the first load.
inline void enterLevel(GamePlayManager*& gpm, int level) {
    GameConstants::SetLevelNumber(level);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    if (gpm) {
        gpm->ResetScore();
        MenuManager::Instance()->LoadLevel();
    } else {
        platform::SceneLoader::loadScene(kGameplaySceneName);
        gpm = GamePlayManager::instance();
        ASSERT_NE(gpm, nullptr);
        gpm->ResetScore();
    }
}
