/*
 * Points the keeper's head at the ball every frame while the Gameplay scene is active and no
 * end-of-level flag is set. When a check fails, update returns early and the head keeps its last
 * rotation.
 */
#include "kick/GoalKeeperLookAtBall.h"

#include <algorithm>

#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/clone.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/transform.h"

void GoalKeeperLookAtBall::remapReferences(const platform::CloneMap& map) {
    map.remap(KeeperHead);
}

void GoalKeeperLookAtBall::update() {
    if (platform::SceneLoader::activeSceneName() != "Gameplay") return;
    if (const GamePlayManager* gpm = GamePlayManager::instance();
        gpm && (gpm->LevelEndBool || gpm->MissionEndBool || gpm->RewardShotEndBool))
        return;
    if (const MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance();
        match && match->MultiplayerLevelEndBool)
        return;
    platform::GameObject* head = KeeperHead.get();
    const Shoot* shoot = Shoot::share();
    if (!head || !shoot || !shoot->_ball) return;
    platform::Transform& h = head->transform();
    const glm::vec3 to = shoot->_ball->transform().position() - h.position();
    glm::vec3 angles = platform::quatToEuler(platform::lookRotation(to));
    // The pitch limits exceed a full turn, so they do not restrict it. Yaw is held within 70
    // degrees of 180, so the head cannot turn too far round: a yaw of 90 becomes 110.
    angles.x = std::clamp(angles.x, -500.0f, 500.0f);
    angles.y = std::clamp(angles.y, 110.0f, 250.0f);
    h.setRotation(platform::eulerToQuat(angles));
}
