#include "services/DeviceSettingsLink.h"

#include "platform/gameobject.h"
#include "services/AdsSettings.h"
#include "services/DeviceSettingsManager.h"

std::optional<DeviceSettingsLink> deviceSettingsOn(platform::GameObject& object) {
    auto* manager = object.getComponent<DeviceSettingsManager>();
    if (!manager) return std::nullopt;
    // The copy exists once the advert controller has applied the settings; before that, the template.
    AdsSettings* settings = manager->_adsSettings.get();
    if (!settings) settings = manager->adsSettings.get();
    if (!settings) return std::nullopt;
    platform::Ref<DeviceSettingsManager> keeper(manager);
    return DeviceSettingsLink{toJson(settings->deviceSettings), toJson(settings->lowEndDevices),
                              [keeper](const std::string& fetched) {
                                  // Read at the next start; this run keeps the settings it applied.
                                  if (keeper) keeper->deviceSettingsJson = fetched;
                              }};
}
