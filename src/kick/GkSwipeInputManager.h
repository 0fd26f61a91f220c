#pragma once
// A human keeper in the shoot-outs: a finger dragged sideways steps the keeper that way.
#include <glm/glm.hpp>

#include "platform/component.h"

class GkSwipeInputManager : public platform::Component {
  public:
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    float threshold = 0.5f;  // screen pixels

    void start() override;
    void update() override;
    // The pointer variant; offered for scene wiring.
    void MoveInput();

  private:
    void stepKeeper();
};
