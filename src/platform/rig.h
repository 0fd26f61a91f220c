#pragma once
// The weight of a model's inverse-kinematics rig over its animation (0 off, 1 full).
#include <algorithm>

#include "platform/component.h"

namespace platform {

class Rig : public Component {
  public:
    float weight() const { return weight_; }
    void setWeight(float w) { weight_ = std::clamp(w, 0.0f, 1.0f); }

  private:
    float weight_ = 1.0f;
};

}  // namespace platform
