#pragma once
// On a running defender: turns towards the ball while it is still ahead of its run's end, else towards the
// end; the player's shot freezes its facing.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"

class RotateTowards : public platform::Component {
  public:
    using TransformRef = platform::Ref<platform::Transform>;

    TransformRef target;           // what it turns towards now
    TransformRef footballTarget;   // the ball, found 0.2 s after creation
    TransformRef endingPosTarget;  // the end of the run, taken 0.2 s after creation
    float speed = 1.0f;            // radians per second

    // Handler of the player's shot.
    void DisableDefendersLookat();
    void LootatFootball() {}

    void awake() override;
    void update() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    platform::Routine findEndingPosition();
    platform::Routine findFootball();
};
