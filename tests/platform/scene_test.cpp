/*
 * Registers three scenes, by index and name, whose builders fill the world with objects, then
 * checks what a load does to the objects already there. A finished load appends the scene's name
 * to loaded through the sceneLoaded event, and the Recorder on Hub writes its calls to trace, so
 * both can be compared as ordered lists. The loads are asked for directly, from inside a frame,
 * spread over frames, and for scenes that were not registered.
 */
#include "core_fixture.h"

using platform::Engine;
using platform::GameObject;
using platform::Ref;

class SceneTest : public CoreTest {
  protected:
    platform::SceneManager& scenes = engine.scenes();
    std::vector<std::string> loaded;
    void SetUp() override {
        scenes.registerScene(0, "Splash", [](Engine& e) { e.world().create("Logo"); });
        scenes.registerScene(1, "Menus", [this](Engine& e) {
            GameObject& hub = e.world().create("Hub");
            hub.addComponent<Recorder>(trace, "hub");
            // Hub is marked to outlive later loads while MenuCamera, made in the same scene, is
            // not, so one load can show both outcomes.
            e.world().dontDestroyOnLoad(hub);
            e.world().create("MenuCamera");
        });
        scenes.registerScene(2, "Gameplay", [](Engine& e) { e.world().create("Ball"); });
        scenes.sceneLoaded.add(this, [this](const platform::SceneInfo& s) { loaded.push_back(s.name); });
    }
};

TEST_F(SceneTest, LoadReplacesEveryObjectNotKept) {
    ASSERT_TRUE(scenes.loadScene(0));
    Ref<GameObject> logo(world.find("Logo"));
    ASSERT_TRUE(logo);
    GameObject& stray = world.create("Stray");
    Ref<GameObject> rstray(stray);

    ASSERT_TRUE(scenes.loadScene("Menus"));
    // A Ref tests false once its object is destroyed, so it can be asked after the load, where the
    // plain reference stray would dangle.
    EXPECT_FALSE(logo);
    EXPECT_FALSE(rstray);
    EXPECT_EQ(scenes.activeSceneName(), "Menus");
    EXPECT_EQ(scenes.activeSceneIndex(), 1);
    Ref<GameObject> hub(world.find("Hub"));
    GameObject* hubChild = &world.create("Panel", &hub->transform());
    Ref<GameObject> rchild(hubChild);

    ASSERT_TRUE(scenes.loadScene("Gameplay"));
    EXPECT_TRUE(hub);
    EXPECT_TRUE(rchild);  // kept with its root
    EXPECT_EQ(world.find("MenuCamera"), nullptr);
    EXPECT_NE(world.find("Ball"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Splash", "Menus", "Gameplay"}));
    EXPECT_EQ(trace, (Trace{"hub.awake", "hub.onEnable"}));  // woke once, never destroyed
}

TEST_F(SceneTest, LoadDuringAFrameHappensAtItsEnd) {
    scenes.loadScene(2);
    struct Loader : platform::Component {
        // The load is requested while this object's own update is running, and the object then
        // destroys itself. By the time step returns, Menus must be active and both Ball and Loader
        // gone.
        void update() override {
            platform::SceneLoader::loadScene("Menus");
            platform::destroy(gameObject());
        }
    };
    world.create("Loader").addComponent<Loader>();
    engine.step(0.1f);
    EXPECT_EQ(scenes.activeSceneName(), "Menus");
    EXPECT_EQ(world.find("Ball"), nullptr);
    EXPECT_EQ(world.find("Loader"), nullptr);
}

TEST_F(SceneTest, AsyncLoadCompletesOverLaterFrames) {
    scenes.loadScene(0);
    auto op = scenes.loadSceneAsync("Gameplay");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone());
    // One step is not enough: the operation stays open and Splash stays active. The second step
    // finishes the operation and switches the scene together.
    engine.step(0.1f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeSceneName(), "Splash");
    engine.step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(scenes.activeSceneName(), "Gameplay");
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnError) {
    platform::LogCapture cap;
    EXPECT_FALSE(scenes.loadScene("Nowhere"));
    EXPECT_FALSE(scenes.loadScene(7));
    // An unknown name gives a null operation, so callers must test the pointer before asking
    // isDone.
    EXPECT_EQ(scenes.loadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(cap.contains("Scene 'Nowhere' couldn't be loaded: it is not registered"));
    EXPECT_TRUE(cap.contains("Scene 7 couldn't be loaded: it is not registered"));
}
