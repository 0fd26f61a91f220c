#pragma once
// Makes a crowd member cheer: after a first delay and then at a fixed rate it claps or rallies at random.
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/object.h"

class RadomAnimation : public platform::Component {
  public:
    RadomAnimation() = default;
    RadomAnimation(const RadomAnimation&) = default;

    float animationTime = 0.0f;  // first delay, seconds
    float RepeatRate = 0.0f;     // seconds
    platform::Ref<platform::Animator> ac;
    int randomindex = 0;

    void start() override;
    void remapReferences(const platform::CloneMap& map) override;
    void PlayRandomAnimation();
};
