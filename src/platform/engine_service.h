#pragma once
// The current engine's service of a type, made on first use. The platform's own models (audio sink,
// haptics, resources, render settings) live there so that each engine, and so each test, has its own.
#include <memory>

#include "platform/engine.h"

namespace platform {

template <class T>
T& engineService(Engine& engine = Engine::current()) {
    if (T* s = engine.service<T>()) return *s;
    return engine.addService<T>(std::make_unique<T>());
}

}  // namespace platform
