// Entering levels through the hub: in place in play, behind the loading screen from the menus, and the
// mode controllers started by the in-place advance.
#include "hub_fixture.h"

#include "data/PopUpLevelDetailsSetter.h"
#include "kick/GoalDetermine.h"
#include "modes/cups/TournamentHandler.h"
#include "platform/component.h"
#include "platform/time_scale.h"

namespace {

// A mode controller as the mode issues build them: it starts on the in-place advance into its own mode and
// takes its shot handler away for any other.
class TestModeController : public platform::Component {
  public:
    int starts = 0;
    int shots = 0;
    // Two subscriptions with different lifetimes: the mode start is listened to for as long as the
    // component is enabled, and shots just while its own mode runs. onDisable() drops both, so
    // neither event keeps a pointer to a component that is gone.
    void onEnable() override {
        GamePlayManager::InPlaceModeStart().add(this, &TestModeController::onModeStart);
    }
    void onDisable() override {
        GamePlayManager::InPlaceModeStart().remove(this, &TestModeController::onModeStart);
        GoalDetermine::EventFinishShoot().remove(this, &TestModeController::onShot);
    }
    void onModeStart(GameMode mode) {
        // Removing before the mode is looked at does two jobs: it takes the handler away when
        // another mode starts, and it keeps a repeated futsal start from adding a second one. On
        // the very first start there is nothing to remove, so remove() has to accept that.
        GoalDetermine::EventFinishShoot().remove(this, &TestModeController::onShot);
        if (mode != GameMode::Futsal) return;
        ++starts;
        GoalDetermine::EventFinishShoot().add(this, &TestModeController::onShot);
    }
    void onShot(bool, Area) { ++shots; }
};

// Tries levels 1 to 300 in turn and returns the first whose details give the wanted type, or -1.
// It works through the global level number and mode and leaves them at the last level tried, so
// callers must set their own level afterwards.
int firstLevelOfType(int type) {
    for (int level = 1; level <= 300; ++level) {
        GameConstants::SetLevelNumber(level);
        PopUpLevelDetailsSetter().LevelDetailsSetter();
        if (GameConstants::Mode() == type) return level;
    }
    return -1;
}

}  // namespace

TEST_F(Hub, LoadLevelInPlayAdvancesInPlaceAtOnce) {
    play(3);
    int loads = 0, levelStarts = 0;
    // Subscribed after play(3), so the first entry is not counted. The handlers capture locals by
    // reference and are registered under `this`, which is why both are removed before the test
    // returns.
    platform::SceneLoader::sceneLoaded().add(this, [&](const platform::SceneInfo&) { ++loads; });
    GamePlayManager::LevelStarted().add(this, [&](const GamePlayManager::LevelStartInfo&) { ++levelStarts; });
    hub().DisableAll();  // a closing screen's hide, still pending
    // A slowed scale stands in for whatever the finished level left behind; the advance must bring
    // it back to 1.
    MenuManager::ChangeTimeScale(0.4f);

    GameConstants::SetLevelNumber(4);
    // Works out the type of the level from its number, so the number has to be set first and
    // LoadLevel() called last.
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    hub().LoadLevel();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(shown(hub().LoadingScreen));
    EXPECT_EQ(levelStarts, 1);
    hub().ShowPopUp(screens::LevelDetail);  // the next level's own pop-up
    // Longer than the delay of a pending hide, so one that had not been cancelled would have
    // closed the new pop-up by now.
    run(1.0f);
    EXPECT_TRUE(popUpShown(screens::LevelDetail)) << "a cancelled hide struck the next level";
    EXPECT_EQ(loads, 0);
    // The same manager object is still in charge, which together with the zero load count shows
    // that the scene was not replaced.
    EXPECT_EQ(GamePlayManager::instance(), gpm);
    platform::SceneLoader::sceneLoaded().remove(this);
    GamePlayManager::LevelStarted().remove(this);
}

