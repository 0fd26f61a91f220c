#pragma once
// On a broken target's copy: removes it half a second after it appears.
#include "platform/component.h"
#include "platform/routine.h"

class DestroyDestructedDart : public platform::Component {
  public:
    float waitSec = 0.5f;

    void start() override;

  private:
    platform::Routine removeLater();
};
