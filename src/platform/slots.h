#pragma once
// Values of any type kept per owner (an engine, a game session), one slot per type, made on first use and
// destroyed with the owner in reverse order of making. A lookup is an index into a vector, not a search,
// so per-frame code can use it freely.
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
std::size_t nextSlotIndex();
template <class T>
std::size_t slotIndex() {
    static const std::size_t index = nextSlotIndex();
    return index;
}
}  // namespace detail

class SlotStore {
  public:
    SlotStore() = default;
    ~SlotStore() { clear(); }
    SlotStore(const SlotStore&) = delete;
    SlotStore& operator=(const SlotStore&) = delete;

    template <class T>
    T& get() {
        const std::size_t i = detail::slotIndex<T>();
        if (i < slots_.size() && slots_[i].value) return *static_cast<T*>(slots_[i].value);
        return make<T>(i);
    }
    template <class T>
    T* find() const {
        const std::size_t i = detail::slotIndex<T>();
        return i < slots_.size() ? static_cast<T*>(slots_[i].value) : nullptr;
    }
    // Destroys every value, latest made first. A value made while this runs is destroyed too.
    void clear();

  private:
    struct Slot {
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    template <class T>
    T& make(std::size_t i) {
        // The constructor may reach other slots and grow the vector: store only once it is done.
        T* value = new T();
        if (slots_.size() <= i) slots_.resize(i + 1);
        slots_[i] = Slot{value, [](void* p) { delete static_cast<T*>(p); }};
        order_.push_back(i);
        return *value;
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> order_;
};

}  // namespace platform
