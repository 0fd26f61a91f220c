#include "kick/DummyDefender.h"

#include "platform/clone.h"
#include "platform/log.h"

void DummyDefender::onEnable() {
    if (!Movepoint1) {
        platform::Log::debug("DummyDefender: Movepoint1 is null");
        return;
    }
    // Shown again: one slide, not two fighting over the position.
    slide_.kill();
    startRoutine(slide());
}

// The point is read when the slide starts, once the layout has put the dummy in its place.
platform::Routine DummyDefender::slide() {
    co_await platform::WaitForSeconds{0.5f};
    if (!Movepoint1) co_return;
    slide_ = platform::Tweens::move(transform(), Movepoint1->transform().position(), 2.5f)
                 .loops(-1, platform::LoopType::PingPong);
}

void DummyDefender::remapReferences(const platform::CloneMap& map) {
    map.remap(Movepoint1);
}
