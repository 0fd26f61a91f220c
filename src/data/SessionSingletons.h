#pragma once
// The one place singletons live: a weak handle per class in the game session. A class registers from its
// creation callback and names its rule there, once; its accessor (`share`, `instance`, `Instance`, ...)
// reads the handle, which is empty before the first registration and once that instance is destroyed.
#include <type_traits>

#include "data/GameSession.h"
#include "platform/object.h"
#include "platform/objects.h"

enum class SingletonRule {
    FirstWins,               // a later copy is not registered and runs on
    FirstWinsDestroyCopies,  // a later copy destroys its own scene object, so it runs no start
    LatestWins,              // every new copy takes over
};

namespace detail {
template <class T>
struct PlainHandle {  // for a class that is not an engine object; it releases itself when destroyed
    T* pointer = nullptr;
    PlainHandle& operator=(T* p) {
        pointer = p;
        return *this;
    }
    T* get() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }
};
}  // namespace detail

template <class T>
struct SingletonSlot {
    std::conditional_t<std::is_base_of_v<platform::Object, T>, platform::Ref<T>, detail::PlainHandle<T>>
        instance;
};

template <class T>
T* sessionInstance() {
    return sessionPart<SingletonSlot<T>>().instance.get();
}

// True when `self` is the registered instance afterwards.
template <class T>
bool registerSingleton(T& self, SingletonRule rule) {
    auto& slot = sessionPart<SingletonSlot<T>>().instance;
    if (rule == SingletonRule::LatestWins || !slot || slot.get() == &self) {
        slot = &self;
        return true;
    }
    if constexpr (std::is_base_of_v<platform::Object, T>)
        if (rule == SingletonRule::FirstWinsDestroyCopies) platform::destroy(self.gameObject());
    return false;
}

// A plain object's destructor calls this; it never makes a session.
template <class T>
void releaseSingleton(T& self) {
    if (GameSession* session = findGameSession())
        if (auto* slot = session->findPart<SingletonSlot<T>>())
            if (slot->instance.get() == &self) slot->instance = nullptr;
}

// Makes `found` the instance without running its rule (a base adopting an instance it found).
template <class T>
void adoptSingleton(T& found) {
    sessionPart<SingletonSlot<T>>().instance = &found;
}
