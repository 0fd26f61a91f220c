#pragma once
// On a running defender: blends its run and defend animations by where it stands on its run. The steps are
// per frame, so the blend is slow on purpose.
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"

namespace platform {
class Animator;
}

class RunningDefenderMovement : public platform::Component {
  public:
    float keeperSideOffset = 3.0f;                   // local z below which it counts as near the kicker again
    glm::vec3 startPosition{0.0f};                   // local position 0.1 s after creation
    platform::Ref<platform::Transform> moveTowards;  // end of the run, set by the layout
    platform::Ref<platform::GameObject> football;
    float run_defend = 0.0f;  // blend weights, 0 to 1
    float backrun_defend = 0.0f;
    platform::Ref<platform::Animator> anim;
    int after_shoot_anim = 3;  // after-shot reactions to draw from
    float transition = 0.001f;

    void PlayerStateTransition();
    // Draws an after-shot reaction: 1 shoots, 2 jumps, 3 does nothing.
    void PlayRandomDefenseAnim();

    void awake() override;
    void update() override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    platform::Routine takeStartPosition();
};
