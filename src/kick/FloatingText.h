#pragma once
// A 3D text over the pitch (points, multipliers, pickups) that removes itself after its time.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class GameObject;
}

class FloatingText : public platform::Component {
  public:
    float timer = 1.0f;  // seconds before the text goes

    void start() override;
    void DestroyFloatingText(float seconds);
};

// A shown copy of the template at the point with no rotation, reading text, raised by rise; none without a
// template.
platform::GameObject* showFloatingText(const platform::Ref<platform::GameObject>& templateObject,
                                       const glm::vec3& at, std::string_view text, float rise);
platform::GameObject* showFloatingText(const platform::Ref<platform::GameObject>& templateObject,
                                       const glm::vec3& at, std::string_view text, float rise,
                                       const platform::Color& color);
