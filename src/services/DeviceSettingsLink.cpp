#include "services/DeviceSettingsLink.h"

// The device advert settings arrive with the advert subsystem; until they do, no object carries them and
// the hub builds no device records.
std::optional<DeviceSettingsLink> deviceSettingsOn(platform::GameObject&) {
    return std::nullopt;
}
