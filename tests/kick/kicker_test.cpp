// The kicker: where it stands, its animation sets and their timings, once-per-turn kicks, readiness at the
// next turn, and the models that lack a level controller or an animator.
#include <set>
#include <string>

#include "camkick_scene.h"
#include "kick/GameplaySceneKicker.h"
#include "kick/GoalDetermine.h"
#include "kick/PlayerAttributeController.h"
#include "menus/MenuManager.h"
#include "platform/animator_controller.h"
#include "platform/resources.h"

namespace {

// With the menu hub present (its loading screen hidden), each turn reset re-arms the kicker.
class KickerTest : public CamKickScene {
  protected:
    void SetUp() override {
        // The hub is a kept scene component that publishes itself when it wakes.
        MenuManager& hub = engine.world().create("MenuManager").addComponent<MenuManager>();
        platform::GameObject& loading = engine.world().create("LoadingScreen");
        platform::dontDestroyOnLoad(loading);
        loading.setActive(false);
        hub.LoadingScreen = &loading;
        CamKickScene::SetUp();
    }

    std::string controllerName() {
        const auto& c = animator().controller();
        return c ? c->name() : "";
    }
    std::string state() { return animator().currentState().name; }
    // Game seconds until the kicker's state is no longer `from`.
    float timeIn(const std::string& from) {
        const float start = platform::Time::time();
        for (int i = 0; i < 600 && state() == from; ++i)
            engine.step(kDt);
        return platform::Time::time() - start;
    }
};

void expectSamePlace(const platform::Transform& a, const platform::Transform& b) {
    EXPECT_NEAR(glm::distance(a.position(), b.position()), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(a.rotation(), b.rotation())), 1.0f, 1e-5f);
}

TEST_F(KickerTest, StandsBesideTheBallOnEveryPlacement) {
    const platform::Transform& spot = scene.kicker.kickSpot->transform();
    const platform::Transform& body = scene.kicker.kicker->transform();
    for (const auto& [x, z] : {std::pair{0.0f, -22.0f}, std::pair{-9.0f, -18.0f}, std::pair{12.0f, -30.0f}}) {
        scene.kick.ball.shoot->reset(x, z);
        expectSamePlace(body, spot);
        // Left of the ball and behind it, seen along the shot line.
        const glm::vec3 local = ball().inverseTransformPoint(body.position());
        EXPECT_LT(local.x, 0.0f);
        EXPECT_LT(local.z, 0.0f);
        EXPECT_NEAR(body.position().y, 0.0f, 1e-4f);
        EXPECT_EQ(controllerName().rfind("Player", 0), 0u);
    }
}

TEST_F(KickerTest, EachAnimationSetRunsUpAndShootsAtItsTimings) {
    for (std::size_t k = 0; k < kickscene::kKickerAnimations.size(); ++k) {
        const std::string name = "Player" + std::to_string(k + 1);
        SCOPED_TRACE(name);
        animator().setController(platform::Resources::load<platform::AnimatorControllerBase>(name));
        kicker().ReloadShootAnim();
        run(0.1f);
        ASSERT_EQ(state(), "Idle");
        EXPECT_FLOAT_EQ(animator().getFloat("Speed"), 0.75f);

        kicker().ApplyShootAnim();
        run(kDt);
        ASSERT_EQ(state(), "RunUp");
        const auto& t = kickscene::kKickerAnimations[k];
        EXPECT_NEAR(timeIn("RunUp"), t.runUp / 0.75f, kDt + 1e-4f);
        ASSERT_EQ(state(), "Shot");
        EXPECT_NEAR(timeIn("Shot"), t.shot, kDt + 1e-4f);
        EXPECT_EQ(state(), "AfterShot");
    }
}

// The shot controller calls ApplyShootAnim every frame the ball flies; the kick starts once, and the
// turn reset after the result makes the kicker ready for the next one.
TEST_F(KickerTest, KicksOncePerTurnAndIsReadyAgainOnTheNextTurn) {
    int results = 0;
    GoalDetermine::EventFinishShoot().add(this, [&](bool, Area) { ++results; });
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_FALSE(kicker().shootDone);
        // The first turn starts before the kicker has its animator; from then on each reset arms it.
        if (turn > 1) {
            EXPECT_TRUE(animator().getBool("NextTurn"));
        }
        EXPECT_EQ(state(), "Idle");

        kickTowards(0.5f, 1.0f);
        run(kDt);
        EXPECT_TRUE(kicker().shootDone);
        EXPECT_TRUE(animator().getBool("Shoot"));
        EXPECT_FALSE(animator().getBool("NextTurn"));
        animator().setBool("Shoot", false);  // a second start would set it again
        run(0.2f);
        EXPECT_FALSE(animator().getBool("Shoot"));
        EXPECT_NE(state(), "Idle");

        for (int i = 0; i < 600 && results < turn; ++i)
            engine.step(kDt);
        ASSERT_EQ(results, turn);
        run(0.6f);  // the next turn is prepared half a second after the result
    }
    GoalDetermine::EventFinishShoot().remove(this);
}

