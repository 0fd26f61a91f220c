/*
 * Sets the "Jump" flag on the listed animators whenever Shoot raises its shot event. The handler
 * is added in start and removed in onDestroy, so the event does not call into a destroyed group.
 */
#include "kick/DefenderScript.h"

#include "kick/Shoot.h"
#include "platform/animator.h"
#include "platform/clone.h"

void DefenderScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void DefenderScript::start() {
    Shoot::EventShoot().add(this, &DefenderScript::PlayJumpAnimation);
}

void DefenderScript::onDestroy() {
    Shoot::EventShoot().remove(this, &DefenderScript::PlayJumpAnimation);
}

void DefenderScript::PlayJumpAnimation() {
    for (auto& a : anim)
        if (platform::Animator* animator = a.get()) animator->setBool("Jump", true);
}

void DefenderScript::remapReferences(const platform::CloneMap& map) {
    map.remap(anim);
}
