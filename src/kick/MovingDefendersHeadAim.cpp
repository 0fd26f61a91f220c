/*
 * Each frame turns the head towards the Shoot object, then limits the result as Euler angles.
 */
#include "kick/MovingDefendersHeadAim.h"

#include <algorithm>

#include "kick/Shoot.h"
#include "platform/clone.h"
#include "platform/math.h"

void MovingDefendersHeadAim::update() {
    platform::GameObject* head = DefenderHead.get();
    const Shoot* shoot = Shoot::share();
    if (!head || !shoot) return;
    platform::Transform& t = head->transform();
    const glm::vec3 e =
        platform::quatToEuler(platform::lookRotation(shoot->transform().position() - t.position()));
    // With the default yaw window a yaw of 230 becomes 200 and one of 90 becomes 150.
    t.setRotation(platform::eulerToQuat(
        {std::clamp(e.x, testxmin, testxmax), std::clamp(e.y, testymin, testymax), 0.0f}));
}

void MovingDefendersHeadAim::remapReferences(const platform::CloneMap& map) {
    map.remap(DefenderHead);
}
