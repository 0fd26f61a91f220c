#pragma once
// The gameplay scene with helpers to put targets, pickups and obstacles on the ball's flight and to throw
// the ball through them.
#include <string>
#include <string_view>
#include <vector>

#include "data/GameConstants.h"
#include "kick/ExtraBallScoreMultiScript.h"
#include "kick/GameplaySceneTargets.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/world.h"
#include "scene_fixture.h"

class TargetsTest : public GameplaySceneTest {
  protected:
    // Every throw starts here and crosses the goal line after 1 s.
    static constexpr float kStartZ = -20.0f;
    static constexpr float kSpeed = 20.0f;

    void SetUp() override {
        GameplaySceneTest::SetUp();
        Shoot::EventChangeBallZ().add(this, [this](float) { ++placements; });
    }
    void TearDown() override {
        Shoot::EventChangeBallZ().remove(this);
        GameplaySceneTest::TearDown();
    }

    Shoot& shoot() { return *scene.ball.shoot; }
    platform::World& world() { return engine.world(); }

    // The ball on its spot at x, settled, ready for a new turn. The level never reaches its end here: the
    // score stays below its targets and kicks are plenty.
    void placeBall(float x = 0.0f) {
        GameConstants::score() = 0.0f;
        GameConstants::hitsRemaining() = 99.0f;
        scene.ball.body->setUseGravity(true);
        shoot().reset(x, kStartZ);
        run(0.2f);
    }
    // Throws the ball from its spot so that it crosses the goal line at (x, y).
    void throwAt(float x, float y) {
        resultsAtThrow = results.size();
        kickTowards(x, y, kSpeed);
    }
    // Where the throw at (x, y) from the ball's spot passes the plane z.
    glm::vec3 onFlight(float x, float y, float z) {
        const glm::vec3 p = ball().position();
        const float total = -p.z / kSpeed;
        const float t = (z - p.z) / kSpeed;
        const float vy = (y - p.y + 0.5f * 9.81f * total * total) / total;
        return {p.x + (x - p.x) * t / total, p.y + vy * t - 0.5f * 9.81f * t * t, z};
    }
    // Lets the last throw's shot end and the next turn be prepared (slow motion may stretch both).
    void finishTurn() {
        for (int i = 0; i < 1200 && results.size() == resultsAtThrow; ++i)
            engine.step(kDt);
        ASSERT_GT(results.size(), resultsAtThrow) << "the shot never ended";
        const int before = placements;
        for (int i = 0; i < 1200 && placements == before; ++i)
            engine.step(kDt);
        ASSERT_GT(placements, before) << "the next turn never came";
        run(0.1f);
    }
    std::size_t resultsAtThrow = 0;
    int placements = 0;
    // Steps until the ball's centre has passed the plane z, at most the given time.
    bool runPast(float z, float limit = 3.0f) {
        for (float t = 0.0f; t < limit; t += kDt) {
            engine.step(kDt);
            if (ball().position().z > z) return true;
        }
        return false;
    }

    // The shown objects of that name that are not on their way out.
    std::vector<platform::GameObject*> named(std::string_view name) {
        std::vector<platform::GameObject*> out;
        for (const auto& o : world().objects())
            if (o->name() == name && o->activeInHierarchy() && !o->markedForDestroy()) out.push_back(o.get());
        return out;
    }

    platform::GameObject& box(const std::string& name, const std::string& tag, const glm::vec3& at,
                              const glm::vec3& size, bool trigger) {
        platform::GameObject& o = world().create(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        auto& c = o.addComponent<platform::BoxCollider>();
        c.setSize(size);
        c.setIsTrigger(trigger);
        return o;
    }
    // A trigger volume the ball flies through at z on the straight throw at (0, 1).
    platform::GameObject& gate(const std::string& name, const std::string& tag, float z) {
        return box(name, tag, onFlight(0.0f, 1.0f, z), {1.5f, 1.5f, 0.4f}, true);
    }
    // A solid slab across the flight at z.
    platform::GameObject& slab(const std::string& name, const std::string& tag, float z) {
        return box(name, tag, {0.0f, 1.5f, z}, {6.0f, 3.0f, 0.5f}, false);
    }
};
