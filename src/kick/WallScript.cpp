#include "kick/WallScript.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

// The head's rotation looking along d with its yaw held in the window, for a look that is not near the
// vertical (whose roll is then 0). Inside the window it is the look rotation itself; at an edge it is
// Euler(pitch, edge, 0) with the pitch's half angles taken from d, without going through angles.
std::optional<glm::quat> headRotation(const glm::vec3& d, float minYaw, float maxYaw) {
    const float len = glm::length(d);
    const float across = std::sqrt(d.x * d.x + d.z * d.z);
    if (!(len > 1e-6f) || across < 1e-3f * len) return std::nullopt;
    const float yaw = platform::wrapDegrees(std::atan2(d.x, d.z) * platform::kRadToDeg);
    if (yaw > minYaw && yaw < maxYaw) return platform::lookRotation(d);
    const float cosPitch = across / len;
    const float cx = std::sqrt(0.5f * (1.0f + cosPitch));
    const float sx = std::copysign(std::sqrt(std::max(0.0f, 0.5f * (1.0f - cosPitch))), -d.y);
    const float half = 0.5f * std::clamp(yaw, minYaw, maxYaw) * platform::kDegToRad;
    const float cy = std::cos(half);
    const float sy = std::sin(half);
    return glm::quat(cx * cy, sx * cy, cx * sy, -sx * sy);  // qY * qX
}

}  // namespace

void WallScript::start() {
    std::tie(minX, maxX) = yawWindow(name());
}

void WallScript::update() {
    platform::GameObject* head = DefenderHeads.get();
    const Shoot* shoot = Shoot::share();
    if (!head || !shoot) return;
    platform::Transform& t = head->transform();
    const platform::Transform& ball = shoot->transform();
    if (&ball == ballSeen_ && ball.placementVersion() == ballVersion_ &&
        t.placementVersion() == headVersion_ && minX == minSeen_ && maxX == maxSeen_)
        return;
    const glm::vec3 d = ball.position() - t.position();
    if (const auto q = headRotation(d, minX, maxX)) {
        t.setRotation(*q);
    } else {
        // Straight up or down: the Euler angles themselves.
        const glm::vec3 e = platform::quatToEuler(platform::lookRotation(d));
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
