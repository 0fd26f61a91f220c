#pragma once
// A box that scores once when it lands on the ground, shows its points and then goes.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class FloatingScore : public platform::Component {
  public:
    bool hithappenned = false;  // the box has scored
    int scoreValue = 20;
    platform::Ref<platform::GameObject> FloatingText;  // template of the points text
    float delayForFloatingText = 1.0f;

    void onCollisionEnter(const platform::Collision& collision) override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    platform::Routine showScore();
};
