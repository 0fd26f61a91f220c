#pragma once
// Records of the keeper's arm bones, kept with the keeper for its rig; the keeper logic does not read them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object.h"
#include "platform/transform.h"

struct ArmSystem {
    platform::Ref<platform::Transform> bone1, bone2, bone3;
};

struct PositionRotationData {
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
};

struct BoneData {
    PositionRotationData bone1, bone2, bone3;

    BoneData() = default;
    // Captures each transform's local position and rotation.
    BoneData(const platform::Transform& t1, const platform::Transform& t2, const platform::Transform& t3)
        : bone1{t1.localPosition(), t1.localRotation()},
          bone2{t2.localPosition(), t2.localRotation()},
          bone3{t3.localPosition(), t3.localRotation()} {}
};
