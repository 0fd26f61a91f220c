#include "services/ServicesScene.h"

#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/resources.h"
#include "services/AdController.h"
#include "services/AdsSettings.h"
#include "services/AnalyticsServices.h"
#include "services/DeviceSettingsManager.h"
#include "services/InAppLoadingMenu.h"
#include "services/PluginCallBackManager.h"
#include "services/Purchaser.h"

using platform::GameObject;
using platform::Resources;

namespace {

constexpr const char* kAdsSettingsPath = "AdsSettings";
constexpr const char* kLoadingOverlayPath = "InAppLoadingMenu";
constexpr const char* kRateDialogPath = "NativeAndroidRateDialogMenuVimbly";

// The device settings this build carries: a device short of memory is low-end, one on a low battery
// gets fewer adverts; every other device keeps the defaults.
DeviceSettings buildDeviceSettings() {
    DeviceSettings s;
    AndroidDevice any;
    any.deviceHardware.threshold_SystemMemory = 2048;
    any.deviceHardware.onLowMemorySettings = {true, false};
    any.deviceHardware.threshold_GraphicsMemory = 512;
    any.deviceHardware.onlowGraphicsMemorySettings = {true, false};
    any.deviceHardware.threshold_BatteryLevel = 20;
    any.deviceHardware.onLowBatterySettings = {false, true};
    s.androidSettings.push_back(any);

    AdsControl fewer;
    fewer.adaptiveBanner = false;
    fewer.native = false;
    fewer.RewardedInterstitialAd = false;
    fewer.ApplovinAppOpenAd = false;
    fewer.AdmobAppOpenAd = false;
    fewer.AdDelay = 45;
    s.lowEndDeviceSettings = fewer;
    s.lowMemorySettings = fewer;
    fewer.AdDelay = 60;
    s.limitadsettings = fewer;
    return s;
}

GameObject& registeredTemplate(platform::World& world, const char* path) {
    if (GameObject* existing =
            Resources::registry().contains(path) ? Resources::load<GameObject>(path) : nullptr)
        return *existing;
    GameObject& made = world.createTemplate(path);
    Resources::addTemplate(path, made);
    return made;
}

AdsSettings& adsSettingsTemplate(platform::World& world) {
    GameObject& t = registeredTemplate(world, kAdsSettingsPath);
    if (AdsSettings* settings = t.getComponent<AdsSettings>()) return *settings;
    auto& settings = t.addComponent<AdsSettings>();
    settings.deviceSettings = buildDeviceSettings();
    return settings;
}

void loadingOverlayTemplate(platform::World& world) {
    GameObject& t = registeredTemplate(world, kLoadingOverlayPath);
    if (!t.getComponent<InAppLoadingMenu>()) t.addComponent<InAppLoadingMenu>();
}

}  // namespace

GameObject& buildServices(platform::Engine& engine) {
    if (AdController* ads = AdController::instance()) return ads->gameObject();
    platform::World& world = engine.world();
    loadingOverlayTemplate(world);
    registeredTemplate(world, kRateDialogPath);
    AdsSettings& settings = adsSettingsTemplate(world);

    GameObject& services = world.create("AdsManager");
    world.dontDestroyOnLoad(services);
    // The controller applies the device settings as it is created, so they come first.
    services.addComponent<DeviceSettingsManager>().adsSettings = &settings;
    services.addComponent<PluginCallBackManager>();
    services.addComponent<AdController>();
    services.addComponent<Purchaser>();
    // The analytics hub hands its fetches to the controller on the same object.
    analyticsservices::addTo(services);
    return services;
}
