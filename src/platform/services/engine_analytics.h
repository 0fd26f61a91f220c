#pragma once
// The engine's own analytics: a custom event with a text map.
#include <memory>
#include <string_view>

#include "platform/engine.h"
#include "platform/services/sent_events.h"

namespace platform {

class EngineAnalytics {
  public:
    virtual ~EngineAnalytics() = default;

    static EngineAnalytics& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<EngineAnalytics> provider, Engine& engine = Engine::current());

    virtual bool customEvent(std::string_view name, const TextMap& values) = 0;
};

}  // namespace platform
