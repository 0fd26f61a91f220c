#pragma once
// Lays out the obstacles of the current level type around the shot line each time the ball is placed,
// pauses the moving ones when the ball is kicked and lets running defenders react. Layouts are measured
// from the ball, from the goal posts and from where the line from the ball to the aim point crosses a
// plane a fixed distance in front of the ball.
#include <vector>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class HurdlesSetter : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TransformRef = platform::Ref<platform::Transform>;

    HurdlesSetter() = default;
    HurdlesSetter(const HurdlesSetter&) = default;

    // The first instance; a later copy destroys its own object.
    static HurdlesSetter* instance() { return sessionInstance<HurdlesSetter>(); }

    static constexpr int kCoinLineLength = 30;

    TransformRef _poleLeft, _poleRight;
    std::vector<ObjectRef> HurdleInstanceArray;  // the coin line of level type 43
    // The obstacles placed for the current kick.
    ObjectRef HurdleInstance, HurdleInstance2, HurdleInstance3, HurdleInstance4;
    // Run targets of moving dummies and running defenders.
    ObjectRef MoveTowardsObjForDummy1, MoveTowardsObjForDummy2, MoveTowardsObjForDummy3;
    ObjectRef ParentLevelHurdles;  // parent of every placed obstacle
    ObjectRef CoinBonusObject, WoodLogs, WallTwoDef, WallThreeDef, RoadBlockA, RoadBlockB, Hoop, GoalHoop;
    // What running defenders keep looking at.
    ObjectRef football;
    ObjectRef RunningDefender, DummyDefenderMoving, DummyDefenderMoving2, DummyDefenderRailStatic,
        DummyDefenderRailMoving1, DummyDefenderRailMoving2, DummyDefenderBoxesUnder;
    ObjectRef ConesVariation1, WoodenBarrelVariation1, MoveTowards, TrampolineObj;
    std::vector<ObjectRef> PillarSimpleVariations, Circles1, Circles2, ConesVariations, CoinsVariations,
        BoxesVariations;
    // Obstacle sets that ball placement builds for level types 62 to 68.
    std::vector<ObjectRef> BeachHurdlesSet;
    std::vector<ObjectRef> GroundHurdlesSet;
    float OrginalX = 0.0f, ModifiedX = 0.0f, OrginalZ = 0.0f, ModifiedZ = 0.0f;
    ObjectRef OrginalInterectionCalculated;  // marker at the computed crossing point

    void awake() override;
    void onDestroy() override;

    // Builds the level type's layout around the ball position.
    void SetHurdles(glm::vec3 ballPosition);
    // Destroys what is left of the coin line; the entries stay, dead.
    void HurdleInstanceDestroyer();
    // Destroys the placed obstacles and the first two run targets and clears their fields.
    void HurdleInstanceDestroyer2();
    // Stands the logs as the placed obstacle.
    void HurldeInstantiator();
    // The ball's position, or the origin without one.
    glm::vec3 getPos() const;

    // Shot handlers.
    void StopTweens();
    void DefenseAnimationAfterShoot();

    // Everything standing for the current turn that the ball can meet: the wall members in line, the
    // targets built by ball placement, the placed obstacles and the coins still shown.
    static std::vector<platform::GameObject*> PlacedObjects();

  private:
    struct Frame {
        glm::vec3 ball{0.0f};
        glm::vec3 dir{0.0f};
        glm::vec3 facing{0.0f};  // placed objects look at this point
        bool left = true;
        float bearing = 0.0f;
    };
    static glm::vec3 crossing(const Frame& f, float h);
    // A copy of the template at the world position, not yet parented nor shown.
    platform::GameObject* spawn(const ObjectRef& templ, const glm::vec3& position);
    // Under the obstacle parent, keeping its world placement, and shown.
    void finish(platform::GameObject* o);
    platform::GameObject* place(const ObjectRef& templ, const glm::vec3& position, const Frame& f,
                                bool face = true);
    void store(ObjectRef& slot, platform::GameObject* o);
    void runTo(platform::GameObject* runner, platform::GameObject* target, float seconds, float delay);
    void moveMarker(const glm::vec3& position);
    void coinLine(const Frame& f);
    void bonusLevel(const Frame& f);
    void boxes(int type);
    void runningDefenders(int type, const Frame& f);
    bool keptSetGone() const;
};
