#pragma once
// Lets an interface element drift at random over the middle of the screen.
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Camera;
}

class RandomMotion : public platform::Component {
  public:
    RandomMotion() = default;
    RandomMotion(const RandomMotion&) = default;

    platform::Ref<platform::Camera> cam;
    glm::vec3 screenBounds{0.0f};
    float speed = 0.0f;  // interface units per second
    glm::vec3 newPos{0.0f};

    void start() override;
    void update() override;
    void remapReferences(const platform::CloneMap& map) override;
    void ChangePosition();
};
