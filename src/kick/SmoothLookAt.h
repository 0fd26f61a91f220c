#pragma once
// Keeps a camera turned towards a target, easing into the turn unless smooth is off.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

class SmoothLookAt : public platform::Component {
  public:
    SmoothLookAt() = default;
    SmoothLookAt(const SmoothLookAt&) = default;

    platform::Ref<platform::Transform> target;  // none: the camera keeps its rotation
    float damping = 6.0f;
    bool smooth = true;
    platform::Ref<platform::Transform> _myTransform;

    void awake() override;
    void lateUpdate() override;
    void remapReferences(const platform::CloneMap& map) override;
};
