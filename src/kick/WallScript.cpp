#include "kick/WallScript.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kick/Shoot.h"
#include "platform/clone.h"
#include "platform/math.h"

namespace {

// Yaw windows by member name: the outer members may turn further than the middle ones.
std::pair<float, float> yawWindow(const std::string& name) {
    if (name == "1") return {140.0f, 220.0f};
    if (name == "2") return {150.0f, 210.0f};
    if (name == "3") return {160.0f, 200.0f};
    if (name == "4") return {170.0f, 190.0f};
    if (name == "5") return {180.0f, 180.0f};
    if (name == "6") return {130.0f, 230.0f};
    return {-500.0f, 500.0f};
}

// Whether the look along d certainly keeps its own yaw inside the window, so that the Euler round trip
// would give the look rotation back. Near an edge, or looking almost straight up or down, it is left to
// the exact path.
bool yawSurelyInside(const glm::vec3& d, float minYaw, float maxYaw) {
    if (minYaw <= 0.0f && maxYaw >= 360.0f) return true;  // the yaw lies in [0, 360)
    constexpr float kMargin = 0.01f;                      // degrees
    if (d.x * d.x + d.z * d.z < 1e-6f * (d.x * d.x + d.y * d.y + d.z * d.z)) return false;
    const float yaw = platform::wrapDegrees(std::atan2(d.x, d.z) * platform::kRadToDeg);
    return yaw > minYaw + kMargin && yaw < maxYaw - kMargin;
}

}  // namespace

void WallScript::start() {
    std::tie(minX, maxX) = yawWindow(name());
}

void WallScript::update() {
    platform::GameObject* head = DefenderHeads.get();
    const Shoot* shoot = Shoot::share;
    if (!head || !shoot) return;
    platform::Transform& t = head->transform();
    const platform::Transform& ball = shoot->transform();
    if (&ball == ballSeen_ && ball.placementVersion() == ballVersion_ &&
        t.placementVersion() == headVersion_ && minX == minSeen_ && maxX == maxSeen_)
        return;
    const glm::vec3 d = ball.position() - t.position();
    const glm::quat look = platform::lookRotation(d);
    if (yawSurelyInside(d, minX, maxX)) {
        t.setRotation(look);
    } else {
        const glm::vec3 e = platform::quatToEuler(look);
        t.setRotation(
            platform::eulerToQuat({std::clamp(e.x, -500.0f, 500.0f), std::clamp(e.y, minX, maxX), e.z}));
    }
    ballSeen_ = &ball;
    ballVersion_ = ball.placementVersion();
    headVersion_ = t.placementVersion();
    minSeen_ = minX;
    maxSeen_ = maxX;
}

void WallScript::remapReferences(const platform::CloneMap& map) {
    map.remap(DefenderHeads);
}
