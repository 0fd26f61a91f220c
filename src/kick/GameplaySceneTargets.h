#pragma once
// The kick core's targets in the gameplay scene: the breakable dartboards and reward-kick prizes, the
// extra-ball pickup, the fireball trigger and the floating texts, and the behaviour of the figures,
// coins, boxes, drums, posts and corner players whose shapes the obstacle templates give.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

class GamePlayManager;

namespace kickscene {
struct KickScene;
}

namespace targetscene {

using ObjectRef = platform::Ref<platform::GameObject>;

// The fireball's trigger reaches this far around the ball, so it meets a solid a physics step before the
// ball would.
inline constexpr float kFireballReach = 0.75f;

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
platform::GameObject& buildExtraBallTemplate(platform::World& world);

// Makes the hidden trigger under the ball a fireball trigger.
void equipFireballTrigger(platform::World& world, platform::GameObject& trigger, platform::GameObject& ball);

struct TargetPieces {
    ObjectRef floatingText;  // template of the kick core's floating texts
    std::vector<ObjectRef> brokenTargets;
    ObjectRef extraBall;  // the pickup's controller object
    ObjectRef fireballTrigger;
};

// Gives the shot controller its breakable targets, the obstacle templates and the wall their behaviour,
// the ground its clean-up, and the level controller's fireball trigger its behaviour.
TargetPieces buildTargets(platform::World& world, const kickscene::KickScene& kick, GamePlayManager* level);

}  // namespace targetscene
