#pragma once
// A breakable target: when the ball passes through it, it hides and a broken copy takes its place. Reward
// targets stay whole once a prize has been picked, except the corner ones.
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class DartboardDestruction : public platform::Component {
  public:
    // Broken copies: 0 plain, 1 corner, 2 coin, 3 diamond, 4 fire, 5 energy, 6 empty prize.
    std::vector<platform::Ref<platform::GameObject>> Circles;
    float waitSec = 0.5f;

    void onEnable() override;
    void onTriggerEnter(platform::Collider& other) override;
    void remapReferences(const platform::CloneMap& map) override;
};
