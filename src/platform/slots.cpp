/*
 * Hands out slot numbers and empties a store, newest value first.
 */
#include "platform/slots.h"

#include <atomic>

namespace platform {

std::size_t detail::nextSlotIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void SlotStore::clear() {
    while (!order_.empty()) {
        const std::size_t i = order_.back();
        order_.pop_back();
        // Detached before destruction, because a destructor may use the store and grow the vector.
        Slot slot = std::exchange(slots_[i], Slot{});
        slot.destroy(slot.value);
    }
}

}  // namespace platform
