#include "modes/futsal/futsal_fixture.h"

#include "kick/Shoot.h"
#include "platform/objects.h"

namespace gc = GameConstants;

namespace {

struct PassCase {
    const char* name;
    int passes;
    int pauses;  // pauses before the timeline runs to its end
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class FutsalPasses : public Futsal, public ::testing::WithParamInterface<PassCase> {};

// Presses asked: a pause 0.2 s after the start, each later one its pause time after a press.
TEST_P(FutsalPasses, PausesForEachPressAskedThenRunsToTheEnd) {
    const PassCase& c = GetParam();
    enterFutsal();
    ASSERT_TRUE(untilKickReady());
    PassCutsceneData& data = passes().passCutsceneData[2];
    data.NumberOfPasses = c.passes;
    data.pauseTime = {0.5f, 0.7f};
    data.goalPosition = 2;
    notices.clear();
    passes().ActivePassTimeline(2);
    const float started = platform::Time::time();
    std::vector<float> pausedAt;
    ASSERT_TRUE(runUntil([&] {
        if (FutsalPasCutsceneHandler::WaitingForPress()) {
            EXPECT_EQ(platform::Time::timeScale(), 0.0f);
            pausedAt.push_back(platform::Time::time() - started);
            platform::ui::pressButton("PassButton");
        }
        return !GenericVariables::IsFutsalPassCutcamIsPlaying();
    }));
    ASSERT_EQ(static_cast<int>(pausedAt.size()), c.pauses);
    EXPECT_EQ(passPauses(), c.pauses);
    EXPECT_NEAR(pausedAt[0], 0.2f, 0.03f);
    for (std::size_t k = 1; k < pausedAt.size(); ++k)
        EXPECT_NEAR(pausedAt[k] - pausedAt[k - 1], data.pauseTime[k - 1], 0.03f) << k;

    // The end: both flags off, every copy gone, the ball at the cutscene's spot.
    EXPECT_FALSE(GenericVariables::IsFutsalModeCutCamsPlayring());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    step();
    for (const auto& copy : passes().PlayerObjectTeam1)
        EXPECT_FALSE(copy);
    EXPECT_TRUE(passes().PlayerObjectTeam2.empty());
    EXPECT_FALSE(passes().GKPlayerTeam2);
    EXPECT_FALSE(data.CutsceneObject->activeSelf());
    const float x = Shoot::share()->BallDistanceFromGoal_Xaxis;
    EXPECT_GE(x, 7.0f);
    EXPECT_LE(x, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Futsal, FutsalPasses,
                         ::testing::Values(PassCase{"Two", 2, 2}, PassCase{"Three", 3, 3},
                                           PassCase{"One", 1, 1}, PassCase{"Four", 4, 1}),
                         [](const ::testing::TestParamInfo<PassCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(Futsal, APassCutsceneIgnoresTheStopOfAnotherTimeline) {
    enterFutsal();
    ASSERT_TRUE(GenericVariables::IsFutsalPassCutcamIsPlaying());
    auto* other = FutsalStartCutCamHandler::instance()
                      ->startCutseneData[0]
                      .CutsceneObject->getComponent<platform::TimelinePlayer>();
    passes().EndStartCutscene(*other);
    EXPECT_TRUE(GenericVariables::IsFutsalPassCutcamIsPlaying());
    EXPECT_FALSE(passes().PlayerObjectTeam1.empty());
    match().AfterEndingendLevelCutCam(*other);
    EXPECT_FALSE(resultShown());
}

TEST_F(Futsal, EachPassCutsceneAsksTwoOrThreePressesWithinItsTimeline) {
    enterFutsal();
    ASSERT_GE(passes().passCutsceneData.size(), 5u);
    for (const PassCutsceneData& d : passes().passCutsceneData) {
        EXPECT_TRUE(d.NumberOfPasses == 2 || d.NumberOfPasses == 3);
        ASSERT_EQ(static_cast<int>(d.pauseTime.size()), d.NumberOfPasses - 1);
        float last = FutsalPasCutsceneHandler::kFirstPause;
        for (float t : d.pauseTime)
            last += t;
        EXPECT_LT(last, d.CutsceneObject->getComponent<platform::TimelinePlayer>()->duration());
        EXPECT_GE(d.goalPosition, 1);
        EXPECT_LE(d.goalPosition, 3);
    }
}

// ---- Decisions on faults ----------------------------------------------------------------------------------

// Continue loads the next match in place; the mode start must begin it again.
TEST_F(Futsal, ContinueStartsANewMatchInPlace) {
    enterFutsal();
    playScenario(1, {true});
    const int count = gc::GetFutsalModeCount();
    draws.clear();
    ASSERT_TRUE(platform::ui::pressButton("FutsalMatchEndMenuScript.onClickContinueButton"));
    EXPECT_TRUE(GenericVariables::IsFutsalModeCutCamsPlayring());
    EXPECT_TRUE(FutsalStartCutCamHandler::instance()->playableDirector->isPlaying());
    EXPECT_EQ(match().kicks, 0);
    EXPECT_EQ(gc::GetFutsalModeCount(), count + 1);
    ASSERT_TRUE(runUntil([&] { return !draws.empty(); }));
    payments.clear();
    playScenario(1, {false});
    EXPECT_EQ(coinsPaid(), 250);
}

// A pass cutscene under way when another mode starts in place leaves nothing behind.
TEST_F(Futsal, AnotherModeDropsThePassCutsceneAndTheShotHandler) {
    enterFutsal();
    ASSERT_TRUE(runUntil([] { return FutsalPasCutsceneHandler::WaitingForPress(); }));
    platform::TimelinePlayer* director = passes().playableDirector.get();
    gc::SetGameMode("Classic");
    GamePlayManager::InPlaceModeStart().raise(GameMode::Classic);
    EXPECT_FALSE(GenericVariables::IsFutsalPassCutcamIsPlaying());
    EXPECT_FALSE(GenericVariables::IsFutsalModeCutCamsPlayring());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(passes().playableDirector);
    EXPECT_FALSE(director->isPlaying());
    const int kicks = match().kicks;
    shot(true, Area::Normal);
    EXPECT_EQ(match().kicks, kicks);
    EXPECT_EQ(match().PlayerScore, 0);
}

// Entered over a Classic level, the ball is back before the next pass cutscene takes it: a kick then, or
// during a cutscene, is no turn of the match.
TEST_F(Futsal, AShotBeforeItsPassCutsceneHasEndedIsNotCounted) {
    enterFutsal();
    ASSERT_TRUE(untilKickReady());
    match().kicks = 3;
    shot(true, Area::Normal);
    run(0.5f);
    shot(true, Area::Normal);
    EXPECT_EQ(match().kicks, 2);
    ASSERT_TRUE(runUntil([] { return GenericVariables::IsFutsalPassCutcamIsPlaying(); }));
    shot(false, Area::None);
    EXPECT_EQ(match().kicks, 2);
    ASSERT_TRUE(untilKickReady());
    shot(false, Area::None);
    EXPECT_EQ(match().kicks, 1);
}

// Futsal keeps no level score, so none is added to the coins after the result.
TEST_F(Futsal, TheResultPanelPaysOnlyTheResult) {
    enterFutsal();
    gc::score() = 37.0f;
    payments.clear();
    playScenario(1, {true});
    run(3.0f);
    EXPECT_EQ(coinsPaid(), 500);
    EXPECT_EQ(FutsalMatchEndMenuScript::instance()->CoinsTxt->text(),
              std::to_string(GenericVariables::GetCoins()));
}

// No path shows the panel twice for one result; a second showing is staged.
TEST_F(Futsal, TheResultPanelPaysOncePerMatchEnd) {
    enterFutsal();
    payments.clear();
    playScenario(5, {false, false});
    resultPanel()->setActive(false);
    step();
    resultPanel()->setActive(true);
    run(3.0f);
    EXPECT_EQ(coinsPaid(), 100);
}

// Closing the pause keeps play frozen only for a pass cutscene waiting for its press.
TEST_F(Futsal, ClosingThePauseFreezesOnlyAPassWaitingForItsPress) {
    enterFutsal();
    ASSERT_TRUE(untilKickReady());
    MenuManager& hub = *MenuManager::Instance();
    struct Row {
        bool flag, button;
        float scale;
    };
    for (const Row r : {Row{true, true, 0.0f}, Row{true, false, 1.0f}, Row{false, false, 1.0f}}) {
        GenericVariables::IsFutsalPassCutcamIsPlaying() = r.flag;
        HudManager::instance()->PassButton->setActive(r.button);
        MenuManager::ChangeTimeScale(0.0f);
        hub.DisableAll();
        step(40);
        EXPECT_EQ(platform::Time::timeScale(), r.scale) << r.flag << r.button;
    }
}

}  // namespace
