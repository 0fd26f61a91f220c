#include "services/ServicesScene.h"

#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "services/AdController.h"
#include "services/AdsSettings.h"
#include "services/AnalyticsServices.h"
#include "services/DeviceSettingsManager.h"
#include "services/InAppLoadingMenu.h"
#include "services/InternetCheckScript.h"
#include "services/PluginCallBackManager.h"
#include "services/ServiceScreens.h"
#include "services/SmallAdServices.h"
#include "services/SecondAdverts.h"
#include "services/TimerCheckForAds.h"
#include "services/Purchaser.h"

using platform::GameObject;
using platform::Resources;

namespace {

constexpr const char* kAdsSettingsPath = "AdsSettings";
constexpr const char* kLoadingOverlayPath = "InAppLoadingMenu";
constexpr const char* kRateDialogPath = "NativeAndroidRateDialogMenuVimbly";
constexpr const char* kTestRateDialogPath = "NativeAndroidRateDialogMenu";
constexpr const char* kTestPortraitRateDialogPath = "PotraitNativeAndroidRateDialogMenu";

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
    // Still held back by an unanswered consent dialog whose splash was replaced: the game starts anyway.
    if (AdController* held = platform::findObjectOfType<AdController>(true)) {
        held->gameObject().setActive(true);
        return held->gameObject();
    }
    platform::World& world = engine.world();
    loadingOverlayTemplate(world);
    // The reward dispatch's rate dialog, and the two the advert test listener picks by orientation.
    for (const char* path : {kRateDialogPath, kTestRateDialogPath, kTestPortraitRateDialogPath})
        servicescreens::dressRateDialog(registeredTemplate(world, path));
    AdsSettings& settings = adsSettingsTemplate(world);

    GameObject& services = world.create("AdsManager");
    world.dontDestroyOnLoad(services);
    // The controller applies the device settings as it is created, so they come first.
    services.addComponent<DeviceSettingsManager>().adsSettings = &settings;
    services.addComponent<PluginCallBackManager>();
    services.addComponent<AdController>();
    secondadverts::addTo(services);
    services.addComponent<TimerCheckForAds>();
    services.addComponent<Purchaser>();
    // The analytics hub hands its fetches to the controller on the same object.
    analyticsservices::addTo(services);
    servicescreens::buildGatePanel(world, services.addComponent<InternetCheckScript>());
    services.addComponent<GadsmeManager>();
    services.addComponent<PubScaleAd>();
    return services;
}
