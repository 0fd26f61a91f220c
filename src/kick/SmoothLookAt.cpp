/*
 * Turns its own transform towards the target after the frame's updates, and does nothing if either
 * reference is gone.
 */
#include "kick/SmoothLookAt.h"

#include "platform/clone.h"
#include "platform/math.h"
#include "platform/time.h"

void SmoothLookAt::awake() {
    _myTransform = &transform();
}

void SmoothLookAt::remapReferences(const platform::CloneMap& map) {
    map.remap(target);
    map.remap(_myTransform);
}

void SmoothLookAt::lateUpdate() {
    platform::Transform* goal = target.get();
    platform::Transform* self = _myTransform.get();
    if (!goal || !self) return;
    const glm::quat look = platform::lookRotation(goal->position() - self->position());
    // The blend covers a share of the remaining turn: at 60 frames a second and damping 6, a tenth
    // per frame.
    if (smooth)
        self->setRotation(platform::slerp(self->rotation(), look, platform::Time::deltaTime() * damping));
    else
        self->setRotation(look);
}
