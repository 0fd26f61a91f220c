#pragma once
// Lays out the obstacles of the current level type around the shot line each time the ball is placed.
#include <vector>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class GameObject;
}

class HurdlesSetter : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    HurdlesSetter() = default;
    HurdlesSetter(const HurdlesSetter&) = default;
    ~HurdlesSetter() override;

    // The first instance; a later copy destroys its own object.
    static inline HurdlesSetter* instance = nullptr;

    // Obstacle sets that ball placement builds for level types 62 to 68.
    std::vector<ObjectRef> BeachHurdlesSet;
    std::vector<ObjectRef> GroundHurdlesSet;

    void awake() override;
    // Builds the level type's layout around the ball position.
    void SetHurdles(glm::vec3 ballPosition);
    // Destroys the obstacles this setter built for the level.
    void HurdleInstanceDestroyer2();
};
