#pragma once
// Shapes and poses the physics tests build worlds from.
#include "platform/physics_world.h"

inline platform::ShapeDesc box(glm::vec3 size) {
    platform::ShapeDesc s;
    s.kind = platform::ShapeKind::Box;
    s.size = size;
    return s;
}

inline platform::ShapeDesc sphere(float radius) {
    platform::ShapeDesc s;
    s.kind = platform::ShapeKind::Sphere;
    s.radius = radius;
    return s;
}

inline platform::Pose at(glm::vec3 p) {
    return platform::Pose{p, glm::quat(1, 0, 0, 0)};
}
