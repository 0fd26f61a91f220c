/*
 * Covers loading assets and templates by path, then the scene components that draw: renderer
 * bounds, material ownership and particle playback. Resources are registered under a path and
 * looked up by path and type, with a logged message and null on a mismatch. The component tests
 * build small object trees in the fixture's world and check what follows from transforms, copying
 * and activation. Object templates are copied together with their components, which the
 * compile-time check below depends on.
 */
#include <memory>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>

#include "models_fixture.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/render_state.h"
#include "platform/resources.h"
#include "platform/rig.h"
#include "platform/scene.h"
#include "platform/timeline.h"
#include "platform/ui/ui.h"
#include "platform/video.h"

using namespace platform;

namespace {

// Templates are copied with their components, so every model component must be copyable.
static_assert(std::is_copy_constructible_v<Renderer> && std::is_copy_constructible_v<LineRenderer> &&
              std::is_copy_constructible_v<TrailRenderer> && std::is_copy_constructible_v<ParticleSystem> &&
              std::is_copy_constructible_v<TextMesh> && std::is_copy_constructible_v<AudioSource> &&
              std::is_copy_constructible_v<VideoPlayer> && std::is_copy_constructible_v<TimelinePlayer> &&
              std::is_copy_constructible_v<ui::Button> && std::is_copy_constructible_v<ui::ScrollView> &&
              std::is_copy_constructible_v<ui::InputField> && std::is_copy_constructible_v<ui::Slider> &&
              std::is_copy_constructible_v<Rig>);

TEST_F(ModelTest, ResourcesLoadByPathAndType) {
    // Kept in a variable so that the test can check that loading returns this very object and not
    // a copy.
    auto controller = std::make_shared<AnimatorController>("Player1");
    Resources::add("Player1", controller);
    Resources::add("Sound/shoot", std::make_shared<AudioClip>("shoot"));
    GameObject& menu = world.createTemplate("InAppLoadingMenu");
    Resources::addTemplate("InAppLoadingMenu", menu);

    EXPECT_EQ(Resources::load<AnimatorControllerBase>("Player1"), controller);  // by its base type too
    EXPECT_EQ(Resources::load<AudioClip>("Sound/shoot")->name(), "shoot");
    EXPECT_EQ(Resources::load<GameObject>("InAppLoadingMenu"), &menu);

    // Started only now, so it holds the messages of the three failing loads below.
    LogCapture log;
    EXPECT_EQ(Resources::load<AnimatorControllerBase>("Sound/shoot"), nullptr);
    EXPECT_EQ(Resources::load<Material>("Uniform/UniformFootball_Nowhere"), nullptr);
    // The path exists but names an asset; templates are asked for by GameObject and get their own
    // message.
    EXPECT_EQ(Resources::load<GameObject>("Player1"), nullptr);
    EXPECT_TRUE(log.contains("Resources.Load: \"Sound/shoot\" has another type"));
    EXPECT_TRUE(log.contains("Resources.Load: nothing at \"Uniform/UniformFootball_Nowhere\""));
    EXPECT_TRUE(log.contains("Resources.Load: \"Player1\" is not an object template"));

    // A registered template outlives scene changes.
    engine.scenes().registerScene(0, "Splash", [](Engine&) {});
    // Changing the scene must not destroy the template, since the pointer handed out earlier is
    // compared again.
    ASSERT_TRUE(engine.scenes().loadScene(0));
    EXPECT_EQ(Resources::load<GameObject>("InAppLoadingMenu"), &menu);
}

TEST_F(ModelTest, RendererBoundsFollowTheTransform) {
    GameObject& post = make("Post");
    auto& r = post.addComponent<Renderer>();
    r.setShape(MeshKind::Box, {0.2f, 2.0f, 0.4f});
    post.transform().setPosition({3, 1, 0});
    // The scale applies along the object's own axes, before the turn: width 0.2 times 2 gives 0.4,
    // which ends up along z. Scaling after the turn would give 0.8 along x and 0.2 along z.
    post.transform().setLocalScale({2, 1, 1});
    post.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    const Bounds b = r.bounds();
    // Compared with a tolerance because the rotation is computed in floats and leaves small
    // errors.
    EXPECT_NEAR(b.center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.size.x, 0.4f, 1e-5f);  // the depth turned sideways
    EXPECT_NEAR(b.size.z, 0.4f, 1e-5f);  // the doubled width turned to depth
    EXPECT_NEAR(b.size.y, 2.0f, 1e-5f);
    EXPECT_TRUE(r.isVisible());
    r.setEnabled(false);
    EXPECT_FALSE(r.isVisible());
}

TEST_F(ModelTest, MaterialOfARendererIsItsOwnCopy) {
    auto kit = std::make_shared<Material>("GKKit");
    GameObject& a = make("A");
    GameObject& b = make("B");
    auto& ra = a.addComponent<Renderer>();
    auto& rb = b.addComponent<Renderer>();
    ra.setSharedMaterial(kit);
    rb.setSharedMaterial(kit);
    // The first call to material() makes a private copy, so the colour changes on A alone.
    ra.material()->setColor({1, 0, 0, 0.4f});
    EXPECT_EQ(ra.material()->name(), "GKKit (Instance)");
    EXPECT_EQ(ra.material(), ra.material());  // made once
    EXPECT_EQ(kit->color(), colors::white);
    // Changed after A made its copy: B still shares the kit and sees the texture, A does not.
    kit->setMainTexture(std::make_shared<Texture>("UniformFootball_Brazil"));
    EXPECT_EQ(rb.sharedMaterial()->mainTexture()->name(), "UniformFootball_Brazil");
    EXPECT_EQ(ra.material()->mainTexture(), nullptr);

    // A copy of a renderer that has its own material starts from it as a shared one and makes its own.
    Renderer& copy = *world.instantiate(a).getComponent<Renderer>();
    EXPECT_EQ(copy.sharedMaterial(), ra.material());
    // Asking for the copy's own material splits it from A's, so this texture must not appear on A.
    copy.material()->setMainTexture(std::make_shared<Texture>("Kit25"));
    EXPECT_NE(copy.material(), ra.material());
    EXPECT_EQ(ra.material()->mainTexture(), nullptr);
}

TEST_F(ModelTest, ParticlesPlayWithTheirChildrenAndEndAfterTheirDuration) {
    GameObject& fx = make("CelebrationParticles");
    // Kept inactive during setup so that loop and duration are in place before showing it starts
    // playback.
    fx.setActive(false);
    auto& burst = fx.addComponent<ParticleSystem>();
    GameObject& sparks = make("Sparks", &fx);
    auto& child = sparks.addComponent<ParticleSystem>();
    burst.setLoop(false);
    burst.setDuration(0.5f);
    fx.setActive(true);  // plays on show
    EXPECT_TRUE(burst.isPlaying() && child.isPlaying());
    // Stopping the parent stops the child too, and play() below starts both again.
    burst.stop();
    EXPECT_TRUE(burst.isStopped() && child.isStopped());
    burst.play();
    // The half-second duration is not yet over after three steps and is over after the fourth.
    steps(3);
    EXPECT_TRUE(burst.isPlaying());
    steps(1);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_TRUE(child.isPlaying());  // loops

    engine.setTimeScale(0.0);
    // Taken with the time scale at zero; simulate() must add exactly its argument to it.
    const float t = child.time();
    child.simulate(0.125f);  // kept moving in a pause menu
    EXPECT_EQ(child.time(), t + 0.125f);
    EXPECT_TRUE(child.isPlaying());
}

}  // namespace
