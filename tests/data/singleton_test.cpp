/*
 * Exercises GenericSingletonClass through two small services: lazy creation, duplicates, scene
 * loads and re-creation. Instance() returns the living component or creates an object for one, and
 * awake() settles which copy stays. Destruction is deferred, so the tests step the engine before
 * they check that an object is gone.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include "data/GenericSingletonClass.h"
#include "platform/engine.h"
#include "platform/objects.h"
#include "platform/world.h"

namespace {

class Vibrations : public GenericSingletonClass<Vibrations> {
  public:
    // An override has to call the base first, since that is where the instance is settled. The
    // counter then shows how often this ran on one component.
    void awake() override {
        GenericSingletonClass::awake();
        ++awakened;
    }
    int awakened = 0;
};

class OtherService : public GenericSingletonClass<OtherService> {};

struct Singleton : public GameTest {
    platform::World& world = engine.world();

    // Skips objects already marked, because they can stay in the world's list until the next step.
    int countOf(const char* name) const {
        int n = 0;
        for (auto& o : world.objects())
            if (o->name() == name && !o->markedForDestroy()) ++n;
        return n;
    }
};

TEST_F(Singleton, InstanceCreatesOneObjectNamedAfterTheClass) {
    Vibrations& first = Vibrations::Instance();
    EXPECT_EQ(&Vibrations::Instance(), &first);
    EXPECT_EQ(world.objectCount(), 1u);
    EXPECT_EQ(first.gameObject().name(), "Vibrations");
    EXPECT_EQ(first.awakened, 1);
    EXPECT_TRUE(first.gameObject().keptAcrossLoads());

    // Each class has its own instance.
    EXPECT_EQ(OtherService::Instance().gameObject().name(), "OtherService");
    EXPECT_EQ(world.objectCount(), 2u);
}

TEST_F(Singleton, FirstToComeToLifeWinsAndADuplicateDestroysItsObject) {
    platform::GameObject& a = platform::createObject("A");
    Vibrations& first = a.addComponent<Vibrations>();
    platform::GameObject& b = platform::createObject("B");
    // A Ref and not a plain pointer, because the component is about to be destroyed: the Ref reads
    // empty afterwards, where a pointer would dangle.
    platform::Ref<Vibrations> second = &b.addComponent<Vibrations>();

    EXPECT_TRUE(b.markedForDestroy());
    EXPECT_EQ(&Vibrations::Instance(), &first);
    engine.step(0.016f);
    EXPECT_FALSE(second);
    EXPECT_EQ(countOf("B"), 0);
    EXPECT_EQ(&Vibrations::Instance(), &first);
    EXPECT_FALSE(a.markedForDestroy());
}

TEST_F(Singleton, AdoptsAnInstanceWhoseCreationCallbackHasNotRunYet) {
    Vibrations* placed = nullptr;
    {
        // While the batch is open, awake() is held back, so the component exists without having
        // registered. Instance() has to find it anyway; otherwise it would create a second object
        // and the count at the end would be 2. Closing the scope runs the callback.
        platform::World::Batch batch(world);
        placed = &platform::createObject("Placed").addComponent<Vibrations>();
        EXPECT_EQ(placed->awakened, 0);
        EXPECT_EQ(&Vibrations::Instance(), placed);
    }
    EXPECT_EQ(placed->awakened, 1);
    EXPECT_FALSE(placed->gameObject().markedForDestroy());
    EXPECT_EQ(&Vibrations::Instance(), placed);
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST_F(Singleton, SurvivesSceneLoadsAndALaterScenesCopyDestroysItself) {
    engine.scenes().registerScene(0, "Plain", [](platform::Engine&) {});
    engine.scenes().registerScene(
        1, "WithCopy", [](platform::Engine&) { platform::createObject("Copy").addComponent<Vibrations>(); });
    ASSERT_TRUE(engine.scenes().loadScene(0));
    // Created while scene 0 is loaded and kept across loads, so it is already the instance when
    // scene 1 builds its own copy.
    platform::Ref<Vibrations> first = &Vibrations::Instance();

    ASSERT_TRUE(engine.scenes().loadScene(1));
    // The copy is marked for destruction when it wakes; the step carries that out.
    engine.step(0.016f);
    ASSERT_TRUE(first);
    EXPECT_EQ(&Vibrations::Instance(), first.get());
    EXPECT_EQ(countOf("Copy"), 0);

    ASSERT_TRUE(engine.scenes().loadScene(0));
    EXPECT_TRUE(first);
}

TEST_F(Singleton, InstanceIsNeverEmptyAfterItsObjectWasDestroyed) {
    platform::Ref<Vibrations> first = &Vibrations::Instance();
    platform::destroy(first->gameObject());
    engine.step(0.016f);
    ASSERT_FALSE(first);
    Vibrations& again = Vibrations::Instance();
    EXPECT_EQ(again.gameObject().name(), "Vibrations");
    // One object with this name proves that the old one is gone and that a single replacement was
    // made.
    EXPECT_EQ(countOf("Vibrations"), 1);
}

}  // namespace
