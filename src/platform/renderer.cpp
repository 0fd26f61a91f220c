#include "platform/renderer.h"

#include <cmath>

#include "platform/gameobject.h"
#include "platform/transform.h"

namespace platform {

bool Bounds::contains(const glm::vec3& p) const {
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

glm::vec4 Material::getColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? glm::vec4(1.0f) : it->second;
}

void Material::setColor(std::string_view property, const glm::vec4& color) {
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), color);
    else
        it->second = color;
}

Bounds Renderer::bounds() const {
    const glm::mat4 m = transform().localToWorldMatrix();
    Bounds b;
    b.center = glm::vec3(m * glm::vec4(localCenter, 1.0f));
    // Each world axis takes the absolute projection of the three scaled local half-axes.
    const glm::vec3 half = localSize * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        float e = 0.0f;
        for (int k = 0; k < 3; ++k)
            e += std::fabs(m[k][axis]) * half[k];
        b.extents[axis] = e;
    }
    return b;
}

}  // namespace platform
