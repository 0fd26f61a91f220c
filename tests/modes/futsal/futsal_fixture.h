#pragma once
// A futsal match in the gameplay scene as the game builds it: the start cutscene, the pass cutscenes and the
// end cutscene run on their timelines; shots are raised directly once the ball is ready for the kick.
#include "levelend/level_end_fixture.h"

#include <vector>

#include "levelplay/CutsceneNotice.h"
#include "levelplay/HudManager.h"
#include "modes/cups/FutsalMatchHandler.h"
#include "modes/cups/FutsalMenus.h"
#include "modes/cups/FutsalPasCutsceneHandler.h"
#include "modes/cups/FutsalStartCutCamHandler.h"
#include "modes/cups/FutsalUiHandler.h"
#include "platform/time.h"

class Futsal : public LevelEnd {
  protected:
    std::vector<CutsceneNotice> notices;
    std::vector<FutsalMatchHandler::StartInfo> draws;

    void SetUp() override {
        LevelEnd::SetUp();
        cutscenes::Changed().add(this, [this](const CutsceneNotice& n) { notices.push_back(n); });
        FutsalMatchHandler::ScenarioDrawn().add(
            this, [this](const FutsalMatchHandler::StartInfo& i) { draws.push_back(i); });
    }
    void TearDown() override {
        cutscenes::Changed().remove(this);
        FutsalMatchHandler::ScenarioDrawn().remove(this);
        LevelEnd::TearDown();
    }

    static FutsalMatchHandler& match() { return *FutsalMatchHandler::instance(); }
    static FutsalPasCutsceneHandler& passes() { return *FutsalPasCutsceneHandler::instance(); }
    static platform::GameObject* resultPanel() { return MenuManager::Instance()->FutsalWinPenal.get(); }
    static bool resultShown() { return resultPanel() && resultPanel()->activeInHierarchy(); }

    // A match from its start cutscene to the first drawn scenario.
    void enterFutsal(int level = 5) {
        GameConstants::SetGameMode("Futasl");
        play(level);
        ASSERT_NE(FutsalMatchHandler::instance(), nullptr);
        ASSERT_TRUE(runUntil([&] { return !draws.empty(); }));
    }
    // Presses the pass button whenever a pass cutscene waits for it.
    void pressPass() {
        if (FutsalPasCutsceneHandler::WaitingForPress()) platform::ui::pressButton("PassButton");
    }
    bool untilKickReady() {
        return runUntil([&] {
            pressPass();
            return !GenericVariables::IsFutsalModeCutCamsPlayring() && !match().isInvoking("nextKick") &&
                   match().kicks > 0;
        });
    }
    // Sets the match to scenario s, then kicks the goals and misses given.
    void playScenario(int s, const std::vector<bool>& kicks) {
        const auto& scenario = FutsalMatchHandler::kScenarios[static_cast<std::size_t>(s - 1)];
        match().PlayerScore = scenario.player;
        match().OpponentScore = scenario.opponent;
        match().kicks = scenario.kicks;
        FutsalUiHandler::instance()->SetPlayerScore(scenario.player);
        FutsalUiHandler::instance()->SetOpponentScore(scenario.opponent);
        for (bool goal : kicks) {
            ASSERT_TRUE(untilKickReady());
            shot(goal, goal ? Area::Normal : Area::None);
        }
        ASSERT_TRUE(runUntil([&] {
            pressPass();
            return resultShown();
        }));
    }
    int coinsPaid() const {
        int sum = 0;
        for (const Payment& p : payments)
            sum += p.currency == "Coins" ? p.amount : 0;
        return sum;
    }
    int passPauses() const {
        int n = 0;
        for (const CutsceneNotice& c : notices)
            n += c.kind == CutsceneKind::Pass && c.action == CutsceneAction::Pause ? 1 : 0;
        return n;
    }
};
