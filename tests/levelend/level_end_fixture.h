#pragma once
// The gameplay scene as the game builds it, with the hub's level-end pop-ups; levels are entered as the
// level buttons enter them and shot results are raised directly. Records the decided results, the wallet
// payments, the level starts and the pop-ups shown, each with the game time it happened at.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include "support/level_entry.h"
#include "support/returning_player.h"

#include <functional>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "kick/Area.h"
#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelend/LevelEndScene.h"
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
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"
#include "services/FirebaseDataFetcher.h"

class LevelEnd : public GameTest {
  protected:
    struct Timed {
        float at;
        std::string what;
    };
    struct Payment {
        float at;
        std::string currency;
        int amount;
    };

    platform::LogCapture log;
    platform::ScopedRandom random{7};
    CustomizationScript& looks = customisationscene::ensureCatalogue(engine.world());
    FirebaseDataFetcher remote;

    GamePlayManager* gpm = nullptr;
    std::vector<GamePlayManager::LevelResultInfo> results;
    std::vector<Payment> payments;
    std::vector<Timed> starts;  // level numbers of the attempts set up
    std::vector<Timed> shown;   // panels shown

    void SetUp() override {
        looks._genderStatus = PlayerGender::MenPlayer;
        GameConstants::SetGameMode("Classic");
        storeReturningPlayer();
        registerGameplayScene(engine.scenes());
        GamePlayManager::LevelResultDecided().add(
            this, [this](const GamePlayManager::LevelResultInfo& r) { results.push_back(r); });
        GamePlayManager::LevelStarted().add(this, [this](const GamePlayManager::LevelStartInfo& i) {
            starts.push_back({now(), std::to_string(i.level)});
        });
        GenericVariables::PaymentMade().add(this, [this](const GenericVariables::WalletPayment& p) {
            if (p.amount != 0) payments.push_back({now(), std::string(p.currency), p.amount});
        });
        platform::ui::panelVisibilityChanged().add(this, [this](const std::string& name, bool on) {
            if (on) shown.push_back({now(), name});
        });
    }
    void TearDown() override {
        GamePlayManager::LevelResultDecided().remove(this);
        GamePlayManager::LevelStarted().remove(this);
        GenericVariables::PaymentMade().remove(this);
        platform::ui::panelVisibilityChanged().remove(this);
    }

    static float now() { return platform::Time::time(); }

    // Remote values by position; only the ones a test names are set.
    void setRemote(std::size_t position, bool on, int value = 0) {
        if (remote.remoteConfigVariables.size() <= position)
            remote.remoteConfigVariables.resize(position + 1);
        remote.remoteConfigVariables[position].fetchVariableBoal = on;
        remote.remoteConfigVariables[position].fetchVariableInt = value;
    }

    void play(int level) {
        enterLevel(gpm, level);
        step();  // the first start
    }

    // Steps until the condition holds; false when it did not within the time.
    bool runUntil(const std::function<bool()>& done, float seconds = 30.0f) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }

    void shot(bool goal, Area area) { GoalDetermine::EventFinishShoot().raise(goal, area); }
    // The level's score is at `score` when its last kick is missed.
    void lastKickAt(float score) {
        GameConstants::score() = score;
        GameConstants::hitsRemaining() = 1.0f;
        shot(false, Area::None);
    }
    void winWithTopScore() {
        GameConstants::score() = static_cast<float>(gpm->TargetsArray[2]);
        gpm->LevelCompleteCheck();
    }

    platform::GameObject* popUp(int index) const { return MenuManager::Instance()->popUps[index].get(); }
    bool popUpShown(int index) const { return popUp(index) && popUp(index)->activeInHierarchy(); }
    int timesShown(const std::string& name) const {
        int n = 0;
        for (const Timed& s : shown)
            n += s.what == name ? 1 : 0;
        return n;
    }
    int startsOf(int level) const {
        int n = 0;
        for (const Timed& s : starts)
            n += s.what == std::to_string(level) ? 1 : 0;
        return n;
    }
    LevelCompleteMenu& summary() const { return *LevelCompleteMenu::Instance(); }
};
