#pragma once
// An aim point that stays on the ball.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

class HeadAim : public platform::Component {
  public:
    platform::Ref<platform::Transform> source;  // the object tagged "Ball" unless set

    void awake() override;
    void update() override;
};
