#pragma once
// On a moving defender: its head follows the player's ball within pitch and yaw windows, never rolling.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class MovingDefendersHeadAim : public platform::Component {
  public:
    platform::Ref<platform::GameObject> DefenderHead;
    float testxmin = -500.0f;  // pitch window, degrees
    float testxmax = 500.0f;
    float testymin = 150.0f;  // yaw window, degrees
    float testymax = 200.0f;

    void update() override;
    void remapReferences(const platform::CloneMap& map) override;
};
