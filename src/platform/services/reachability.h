#pragma once
// Whether the network can be reached, and how.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine.h"

namespace platform {

enum class NetworkReach { NotReachable, ViaCarrierData, ViaLocalArea };
// "none", "carrier", "wifi"
std::optional<NetworkReach> parseNetworkReach(std::string_view name);

class Reachability {
  public:
    virtual ~Reachability() = default;

    static Reachability& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<Reachability> provider, Engine& engine = Engine::current());

    virtual NetworkReach reach() const = 0;
};

}  // namespace platform
