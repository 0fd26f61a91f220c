#pragma once
// On the pitch's ground: boxes and drums that land on it go 2 s later.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class GroundScript : public platform::Component {
  public:
    void onCollisionEnter(const platform::Collision& collision) override;

  private:
    platform::Routine BoxesDestroyer(platform::Ref<platform::GameObject> box);
};
