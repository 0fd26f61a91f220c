/*
 * Turns a running defender a little each frame towards one of two targets. Two routines started in
 * awake find the run's end and the ball after a short wait, and update does nothing until both are
 * there. The shot event then disables the component, which ends the turning.
 */
#include "kick/RotateTowards.h"

#include "kick/RunningDefenderMovement.h"
#include "kick/Shoot.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/time.h"

// The layouts set the run's end and the ball just after they create the defender.
constexpr float kFindDelay = 0.2f;

void RotateTowards::awake() {
    startRoutine(findEndingPosition());
    startRoutine(findFootball());
    // Subscribed for the component's whole life: disabling it leaves the handler in place, and
    // onDestroy takes it off.
    Shoot::EventShoot().add(this, &RotateTowards::DisableDefendersLookat);
    platform::Log::debug("Subscribed disabledefenderlookat function");
}

void RotateTowards::onDestroy() {
    Shoot::EventShoot().remove(this, &RotateTowards::DisableDefendersLookat);
}

platform::Routine RotateTowards::findEndingPosition() {
    co_await platform::WaitForSeconds{kFindDelay};
    // Takes the reference once, so a run end assigned after the wait is not picked up.
    if (auto* run = getComponent<RunningDefenderMovement>()) endingPosTarget = run->moveTowards;
}

platform::Routine RotateTowards::findFootball() {
    co_await platform::WaitForSeconds{kFindDelay};
    if (platform::GameObject* ball = platform::findWithTag("Ball")) footballTarget = &ball->transform();
}

void RotateTowards::update() {
    platform::Transform* end = endingPosTarget.get();
    platform::Transform* ball = footballTarget.get();
    if (!end || !ball) return;
    platform::Transform& self = transform();
    const glm::vec3 p = self.position();
    // Compared on world z: with the end at z = -5, a defender at -4 faces the end and one at -6
    // faces the ball.
    target = p.z > end->position().z ? end : ball;
    const glm::vec3 towards = target->position() - p;
    // Turns by at most speed times the frame time: at speed 1 and 0.02 s that is 0.02 radians, a
    // little over one degree.
    const glm::vec3 facing =
        platform::rotateTowards(self.forward(), towards, speed * platform::Time::deltaTime(), 0.0f);
    self.setRotation(platform::lookRotation(facing));
}

void RotateTowards::DisableDefendersLookat() {
    setEnabled(false);
}

void RotateTowards::remapReferences(const platform::CloneMap& map) {
    map.remap(target);
    map.remap(footballTarget);
    map.remap(endingPosTarget);
}
