#pragma once
// Templates of the figures, targets and pickups of the gameplay scene, and the scene wiring of the kick
// core's targets: the shot controller's target templates, the fireball trigger, the extra-ball pickup and
// the ground. The obstacle layouts instantiate the figures and pickups built here.
//
// Figures are sized like people: capsules 1.8 tall with a radius of 0.3 standing on the ground. Running
// defenders and the corner player are tagged "Player"; dummies and wall members "Wall".
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object.h"

namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

class GamePlayManager;

namespace kickscene {
struct KickScene;
}

namespace targetscene {

using ObjectRef = platform::Ref<platform::GameObject>;

inline constexpr float kPersonHeight = 1.8f;
inline constexpr float kPersonRadius = 0.3f;
// The fireball's trigger reaches this far around the ball, so it meets a solid a physics step before the
// ball would.
inline constexpr float kFireballReach = 0.75f;

// ---- Figures
// ----------------------------------------------------------------------------------------------- "Defender
// Running": runs, blends its animations by position, faces the ball, head follows the ball.
platform::GameObject& buildRunningDefenderTemplate(platform::World& world);
// A dummy the layouts move themselves.
platform::GameObject& buildDummyTemplate(platform::World& world, const std::string& name);
// A dummy that slides by `slide` and back for as long as it is shown.
platform::GameObject& buildSlidingDummyTemplate(platform::World& world, const std::string& name,
                                                const glm::vec3& slide);
// A dummy on a rail that slides by `slide` and back for ever.
platform::GameObject& buildRailDummyTemplate(platform::World& world, const std::string& name,
                                             const glm::vec3& slide);
// A wall member named `name` ("1" to "6" pick its head's yaw window); a template without a parent.
platform::GameObject& buildWallMember(platform::World& world, const std::string& name,
                                      platform::Transform* parent = nullptr);
// `count` wall members side by side that jump when the player shoots.
platform::GameObject& buildDefenderGroupTemplate(platform::World& world, const std::string& name, int count);
// The corner player of level types 59 to 61; its name picks the variant ("Header", "BicycleKick",
// "Volley").
platform::GameObject& buildCornerPlayerTemplate(platform::World& world, const std::string& name);

// ---- Targets and pickups ---------------------------------------------------------------------------------
platform::GameObject& buildFloatingTextTemplate(platform::World& world, const std::string& name);
// The seven broken copies of a target: plain, corner, coin, diamond, fire, energy, empty prize.
std::vector<ObjectRef> buildBrokenTargetTemplates(platform::World& world);
// A breakable dartboard in the goal mouth at `at`.
platform::GameObject& buildDartboardTemplate(platform::World& world, const std::string& name,
                                             const glm::vec3& at, const std::vector<ObjectRef>& broken);
// The ten dartboards of the dartboard levels, two of them in the top corners.
std::vector<ObjectRef> buildDartboardTemplates(platform::World& world, const std::vector<ObjectRef>& broken);
// The prize targets of the second reward kick, named after their prizes.
platform::GameObject& buildRewardKickItemPanelTemplate(platform::World& world,
                                                       const std::vector<ObjectRef>& broken);
platform::GameObject& buildBrickWallTemplate(platform::World& world);
// The posts to hit when the goal is taken away.
platform::GameObject& buildPoleGlowTemplate(platform::World& world);
// Boxes stacked on a stand at `at`; each scores when it lands on the ground.
platform::GameObject& buildBoxSetTemplate(platform::World& world, const std::string& name,
                                          const glm::vec3& at, int count, const ObjectRef& floatingText);
// Drums on a stand at `at`; each scores when it lands on the ground.
platform::GameObject& buildDrumSetTemplate(platform::World& world, const std::string& name,
                                           const glm::vec3& at, const ObjectRef& floatingText);
// A scoring circle (tag "Circles").
platform::GameObject& buildCirclesTemplate(platform::World& world, const std::string& name);
// A goal hoop on a stand: its ring is a "GoalCircle" trigger.
platform::GameObject& buildGoalHoopTemplate(platform::World& world);
// A solid hoop whose frame is the object "HoopNew".
platform::GameObject& buildHoopTemplate(platform::World& world);
platform::GameObject& buildTrampolineTemplate(platform::World& world);
// A bonus coin (tag "Coin").
platform::GameObject& buildCoinTemplate(platform::World& world, const ObjectRef& floatingText);
// Coins in rows and columns on a vertical plane, for the bonus level.
platform::GameObject& buildCoinPatternTemplate(platform::World& world, const std::string& name, int rows,
                                               int columns, const ObjectRef& floatingText);
platform::GameObject& buildExtraBallTemplate(platform::World& world);
platform::GameObject& buildRewardKeyTemplate(platform::World& world);

// ---- Scene wiring
// -------------------------------------------------------------------------------------------- Makes the
// hidden trigger under the ball a fireball trigger.
void equipFireballTrigger(platform::World& world, platform::GameObject& trigger, platform::GameObject& ball);

struct TargetPieces {
    ObjectRef floatingText;  // template of the kick core's floating texts
    std::vector<ObjectRef> brokenTargets;
    ObjectRef extraBall;  // the pickup's controller object
    ObjectRef fireballTrigger;
};

// Gives the shot controller its target templates, the ground its clean-up, and the level controller's
// fireball trigger its behaviour.
TargetPieces buildTargets(platform::World& world, const kickscene::KickScene& kick, GamePlayManager* level);

}  // namespace targetscene
