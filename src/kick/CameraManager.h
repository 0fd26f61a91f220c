#pragma once
// Frames each turn from behind the ball. Only the members the kick core reads or calls so far live here.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform {
class Camera;
}

class CameraManager : public platform::Component {
  public:
    static inline CameraManager* share = nullptr;  // the latest created

    static inline platform::Event<> EventReset;

    platform::Ref<platform::Camera> _cameraMainComponent;  // finger rays are cast through it

    void awake() override;
    void onDestroy() override;

    // Frames the new turn.
    void reset();
};
