#pragma once
// A moving dummy: slides to a point and back for as long as it is shown.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/tween.h"

class DummyDefender : public platform::Component {
  public:
    platform::Ref<platform::GameObject> Movepoint1;  // the other end of the slide

    void onEnable() override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    platform::Routine slide();
    platform::Tween slide_;
};
