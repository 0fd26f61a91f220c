#pragma once
// The three scenes as the game registers them, a returning player with energy on a later run (no
// first-start grant, no level starting by itself, no reload under way), the remote values by position and an
// advert controller whose last request tests read.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include "support/level_entry.h"

#include <functional>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/MenusScene.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/world.h"
#include "services/AdController.h"
#include "services/FirebaseDataFetcher.h"

class Hub : public GameTest {
  protected:
    platform::ScopedRandom random{7};
    FirebaseDataFetcher remote;
    GamePlayManager* gpm = nullptr;
    AdController* ads = nullptr;

    void SetUp() override {
        GameConstants::SetGameMode("Classic");
        GameConstants::setFirstStartofGame("No");
        platform::Prefs::SetInt("StartCount", 1);  // a later run: no level starts by itself
        GenericVariables::AddEnergy(5);
        menusscene::registerSplashScene(engine.scenes());
        menusscene::registerMenusScene(engine.scenes());
        registerGameplayScene(engine.scenes());
        ads = &engine.world().create("AdController").addComponent<AdController>();
    }

    MenuManager& hub() const { return *MenuManager::Instance(); }
    platform::GameObject* popUp(int index) const {
        return hub().popUps[static_cast<std::size_t>(index)].get();
    }
    bool popUpShown(int index) const { return popUp(index) && popUp(index)->activeInHierarchy(); }
    static bool shown(const platform::Ref<platform::GameObject>& o) { return o && o->activeInHierarchy(); }
    static const std::string& scene() { return platform::SceneLoader::activeSceneName(); }

    void toMenus() {
        platform::SceneLoader::loadScene(screens::kMenus.name);
        step();
    }
    // A level entered as the level buttons enter it: a scene load the first time, an in-place advance after.
    void play(int level) {
        if (!gpm && !MenuManager::Instance()) toMenus();
        enterLevel(gpm, level);
        step();
    }
    void setRemote(std::size_t position, bool on, int value = 0) {
        if (remote.remoteConfigVariables.size() <= position)
            remote.remoteConfigVariables.resize(position + 1);
        remote.remoteConfigVariables[position].fetchVariableBoal = on;
        remote.remoteConfigVariables[position].fetchVariableInt = value;
    }
    bool runUntil(const std::function<bool()>& done, float seconds = 10.0f) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    static float now() { return platform::Time::time(); }
};

// A player past both tutorials: no fireball lesson holds level 2, no overlay darkens the menus.
class HubPastTutorials : public Hub {
  protected:
    void SetUp() override {
        Hub::SetUp();
        GameConstants::setStartGamePlayTutorial("No");
        GameConstants::setFirstStartUITutorial("No");
    }
};
