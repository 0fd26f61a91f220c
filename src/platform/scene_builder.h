#pragma once
// Small helpers shared by the scene builders.
#include <string>

#include <glm/glm.hpp>

#include "platform/gameobject.h"
#include "platform/world.h"

namespace platform {

// A new object under `parent`, placed at `localPosition` in it; hidden unless `shown`.
inline GameObject& child(World& world, const std::string& name, GameObject& parent,
                         const glm::vec3& localPosition, bool shown = true) {
    GameObject& o = world.create(name, &parent.transform());
    o.transform().setLocalPosition(localPosition);
    if (!shown) o.setActive(false);
    return o;
}

}  // namespace platform
