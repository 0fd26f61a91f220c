#pragma once
// Trail behind a moving object: named state only. The component's enabled flag switches the trail on and
// off; time is how long, in seconds, a trail point lives.
#include "platform/component.h"

namespace platform {

class TrailRenderer : public Component {
  public:
    float time = 5.0f;
};

}  // namespace platform
