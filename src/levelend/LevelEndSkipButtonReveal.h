#pragma once
// The level-end overlay's entrance: shortly after the overlay shows, its skip button appears. The staging
// hides the button again when its scene has played a while.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class LevelEndSkipButtonReveal : public platform::Component {
  public:
    static constexpr float kRevealDelay = 0.1f;

    platform::Ref<platform::GameObject> SkipButton;

    void onEnable() override;

  private:
    platform::Routine reveal();
};
