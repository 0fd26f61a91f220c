#pragma once
// What the device says about itself: memory, battery, model and system texts, and the never-sleep
// setting of the screen.
#include <memory>
#include <string>

#include "platform/engine.h"

namespace platform {

class DeviceInfo {
  public:
    virtual ~DeviceInfo() = default;

    static DeviceInfo& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<DeviceInfo> provider, Engine& engine = Engine::current());

    virtual int systemMemoryMB() const = 0;
    virtual int graphicsMemoryMB() const = 0;
    virtual float batteryLevel() const = 0;  // 0 to 1
    virtual std::string model() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual void setNeverSleep(bool on) = 0;
    virtual bool neverSleep() const = 0;
};

}  // namespace platform
