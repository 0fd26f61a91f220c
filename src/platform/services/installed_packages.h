#pragma once
// The applications installed on the device, by package identifier.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace platform {

class InstalledPackages {
  public:
    virtual ~InstalledPackages() = default;

    static InstalledPackages& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<InstalledPackages> provider, Engine& engine = Engine::current());

    virtual std::vector<std::string> packages() const = 0;
};

}  // namespace platform
