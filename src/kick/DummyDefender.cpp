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
    slide_ = platform::Tweens::move(transform(), Movepoint1->transform().position(), 2.5f)
                 .loops(-1, platform::LoopType::PingPong)
                 .delay(0.5f);
}

void DummyDefender::remapReferences(const platform::CloneMap& map) {
    map.remap(Movepoint1);
}
