#pragma once
// A box to knock over: each box that lands on the ground adds its points once and then asks whether the
// level or practice run is won.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class BoxScript : public platform::Component {
  public:
    bool hithappenned = false;  // the box has landed and scored
    int scoreValue = 20;        // points shown in its text
    platform::Ref<platform::GameObject> FloatingText;
    float wait1Sec = 1.0f;

    void onCollisionEnter(const platform::Collision& collision) override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    platform::Routine BoxesDestroyer();
};
