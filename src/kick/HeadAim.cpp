/*
 * Copies the source's position every frame; if awake finds no ball, the point stays put until a
 * source is set.
 */
#include "kick/HeadAim.h"

#include "platform/gameobject.h"
#include "platform/objects.h"

void HeadAim::awake() {
    if (source) return;
    if (platform::GameObject* ball = platform::findWithTag("Ball")) source = &ball->transform();
}

void HeadAim::update() {
    if (platform::Transform* s = source.get()) transform().setPosition(s->position());
}
