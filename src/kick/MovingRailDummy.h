#pragma once
// A dummy on a rail: slides to a point and back for ever.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class MovingRailDummy : public platform::Component {
  public:
    platform::Ref<platform::GameObject> MoveTowards;  // the other end of the slide
    float rand = 0.0f;                                // slide time in seconds, set at start

    void start() override;
    void remapReferences(const platform::CloneMap& map) override;
};
