/*
 * Checks that game-wide state belongs to the current engine and that the singleton registry in it
 * follows the chosen rule. The accessors behind GameConstants and Shoot work on the session of
 * whichever engine is in use, so switching engines switches all the values read here. The registry
 * tests bring two copies to life, ask which one is the instance, then remove it and expect an
 * empty slot.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GameSession.h"
#include "data/SessionSingletons.h"
#include "kick/Shoot.h"
#include "platform/core.h"

namespace {

// The rule is a template argument, so each rule gives a distinct type with its own registry slot
// and the three cases cannot disturb one another. registered keeps the answer from awake(), which
// has already run when addComponent returns.
template <SingletonRule Rule>
struct Probe : platform::Component {
    bool registered = false;
    void awake() override { registered = registerSingleton(*this, Rule); }
};

// A plain class, not an engine object: it leaves the registry itself when it goes.
struct PlainService {
    PlainService() { registerSingleton(*this, SingletonRule::FirstWins); }
    ~PlainService() { releaseSingleton(*this); }
};

using Session = GameTest;

}  // namespace

TEST_F(Session, EachEngineStartsFromTheInitialStateWithNoSubscriber) {
    GameConstants::Mode() = 44;
    Shoot::CircleMultiplier() = 3.0f;
    GameConstants::LevelSequence()[3] = 300;
    // Its address merely serves as the subscriber's identity. The subscription is removed at the
    // end, before the address goes out of scope.
    int owner = 0;
    Shoot::EventShoot().add(&owner, [] {});
    {
        platform::Engine next;
        // Declared after the engine it selects, so it is undone first and the outer engine is
        // current again before next is destroyed.
        platform::ScopedEngine use{next};
        EXPECT_EQ(GameConstants::Mode(), 0);
        EXPECT_FLOAT_EQ(Shoot::CircleMultiplier(), 1.0f);
        EXPECT_EQ(GameConstants::LevelSequence()[3], 3);
        EXPECT_FALSE(Shoot::EventShoot().hasSubscribers());
        EXPECT_EQ(Shoot::share(), nullptr);
        GameConstants::Mode() = 7;
    }
    // The first engine's session is untouched by the other one.
    EXPECT_EQ(GameConstants::Mode(), 44);
    EXPECT_TRUE(Shoot::EventShoot().hasSubscribers());
    Shoot::EventShoot().remove(&owner);
}

TEST_F(Session, NothingReachesASessionBeforeItIsMade) {
    // These lookups do not create a session. The first access through GameConstants does, so both
    // null checks have to come before it.
    EXPECT_EQ(engine.locals().find<GameSession>(), nullptr);
    EXPECT_EQ(findGameSession(), nullptr);
    GameConstants::Mode() = 1;
    EXPECT_EQ(findGameSession(), &gameSession());
}

// P is not used inside; it lets expectRule deduce the component type from its argument.
template <class P>
struct RuleCase {
    bool secondIsInstance;
    bool secondDestroyed;
};

template <class P>
void expectRule(platform::Engine& engine, RuleCase<P> expected) {
    P& first = engine.world().create("First").addComponent<P>();
    P& second = engine.world().create("Second").addComponent<P>();
    EXPECT_TRUE(first.registered);
    EXPECT_EQ(second.registered, expected.secondIsInstance);
    EXPECT_EQ(sessionInstance<P>(), expected.secondIsInstance ? &second : &first);
    EXPECT_EQ(second.gameObject().markedForDestroy(), expected.secondDestroyed);
    // The instance's object goes: the registry reads absent, never a dangling pointer.
    platform::destroy(sessionInstance<P>()->gameObject());
    engine.step(0.016f);
    EXPECT_EQ(sessionInstance<P>(), nullptr);
}

TEST_F(Session, EachSingletonRuleDecidesWhichCopyIsTheInstance) {
    expectRule(engine, RuleCase<Probe<SingletonRule::FirstWins>>{false, false});
    expectRule(engine, RuleCase<Probe<SingletonRule::FirstWinsDestroyCopies>>{false, true});
    expectRule(engine, RuleCase<Probe<SingletonRule::LatestWins>>{true, false});
}

TEST_F(Session, APlainSingletonLeavesTheRegistryWhenItGoes) {
    {
        PlainService first;
        PlainService second;  // first wins
        EXPECT_EQ(sessionInstance<PlainService>(), &first);
    }
    EXPECT_EQ(sessionInstance<PlainService>(), nullptr);
    // With FirstWins this could not become the instance if either earlier object were still
    // registered.
    PlainService again;
    EXPECT_EQ(sessionInstance<PlainService>(), &again);
}
