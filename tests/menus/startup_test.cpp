// The splash and the hub's start-up in the engine: the intro's one wait, the menus loaded again.
#include "hub_fixture.h"

#include "menus/SplashScreenPlay.h"
#include "platform/ui/text.h"
#include "platform/video.h"

TEST_F(Hub, TheSplashWaitsOnceForAnUnpreparedVideoThenLoadsTheMenus) {
    for (float prepare : {0.0f, 10.0f}) {
        SCOPED_TRACE(prepare);
        platform::SceneLoader::loadScene(screens::kSplash.buildIndex);
        platform::findObjectOfType<SplashScreenPlay>()->videoPlayer->setPrepareTime(prepare);
        const float start = now();
        ASSERT_TRUE(runUntil([] { return scene() == screens::kMenus.name; }, 10.0f));
        // 5 s of intro, after the single 2 s wait when the video was not ready at once.
        EXPECT_NEAR(now() - start, prepare > 0.0f ? 7.0f : 5.0f, 0.1f);
    }
}

TEST_F(Hub, TheMenusLoadedAgainKeepOneHubAndTheSameObjects) {
    toMenus();
    step(2);
    // A first level start makes the persistent singletons it reports through (the analytics manager).
    platform::SceneLoader::loadScene(screens::kGameplay.name);
    step(2);
    toMenus();
    step(2);
    const std::size_t objects = engine.world().objectCount();
    const int starts = GameConstants::getStarGameCount();
    for (int i = 0; i < 2; ++i) {
        platform::SceneLoader::loadScene(screens::kGameplay.name);
        step(2);
        toMenus();
        step(2);
    }
    EXPECT_EQ(platform::findObjectsOfType<MenuManager>(true).size(), 1u);
    EXPECT_EQ(engine.world().objectCount(), objects);
    EXPECT_EQ(GameConstants::getStarGameCount(), starts);  // counted once per run
}

TEST_F(Hub, AFirstStartPaysTheGrantsOnce) {
    GameConstants::setFirstStartofGame("Yes");
    toMenus();
    step();
    EXPECT_EQ(GenericVariables::getFireRemaining(), 2);
    EXPECT_EQ(GenericVariables::GetEnergy(), 15);
    EXPECT_EQ(GameConstants::getFirstStartofGame(), "No");
    EXPECT_TRUE(GameConstants::isCutScene());
    EXPECT_EQ(hub().coinText->text(), "0");
    EXPECT_EQ(hub().energyText->text(), "15");
}
