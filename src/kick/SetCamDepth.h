#pragma once
// Brings a 2D camera to depth 0 a second after start.
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Camera;
}

class SetCamDepth : public platform::Component {
  public:
    SetCamDepth() = default;
    SetCamDepth(const SetCamDepth&) = default;

    platform::Ref<platform::Camera> Cam2d;

    void start() override;
    void remapReferences(const platform::CloneMap& map) override;
    void setdepth();
};
