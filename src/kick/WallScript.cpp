#include "kick/WallScript.h"

#include <algorithm>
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

}  // namespace

void WallScript::start() {
    std::tie(minX, maxX) = yawWindow(name());
}

void WallScript::update() {
    platform::GameObject* head = DefenderHeads.get();
    const Shoot* shoot = Shoot::share();
    if (!head || !shoot) return;
    platform::Transform& t = head->transform();
    const glm::vec3 e =
        platform::quatToEuler(platform::lookRotation(shoot->transform().position() - t.position()));
    t.setRotation(
        platform::eulerToQuat({std::clamp(e.x, -500.0f, 500.0f), std::clamp(e.y, minX, maxX), e.z}));
}

void WallScript::remapReferences(const platform::CloneMap& map) {
    map.remap(DefenderHeads);
}
