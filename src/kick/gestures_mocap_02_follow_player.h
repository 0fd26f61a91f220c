#pragma once
// A simple follow camera: stays beside the followed object at a fixed height.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class gestures_mocap_02_follow_player : public platform::Component {
  public:
    gestures_mocap_02_follow_player() = default;
    gestures_mocap_02_follow_player(const gestures_mocap_02_follow_player&) = default;

    platform::Ref<platform::GameObject> Player;
    float cameraHeight = 10.0f;
    float cameraDistance = 5.0f;

    void update() override;
    void remapReferences(const platform::CloneMap& map) override;
};
