#pragma once
// Listener list of a component (a button's clicks, a player's end notification). It behaves as an Event,
// but a copied component starts with no listeners: handlers point at the original's neighbours, so the
// code that instantiates a template wires the copy itself.
#include <utility>

#include "platform/event.h"

namespace platform {

template <class... Args>
class Listeners : public Event<Args...> {
  public:
    Listeners() = default;
    Listeners(const Listeners&) : Event<Args...>() {}
    Listeners& operator=(const Listeners&) { return *this; }

    // A handler with no owner; removeAllListeners takes it away again.
    template <class F>
    void addListener(F&& fn) {
        this->add(static_cast<const void*>(nullptr), std::forward<F>(fn));
    }
    void removeAllListeners() { this->clear(); }
};

}  // namespace platform
