/*
 * Drives GamePlayManager in the level scene and checks what a player would see: which football is
 * active, when the stadium and sky are replaced, and how a fireball changes the keeper and the
 * ball. Each test enters level 2 through play() before it reads the scene. Saved choices go in
 * through GenericVariables, and the manager turns them into visible state.
 */
#include "data/GenericVariables.h"
#include "kick/BallRendererHandler.h"
#include "kick/GoalKeeperLevel.h"
#include "level_fixture.h"
#include "platform/render_settings.h"

namespace {

// Collects the index of each active model, so an old ball left on beside the new one fails the
// comparison as {0, 7}.
std::vector<int> shownBalls(GamePlayManager& gpm) {
    std::vector<int> shown;
    auto& models = gpm.FootballRenderer->getComponent<BallRendererHandler>()->foorball_Renderers;
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

}  // namespace

TEST_F(LevelScene, TheSelectedFootballIsShownAndAnUnknownOneFallsBackToTheFirst) {
    GenericVariables::saveFootball(7);
    play(2);
    EXPECT_EQ(shownBalls(*gpm), std::vector<int>{7});

    platform::LogCapture log;
    GenericVariables::saveFootball(99);
    gpm->SetSelectedPlayerTextures();
    EXPECT_EQ(shownBalls(*gpm), std::vector<int>{0});
    EXPECT_TRUE(log.contains("GamePlayManager.SetSelectedPlayerTextures: no football 99, using football 0"));
}

TEST_F(LevelScene, AStadiumIsRebuiltOnlyWhenItsNumberOrTheSeasonChanges) {
    play(2);  // environment 0
    platform::Ref<platform::GameObject> stadium = gpm->envObject;
    ASSERT_TRUE(stadium);
    // With the sky cleared, a rebuild for the unchanged number 0 would show as a sky that is no
    // longer null.
    platform::RenderSettings::setSkybox(nullptr);
    gpm->SetEnvironment(0);
    step();
    EXPECT_EQ(gpm->envObject.get(), stadium.get());
    EXPECT_EQ(platform::RenderSettings::skybox(), nullptr);  // the sky is left as it was

    gpm->SetEnvironment(4);
    step();
    EXPECT_FALSE(stadium);
    EXPECT_EQ(platform::RenderSettings::skybox(), gpm->SkyboxMats[1]);

    // The number stays 4, so the season flag alone must cause this rebuild. It is reset before the
    // assertions so that a failing one cannot leave it set.
    GameConstants::HalloweenFlow() = 1;
    gpm->SetEnvironment(4);
    GameConstants::HalloweenFlow() = 0;
    ASSERT_TRUE(gpm->envObject);
    EXPECT_EQ(gpm->envObject->transform().parent(), &gpm->halloweenEnvironmentParent->transform());
}

TEST_F(LevelScene, AFireballEasesTheKeeperForOneKickAndIsPaidOnce) {
    play(2);  // keeper level 1
    run(0.5f);
    GoalKeeperLevel& keeper = *GoalKeeperLevel::share();
    Shoot& ball = *Shoot::share();
    GenericVariables::AddFire(1);
    const float speed = ball._zVelocity;

    gpm->onFireballClick();
    EXPECT_TRUE(GamePlayManager::FireBallActive());
    EXPECT_EQ(keeper._level, 1);  // never below the first level
    EXPECT_FLOAT_EQ(ball._zVelocity, speed + ball.fireballSpeedIncrement);
    EXPECT_TRUE(gpm->FireParticle->activeSelf());
    gpm->onFireballClick();  // already active
    EXPECT_FLOAT_EQ(ball._zVelocity, speed + ball.fireballSpeedIncrement);
    EXPECT_EQ(GenericVariables::getFireRemaining(), 0);

    gpm->restoreGKDifficulty();
    EXPECT_FALSE(GamePlayManager::FireBallActive());
    EXPECT_FLOAT_EQ(ball._zVelocity, speed);
    EXPECT_FALSE(gpm->FireParticle->activeSelf());

    keeper.setLevel(3);
    gpm->onFireballClick();  // nothing left to pay with
    EXPECT_FALSE(GamePlayManager::FireBallActive());
    GenericVariables::AddFire(1);
    gpm->onFireballClick();
    // Level 3 drops to 2 and comes back to 3, which the kick at level 1 could not show.
    EXPECT_EQ(keeper._level, 2);
    gpm->restoreGKDifficulty();
    EXPECT_EQ(keeper._level, 3);
}
