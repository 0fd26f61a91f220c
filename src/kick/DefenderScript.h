#pragma once
// A group of defenders that jumps when the player shoots.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Animator;
}

class DefenderScript : public platform::Component {
  public:
    static DefenderScript* instance() { return sessionInstance<DefenderScript>(); }  // the first created

    std::vector<platform::Ref<platform::Animator>> anim;

    // Handler of the player's shot.
    void PlayJumpAnimation();

    void awake() override;
    void start() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;
};
