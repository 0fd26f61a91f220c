/*
 * Starts one endless back-and-forth tween. The far end is read once, at start, so moving
 * MoveTowards later does not change the slide.
 */
#include "kick/MovingRailDummy.h"

#include "platform/clone.h"
#include "platform/log.h"
#include "platform/tween.h"

void MovingRailDummy::start() {
    rand = 2.0f;
    if (!MoveTowards) {
        platform::Log::debug("MovingRailDummy: MoveTowards is null");
        return;
    }
    platform::Tweens::move(transform(), MoveTowards->transform().position(), rand)
        .loops(-1, platform::LoopType::PingPong)
        .delay(0.2f);
}

void MovingRailDummy::remapReferences(const platform::CloneMap& map) {
    map.remap(MoveTowards);
}
