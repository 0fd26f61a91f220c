/*
 * Records impulses while the sink is enabled, as a count per kind and as a list in order of
 * delivery.
 */
#include "platform/haptics.h"

#include "platform/engine_service.h"

namespace platform {

void HapticSink::impulse(HapticKind kind) {
    if (!enabled_) return;
    ++counts_[static_cast<std::size_t>(kind)];
    delivered_.push_back(kind);
}

void HapticSink::clear() {
    counts_ = {};
    delivered_.clear();
}

HapticSink& Haptics::sink() {
    return engineService<HapticSink>();
}

}  // namespace platform
