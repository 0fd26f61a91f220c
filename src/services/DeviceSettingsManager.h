#pragma once
// Tunes the advert switches to the device: per operating-system version it compares the device's memory,
// graphics memory and battery with the thresholds of the device settings, classes the device as low-end
// and/or ad-limited and copies the matching record of switches into AdConstants. Applied once a run, by
// the advert controller's start-up, before any advert unit is set up.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/object.h"
#include "services/AdsSettings.h"

class DeviceSettingsManager : public platform::Component {
  public:
    platform::Ref<AdsSettings> adsSettings;   // the template the build carries
    platform::Ref<AdsSettings> _adsSettings;  // its copy, made when the settings apply
    // The fetched "Device_Settings" value; empty: the template's own settings.
    std::string deviceSettingsJson;
    AndroidDevice currentAndroidDevice;  // the rule entry last matched
    IOSDevice currentIosDevice;
    LowEndDevicesRoot lowendDevices;

    // What the check decided, for display.
    bool showProperity = false;
    bool lowEndDeviceSettings = false;
    bool LimitAdsDeviceSettings = false;
    bool LowMemoryAdsSettings = false;
    bool ShowBanner = false;
    bool ShowNativeBanner = false;
    bool ShowStatic = false;
    bool ShowInterstitial = false;
    bool ShowRewarded = false;
    bool ShowRewardedInterstitial = false;
    bool showAppOpenAd = false;

    // The start-up entry.
    void ApplyDeviceSettings();
    // Further rules no start-up step runs: a low-end model list (JSON of LowEndDevicesRoot), and the
    // low-memory record.
    void ApplyDeviceModelSettings(std::string_view json);
    void ApplyLowMemorySettings();

    // Authoring: log the settings as JSON.
    void SaveJson() const;
    void GetJsonText() const;

    // "Android OS 5.0" ... "Android OS 12"; empty for Any.
    static std::string GetAndroidOSName(AndroidOS os);
    // "IOS 11" ... "IOS 16", or "iPadOS 11" ... on an iPad; empty for Any.
    static std::string GetIOSOSName(IOSOS os);

  private:
    DeviceSettings* settings();
    void CheckDevice();
    // True when a rule fired.
    bool testRules(const DeviceHardwareSettings& hardware, const std::string& name);
    void SetAdsControl(const DeviceLowMemorySettings& flags);
    void ApplyAllAdsSettings();
    void showResult();
};
