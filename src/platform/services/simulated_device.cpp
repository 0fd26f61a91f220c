/*
 * Supplies the default providers for device facts, installed packages and network reach. Each
 * current() names its simulated class to currentProvider, and install() puts another provider in
 * place. Reachability also turns the network name from the settings into an enum value when it is
 * made.
 */
#include "platform/services/simulated_device.h"

#include "platform/log.h"
#include "platform/services/provider.h"

namespace platform {

DeviceInfo& DeviceInfo::current(Engine& engine) {
    return currentProvider<DeviceInfo, SimulatedDeviceInfo>(engine);
}
void DeviceInfo::install(std::unique_ptr<DeviceInfo> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

InstalledPackages& InstalledPackages::current(Engine& engine) {
    return currentProvider<InstalledPackages, SimulatedInstalledPackages>(engine);
}
void InstalledPackages::install(std::unique_ptr<InstalledPackages> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

Reachability& Reachability::current(Engine& engine) {
    return currentProvider<Reachability, SimulatedReachability>(engine);
}
void Reachability::install(std::unique_ptr<Reachability> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

// The match is exact and case-sensitive: "WiFi" or an empty name gives nullopt, and the caller
// chooses the fallback.
std::optional<NetworkReach> parseNetworkReach(std::string_view name) {
    if (name == "none") return NetworkReach::NotReachable;
    if (name == "carrier") return NetworkReach::ViaCarrierData;
    if (name == "wifi") return NetworkReach::ViaLocalArea;
    return std::nullopt;
}

SimulatedReachability::SimulatedReachability(Engine& engine) {
    // Read only during construction; settings installed later do not change this object.
    const std::string& network = serviceSettings(engine).device.network;
    // For an unknown name reach_ keeps its member default, ViaLocalArea. The warning promises
    // wifi, so the two must change together.
    if (auto reach = parseNetworkReach(network))
        reach_ = *reach;
    else
        Log::warning("Service settings: device.network \"" + network +
                     "\" is none of wifi, carrier and none; wifi is used");
}

}  // namespace platform