TEST_F(KickerTest, LevelEndStopsTheCycle) {
    kickTowards(0.0f, 1.0f);
    run(0.1f);
    kicker().LevelEndStopAnim();
    EXPECT_FALSE(kicker().shootDone);
    EXPECT_FALSE(animator().getBool("NextTurn"));
}

TEST_F(KickerTest, AnOpponentKeepsItsPlaceButDrawsItsAnimationSetsAnew) {
    const kickscene::KickerPieces other = kickscene::buildKicker(engine.world(), scene.kick.ball);
    other.script->isOpponent = true;
    other.kicker->transform().setPosition({3.0f, 0.0f, 5.0f});
    run(kDt);
    EXPECT_EQ(PlayerScript::instance(), &kicker());  // the first kicker stays the one level end addresses
    std::set<std::string> drawn;
    for (int i = 0; i < 12; ++i) {
        other.script->updatePlayerPosition();
        EXPECT_EQ(other.kicker->transform().position(), glm::vec3(3.0f, 0.0f, 5.0f));
        drawn.insert(other.animator->controller() ? other.animator->controller()->name() : "");
    }
    EXPECT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn.count(""), 0u);
}

TEST_F(KickerTest, FingerRaysSeeThroughTheKicker) {
    platform::Camera& cam = *scene.kick.camera.component;
    // Whatever a ray through the kicker meets (the kick area before him, the pitch behind), it is none of
    // his parts.
    for (platform::GameObject* part : {scene.kicker.body, scene.kicker.head}) {
        const glm::vec2 onScreen(cam.worldToScreenPoint(part->transform().position()));
        const auto hit = platform::Physics::Raycast(cam.screenPointToRay(onScreen), 100.0f, true);
        if (!hit) continue;
        for (const platform::GameObject* o = &hit->gameObject(); o; o = o->parent())
            EXPECT_NE(o, scene.kicker.kicker) << part->name() << " hit " << hit->gameObject().name();
    }
}

// Kicker models outside the gameplay scene: the menus' dressed model has no level controller to stand by,
// and a model may come without an animator.
class KickerModelTest : public GameTest {
  protected:
    platform::LogCapture log;
    platform::ScopedRandom random{3};
};

TEST_F(KickerModelTest, InTheMenusTheKickerKeepsItsPlaceAndStillGetsAnAnimationSet) {
    kickscene::registerKickerAnimations();
    platform::GameObject& model = engine.world().create("MenuPlayer");
    model.transform().setPosition({1.0f, 0.0f, 2.0f});
    auto& anim = model.addComponent<platform::Animator>();
    auto& script = model.addComponent<PlayerScript>();
    engine.step(1.0f / 60.0f);
    script.updatePlayerPosition();
    EXPECT_EQ(model.transform().position(), glm::vec3(1.0f, 0.0f, 2.0f));
    ASSERT_TRUE(anim.controller());
    EXPECT_EQ(anim.controller()->name().rfind("Player", 0), 0u);
    EXPECT_TRUE(log.contains("PlayerScript: no level controller, the kicker keeps its place"));
}

TEST_F(KickerModelTest, WithoutAnAnimatorOnlyTheTurnFlagChanges) {
    platform::GameObject& model = engine.world().create("Bare");
    auto& script = model.addComponent<PlayerScript>();
    engine.step(1.0f / 60.0f);
    script.ApplyShootAnim();
    EXPECT_TRUE(script.shootDone);
    script.ReloadShootAnim();
    EXPECT_FALSE(script.shootDone);
    EXPECT_FALSE(log.containsSubstring("Anim name"));
}

TEST_F(KickerModelTest, RigWeightAndDressablePartsAreSetForTheCustomisation) {
    platform::GameObject& model = engine.world().create("Model");
    auto& attributes = model.addComponent<PlayerAttributeController>();
    auto& rig = model.addComponent<platform::Rig>();
    attributes._PlayerRig = &rig;
    for (const char* name : {"Cap", "Hat"})
        attributes.PlayerHeadProps.push_back(&engine.world().create(name, &model.transform()));
    attributes.femaleHairs.push_back(&engine.world().create("Hair", &model.transform()));
    EXPECT_TRUE(log.contains("LevelEndCutscene"));

    attributes.PlayerRigWeightControl(0);
    EXPECT_FLOAT_EQ(rig.weight(), 0.0f);
    EXPECT_TRUE(log.contains("Player Weight : 0"));
    attributes.DisablePlayerHeadProps();
    attributes.DisableFemaleHairs();
    for (const auto& part : attributes.PlayerHeadProps)
        EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(attributes.femaleHairs[0]->activeSelf());
}

}  // namespace
