/*
 * Enters the gameplay scene in a chosen mode and logs what the match announces: turns, counted
 * results, decisions and restarts. Tests raise the shot-finished event themselves, so no ball has
 * to fly, then move simulated time on and read the logs. The listeners sit on static events under
 * the fixture's address, so they go on before a scene loads and come off before the fixture is
 * gone.
 */
#pragma once
// The gameplay scene entered in a shoot-out mode, as the matchmaking's load enters it; results are raised
// directly and the match's notices are recorded.
#include <gtest/gtest.h>

#include "support/game_test.h"
#include "support/returning_player.h"

#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "kick/Area.h"
#include "kick/GoalDetermine.h"
#include "levelplay/GameplayScene.h"
#include "menus/CustomisationScene.h"
#include "menus/CustomizationScript.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/objects.h"
#include "platform/random.h"

class MatchScene : public GameTest {
  protected:
    using Match = MultiplayerMatchLogic;
    platform::ScopedRandom random{7};
    CustomizationScript& looks = customisationscene::ensureCatalogue(engine.world());
    Match* match = nullptr;
    // These logs only grow; a test that enters more than once clears them itself.
    std::vector<Match::TurnInfo> turns;
    std::vector<Match::ResultInfo> results;
    std::vector<Match::EndInfo> ends;
    int restarts = 0;

    // The listeners must be in place before enter(), because entering a match already announces
    // its first turn.
    void SetUp() override {
        looks._genderStatus = PlayerGender::MenPlayer;
        storeReturningPlayer();
        registerGameplayScene(engine.scenes());
        Match::TurnStarted().add(this, [this](const Match::TurnInfo& t) { turns.push_back(t); });
        Match::ResultCounted().add(this, [this](const Match::ResultInfo& r) { results.push_back(r); });
        Match::MatchDecided().add(this, [this](const Match::EndInfo& e) { ends.push_back(e); });
        Match::Restarted().add(this, [this] { ++restarts; });
    }
    void TearDown() override {
        Match::TurnStarted().remove(this);
        Match::ResultCounted().remove(this);
        Match::MatchDecided().remove(this);
        Match::Restarted().remove(this);
    }

    void enter(const std::string& mode) {
        GameConstants::SetGameMode(mode);
        platform::SceneLoader::loadScene(kGameplaySceneName);
        step();  // the first start
        match = Match::instance();
        ASSERT_NE(match, nullptr);
    }
    // Moves no time, so a check right after it sees only what the listeners did during the call.
    void shot(bool goal, Area area = Area::Normal) { GoalDetermine::EventFinishShoot().raise(goal, area); }
    // One result, then the wait for the next turn.
    void kick(bool goal) {
        shot(goal);
        // The next turn begins between 1.15 s and 1.25 s after a result.
        run(1.25f);
    }
};
