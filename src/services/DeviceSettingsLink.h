#pragma once
// What the analytics hub needs of the device advert settings that ride on its object: the built-in
// settings and low-end list as JSON, and where a fetched "Device_Settings" text is kept for the next start.
#include <functional>
#include <optional>
#include <string>

namespace platform {
class GameObject;
}

struct DeviceSettingsLink {
    std::string deviceSettingsJson;  // the built-in device settings
    std::string lowEndDevicesJson;   // the built-in low-end model list
    std::function<void(const std::string&)> keepFetched;
};

// Empty when the object carries no device advert settings, or they have no settings object.
std::optional<DeviceSettingsLink> deviceSettingsOn(platform::GameObject& object);
