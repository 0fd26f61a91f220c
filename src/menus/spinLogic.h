#pragma once
// The menu character's turntable: a sideways drag of finger 0 (or the held mouse button) spins the
// character about its vertical axis through its rigid body; the spin dies down once the finger lifts.
#include <glm/glm.hpp>

#include "platform/component.h"

class spinLogic : public platform::Component {
  public:
    float zoomSpeed = 0.5f;  // torque per pixel of drag and second
    int direction = 0;       // -1 after a leftward drag, 1 after a rightward one
    glm::vec2 touchDeltaPosition{0.0f};
    float touchZeroCurrPos = 0.0f;
    float touchZeroPrevPos = 0.0f;
    float Diff = 0.0f;
    bool useMouse = false;  // MoveInput instead of TouchInput

    void update() override;
    void TouchInput();
    void MoveInput();

  private:
    void turn(float currentX);
    bool pressed_ = false;
};
