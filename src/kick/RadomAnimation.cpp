/*
 * Fires one of two animator triggers at random on a repeating timer, which start sets up after
 * looking up the animator.
 */
#include "kick/RadomAnimation.h"

#include "platform/clone.h"
#include "platform/log.h"
#include "platform/random.h"

void RadomAnimation::start() {
    ac = getComponent<platform::Animator>();
    invokeRepeating("PlayRandomAnimation", animationTime, RepeatRate, &RadomAnimation::PlayRandomAnimation);
}

void RadomAnimation::remapReferences(const platform::CloneMap& map) {
    map.remap(ac);
}

void RadomAnimation::PlayRandomAnimation() {
    // The upper bound is left out, so the draw is 0 for "Clapping" or 1 for "Rallying".
    randomindex = platform::Random::Range(0, 2);
    platform::Animator* animator = ac.get();
    if (!animator) {
        platform::Log::error("RadomAnimation: no Animator");
        return;
    }
    animator->setTrigger(randomindex == 0 ? "Clapping" : "Rallying");
}
