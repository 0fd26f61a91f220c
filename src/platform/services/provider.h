#pragma once
// The current provider of an outside service, one per engine: made on first use (the local simulated
// one), replaced by tests and scripts with install().
//
//   AdMediation& ads = AdMediation::current();
//   AdMediation::install(std::make_unique<MyFake>());
#include <memory>
#include <utility>

#include "platform/engine.h"
#include "platform/engine_service.h"

namespace platform {

template <class Interface>
struct ProviderSlot {
    std::unique_ptr<Interface> provider;
};

// Default is made with the engine: Default(Engine&).
template <class Interface, class Default>
Interface& currentProvider(Engine& engine) {
    auto& slot = engineService<ProviderSlot<Interface>>(engine);
    if (!slot.provider) slot.provider = std::make_unique<Default>(engine);
    return *slot.provider;
}

template <class Interface>
void installProvider(std::unique_ptr<Interface> provider, Engine& engine) {
    engineService<ProviderSlot<Interface>>(engine).provider = std::move(provider);
}

}  // namespace platform
