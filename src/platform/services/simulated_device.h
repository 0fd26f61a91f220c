/*
 * Holds three small providers that each take their part of the service settings when constructed
 * and answer from their own copy afterwards. Changing one through its setter or reference
 * therefore leaves the settings and the other two providers untouched.
 */
#pragma once
// The simulated device: what the service settings' "device" section says, changeable by tests and
// scripts (a script turns the network off and on).
#include <string>
#include <vector>

#include "platform/services/device_info.h"
#include "platform/services/installed_packages.h"
#include "platform/services/reachability.h"
#include "platform/services/settings.h"

namespace platform {

class SimulatedDeviceInfo : public DeviceInfo {
  public:
    // Copies the whole section, so the settings must be installed before this object is made.
    explicit SimulatedDeviceInfo(Engine& engine) : device_(serviceSettings(engine).device) {}

    int systemMemoryMB() const override { return device_.systemMemoryMB; }
    int graphicsMemoryMB() const override { return device_.graphicsMemoryMB; }
    float batteryLevel() const override { return device_.battery; }
    std::string model() const override { return device_.model; }
    std::string operatingSystem() const override { return device_.os; }
    // Only remembered and reported back; nothing else here acts on it.
    void setNeverSleep(bool on) override { neverSleep_ = on; }
    bool neverSleep() const override { return neverSleep_; }

    // A mutable reference to this provider's copy: a change, such as a battery of 0.1, shows in
    // the next batteryLevel() call.
    ServiceSettings::Device& device() { return device_; }

  private:
    ServiceSettings::Device device_;
    bool neverSleep_ = false;
};

class SimulatedInstalledPackages : public InstalledPackages {
  public:
    explicit SimulatedInstalledPackages(Engine& engine)
        : packages_(serviceSettings(engine).device.installedPackages) {}
    std::vector<std::string> packages() const override { return packages_; }
    // Replaces the whole list; nothing is merged with what the settings gave.
    void setPackages(std::vector<std::string> packages) { packages_ = std::move(packages); }

  private:
    std::vector<std::string> packages_;
};

class SimulatedReachability : public Reachability {
  public:
    explicit SimulatedReachability(Engine& engine);
    NetworkReach reach() const override { return reach_; }
    // Takes effect at the next reach() call; no event is raised.
    void set(NetworkReach reach) { reach_ = reach; }

  private:
    // Also the fallback when the settings name an unknown network.
    NetworkReach reach_ = NetworkReach::ViaLocalArea;
};

}  // namespace platform
