#pragma once
// The device advert settings: per operating-system version, the memory, graphics-memory and battery
// thresholds that class a device as low-end or as one whose adverts are limited, and the advert switches
// each class gets. Read from JSON (the remote value "Device_Settings", else the template's own), whose keys
// are exactly the field names below.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

enum class DeviceType : int { Android = 0, Ios = 1 };
enum class AndroidOS : int {
    Any = 0,
    Android_5_0,
    Android_5_1,
    Android_6_0,
    Android_7_0,
    Android_7_1,
    Android_8_0,
    Android_8_1,
    Android_9_0,
    Android_10,
    Android_11,
    Android_12
};
enum class IOSOS : int { Any = 0, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15, IOS_16 };

// A member name ("Android_12") or its decimal value ("11"); nullopt for anything else.
std::optional<DeviceType> parseDeviceType(std::string_view text);
std::optional<AndroidOS> parseAndroidOS(std::string_view text);
std::optional<IOSOS> parseIOSOS(std::string_view text);

// What a rule raises when it fires. Flags are only ever raised.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;
};

struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;  // MB; at or below it the rule fires
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;  // MB
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 20;  // percent of a full battery
    DeviceLowMemorySettings onLowBatterySettings;
};

// A record of advert switches. A field missing from the JSON keeps the switch's own default.
struct AdsControl {
    int AdDelay = 30;
    int firstAppOpenAdSession = 2;  // carried, copied by no rule
    bool showAppOpenAfterEveryAd = false;
    bool banner = true;
    bool adaptiveBanner = true;
    bool native = true;
    bool staticAd = true;
    bool interstitialAd = true;
    bool RewardedAd = true;
    bool RewardedInterstitialAd = true;
    bool ApplovinAppOpenAd = true;
    bool AdmobAppOpenAd = true;
};

// The JSON forms: enumerations as texts (a name or a number).
struct DeviceJson {
    std::string os;
    DeviceHardwareSettings deviceHardware;
    int threshold_BatteryLevel = 20;  // replaces the hardware's battery threshold
};

struct DeviceSettingsJson {
    std::string platform = "Android";
    std::vector<DeviceJson> androidSettings;
    std::vector<DeviceJson> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    std::optional<AdsControl> lowMemorySettings;
};

struct LowEndDevicesRoot {
    std::vector<std::string> Devices;
};

// nullopt when the text holds no record (not JSON, or not an object).
std::optional<DeviceSettingsJson> parseDeviceSettingsJson(std::string_view text);
std::optional<LowEndDevicesRoot> parseLowEndDevices(std::string_view text);

// The in-memory forms.
template <class OS>
struct SystemDevice {
    OS os = OS::Any;
    DeviceHardwareSettings deviceHardware;
};
using AndroidDevice = SystemDevice<AndroidOS>;
using IOSDevice = SystemDevice<IOSOS>;

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    std::optional<AdsControl> lowMemorySettings;
};

// The JSON text, enumerations as numbers (as the template is written).
std::string toJson(const DeviceSettings& settings);

struct LowEndDevices {
    std::vector<std::string> Devices = {"Vivo 2007", "OPPO CPH1853"};
};

std::string toJson(const LowEndDevices& devices);

// The settings the build carries, on a template object the device settings copy when they apply.
class AdsSettings : public platform::Component {
  public:
    DeviceSettings deviceSettings;
    LowEndDevices lowEndDevices;

    // Authoring: logs the settings as JSON.
    void SaveJson() const;
};