TEST_F(Hub, LoadLevelFromTheMenusHoldsTheLoadingScreenForTwoRealSeconds) {
    // Running the same wait at scale 1 and at scale 0 shows that it does not follow game time: at
    // 0 a scaled wait would never end.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        toMenus();
        MenuManager::ChangeTimeScale(scale);
        GameConstants::SetLevelNumber(5);
        PopUpLevelDetailsSetter().LevelDetailsSetter();
        hub().LoadLevel();
        step();
        EXPECT_EQ(scene(), screens::kGameplay.name);
        // One step has already been taken, hence the minus one: about 1.9 s have passed here with
        // the screen still up, and 0.2 s more takes it to 2.1 s and past the limit.
        step(static_cast<int>(1.9f / kDt) - 1);
        EXPECT_TRUE(shown(hub().LoadingScreen));
        step(static_cast<int>(0.2f / kDt));
        EXPECT_FALSE(shown(hub().LoadingScreen));
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    }
}

TEST_F(Hub, AnInPlaceAdvanceStartsTheModeOfTheLevelOnceAndClassicScoresOnce) {
    play(3);
    // Created once the level is running, so its first count comes from the in-place advance below.
    auto& mode = engine.world().create("ModeController").addComponent<TestModeController>();
    int scored = 0;
    GamePlayManager::ShotScored().add(this, [&](const GamePlayManager::ShotScoreInfo&) { ++scored; });

    // The level number is left alone and the details setter is not called, so the mode string is
    // what LoadLevel() goes by here. "Futasl" is the string that reaches the controllers as
    // GameMode::Futsal.
    GameConstants::SetGameMode("Futasl");
    hub().LoadLevel();
    EXPECT_EQ(mode.starts, 1);
    GoalDetermine::EventFinishShoot().raise(true, Area::Left);
    EXPECT_EQ(mode.shots, 1);
    // In futsal the shot goes to the mode's own handler, and the classic scoring must not count it
    // as well.
    EXPECT_EQ(scored, 0);

    GameConstants::SetGameMode("Classic");
    hub().LoadLevel();
    step();
    GoalDetermine::EventFinishShoot().raise(true, Area::Left);
    // The classic start also reaches the controller, which drops its shot handler and returns
    // before counting. Both of its numbers therefore stay at 1 while the classic score takes the
    // shot.
    EXPECT_EQ(mode.starts, 1);
    EXPECT_EQ(mode.shots, 1);
    EXPECT_EQ(scored, 1);
    GamePlayManager::ShotScored().remove(this);
}

TEST_F(Hub, InPlaceATournamentLevelSubscribesTheTournamentAndAnotherUnsubscribesIt) {
    // Done before play(3), because the search changes the current level number and type as it
    // goes.
    const int tournamentLevel = firstLevelOfType(10);
    ASSERT_GT(tournamentLevel, 0);
    play(3);
    ASSERT_NE(TournamentHandler::instance(), nullptr);  // the scene's own
    auto& tournament = *TournamentHandler::instance();
    // Compared as a difference, since other listeners may be on this event. Entering the
    // tournament twice must add one to it, and leaving for level 4 must bring it back to this
    // value.
    const std::size_t before = GoalDetermine::EventFinishShoot().subscriberCount();

    for (int i = 0; i < 2; ++i) {  // entered twice, still one subscription
        GameConstants::SetLevelNumber(tournamentLevel);
        PopUpLevelDetailsSetter().LevelDetailsSetter();
        hub().LoadLevel();
    }
    EXPECT_EQ(GoalDetermine::EventFinishShoot().subscriberCount(), before + 1);
    EXPECT_TRUE(tournament.QuarterFinal);
    EXPECT_TRUE(popUpShown(screens::TournamentTreeFirst));

    GameConstants::SetLevelNumber(4);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    hub().LoadLevel();
    EXPECT_EQ(GoalDetermine::EventFinishShoot().subscriberCount(), before);
}
