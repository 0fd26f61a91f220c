/*
 * Chooses which advert formats this device may use and writes the choice into the shared
 * AdConstants switches. ApplyDeviceSettings() copies the template, fills the copy from JSON and
 * runs CheckDevice(), which tests memory, graphics memory and battery against the rules for the
 * system version. A rule that fires can class the device as low-end or ad-limited through
 * SetAdsControl(); an unclassed device gets the record for all devices. The model list and the
 * low-memory record are applied by separate calls and overwrite switches already set.
 */
#include "services/DeviceSettingsManager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/log.h"
#include "platform/objects.h"
#include "platform/services/device_info.h"
#include "services/AdConstants.h"

using platform::Log;

namespace {

// With allDevices true, the adaptive banner and AdmobAppOpen switches are left as they were; the
// records for particular classes set these two as well.
void copyIntoSwitches(const AdsControl& c, bool allDevices) {
    AdConstants::showBannerAd() = c.banner;
    if (!allDevices) AdConstants::showAdaptiveBannerAd() = c.adaptiveBanner;
    AdConstants::showNativeBannerAd() = c.native;
    AdConstants::showStaticAd() = c.staticAd;
    AdConstants::showInterstitialAd() = c.interstitialAd;
    AdConstants::showRewardedAd() = c.RewardedAd;
    AdConstants::showRewardedInterstitialAd() = c.RewardedInterstitialAd;
    AdConstants::showApplovinAppOpen() = c.ApplovinAppOpenAd;
    if (!allDevices) AdConstants::showAdmobAppOpen() = c.AdmobAppOpenAd;
    AdConstants::adDelay() = c.AdDelay;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* truth(bool b) {
    return b ? "True" : "False";
}

// The rule entries with their versions read; an entry of an unknown version is left out.
template <class Device, class Parse>
std::vector<Device> devices(const std::vector<DeviceJson>& entries, Parse parse, const char* system) {
    std::vector<Device> out;
    for (const DeviceJson& entry : entries) {
        auto os = parse(entry.os);
        if (!os) {
            Log::warning(std::string("DeviceSettingsManager: unknown ") + system + " version '" + entry.os +
                         "'; entry skipped");
            continue;
        }
        Device device{*os, entry.deviceHardware};
        // In the JSON the battery threshold sits on the entry itself, while testRules() reads it
        // from the hardware settings, so it is moved across here. Without this line the parsed
        // threshold would never reach the test.
        device.deviceHardware.threshold_BatteryLevel = entry.threshold_BatteryLevel;
        out.push_back(device);
    }
    return out;
}

}  // namespace

// Null until ApplyDeviceSettings() has made the copy. CheckDevice() and ApplyAllAdsSettings()
// dereference the result, so they need that call first.
DeviceSettings* DeviceSettingsManager::settings() {
    AdsSettings* copy = _adsSettings.get();
    return copy ? &copy->deviceSettings : nullptr;
}

// Works on an instantiated copy, so the template keeps its built-in values. A failure to parse
// returns before CheckDevice(), leaving the copy in place with the template's settings and the
// switches untouched.
void DeviceSettingsManager::ApplyDeviceSettings() {
    AdsSettings* original = adsSettings.get();
    if (!original) {
        Log::error("DeviceSettingsManager: no AdsSettings template; the advert switches keep their defaults");
        return;
    }
    // A repeated call replaces the earlier copy; without this the old object would stay under this
    // transform.
    if (AdsSettings* previous = _adsSettings.get()) platform::destroy(previous->gameObject());
    _adsSettings = &platform::instantiate(*original, &transform());
    // Text already present, such as a fetched one, takes precedence; the template's settings only
    // fill an empty string.
    if (deviceSettingsJson.empty()) deviceSettingsJson = toJson(original->deviceSettings);

    auto parsed = parseDeviceSettingsJson(deviceSettingsJson);
    if (!parsed) {
        Log::warning(
            "DeviceSettingsManager: the device settings hold no record; the advert switches keep "
            "their defaults");
        return;
    }

    DeviceSettings& s = *settings();
    if (auto platform = parseDeviceType(parsed->platform))
        s.platform = *platform;
    else
        Log::warning("DeviceSettingsManager: unknown platform '" + parsed->platform + "'; Android is used");
    s.androidSettings = devices<AndroidDevice>(parsed->androidSettings, parseAndroidOS, "Android");
    s.iosSettings = devices<IOSDevice>(parsed->iosSettings, parseIOSOS, "iOS");
    s.allDevicesSettings = parsed->allDevicesSettings;
    s.lowEndDeviceSettings = parsed->lowEndDeviceSettings;
    s.limitadsettings = parsed->limitadsettings;
    s.lowMemorySettings = parsed->lowMemorySettings;
    CheckDevice();
}

// Rules for the detected version come first and the Any rules are the fallback. Matching entries
// are all tested, not just the first, so several can add to the device's class.
void DeviceSettingsManager::CheckDevice() {
    DeviceSettings& s = *settings();
    // Only the Android rules are evaluated, on every device.
    s.platform = DeviceType::Android;
    bool fired = false;
    for (const AndroidDevice& entry : s.androidSettings) {
        const std::string name = GetAndroidOSName(entry.os);
        // An Any entry has an empty name, which would be found in every system string, so it is
        // left for the fallback pass below.
        if (name.empty()) continue;
        // A substring test: "Android OS 10" matches a system string such as "Android OS 10 /
        // API-29".
        if (platform::DeviceInfo::current().operatingSystem().find(name) == std::string::npos) continue;
        Log::debug("========== " + name + " Detected =============");
        currentAndroidDevice = entry;
        // testRules() stands on the left because || stops at a true left side; reversed, later
        // entries would go untested once one had fired.
        fired = testRules(entry.deviceHardware, name) || fired;
    }
    // Also reached when a version entry matched but the device was above all its thresholds.
    if (!fired) {
        for (const AndroidDevice& entry : s.androidSettings) {
            if (entry.os != AndroidOS::Any) continue;
            currentAndroidDevice = entry;
            testRules(entry.deviceHardware, "Any");
        }
    }
    // A device a rule classed keeps the record of its class.
    if (!AdConstants::isLowEndDevice() && !AdConstants::limitAds()) ApplyAllAdsSettings();
    showResult();
}

// The three tests are independent and inclusive, so a device exactly at a threshold fires and one
// call can apply several settings. The result tells whether a test fired, not whether it changed
// the class: settings with both flags off still return true and so prevent the Any pass.
bool DeviceSettingsManager::testRules(const DeviceHardwareSettings& h, const std::string& name) {
    const platform::DeviceInfo& device = platform::DeviceInfo::current();
    bool fired = false;
    if (device.systemMemoryMB() <= h.threshold_SystemMemory) {
        Log::debug("========== " + name + " Has low Ram than threshold =============");
        SetAdsControl(h.onLowMemorySettings);
        fired = true;
    }
    if (device.graphicsMemoryMB() <= h.threshold_GraphicsMemory) {
        Log::debug("========== " + name + " Has low Graphics than threshold =============");
        SetAdsControl(h.onlowGraphicsMemorySettings);
        fired = true;
    }
    // The threshold is a percentage and the level a fraction: a threshold of 20 becomes 0.2, so a
    // level of 0.15 fires and 0.5 doesn't.
    if (device.batteryLevel() <= static_cast<float>(h.threshold_BatteryLevel) / 100.0f) {
        Log::debug("========== " + name + " Has low Battery than threshold =============");
        SetAdsControl(h.onLowBatterySettings);
        fired = true;
    }
    return fired;
}

// Flags are only ever raised here, never cleared, so classes add up over several calls. The
// records applied follow the accumulated flags, not just the ones passed in: a low-end call on a
// device that is already ad-limited still ends with the limit record.
void DeviceSettingsManager::SetAdsControl(const DeviceLowMemorySettings& flags) {
    if (flags.lowEndDevice) AdConstants::isLowEndDevice() = true;
    if (flags.limitAds) AdConstants::limitAds() = true;
    const DeviceSettings* s = settings();
    // Without a copy there is no record to apply, but the raised class flags remain.
    if (!s) return;
    if (AdConstants::isLowEndDevice()) {
        Log::debug("========== Applying Low End Settings =============");
        copyIntoSwitches(s->lowEndDeviceSettings, false);
    }
    // Applied last, so an ad-limited device ends with these.
    if (AdConstants::limitAds()) {
        Log::debug("========== Applying limit Ads Settings =============");
        copyIntoSwitches(s->limitadsettings, false);
    }
}

void DeviceSettingsManager::ApplyAllAdsSettings() {
    Log::debug("applying all settings");
    copyIntoSwitches(settings()->allDevicesSettings, true);
    Log::debug("applied all settings");
}

// Takes a snapshot of the switches into this object's own fields and logs it. Switches changed
// afterwards don't show in these fields until the next call. LowMemoryAdsSettings isn't read from
// AdConstants; ApplyLowMemorySettings() sets it.
void DeviceSettingsManager::showResult() {
    showProperity = true;
    lowEndDeviceSettings = AdConstants::isLowEndDevice();
    LimitAdsDeviceSettings = AdConstants::limitAds();
    ShowBanner = AdConstants::showBannerAd();
    ShowNativeBanner = AdConstants::showNativeBannerAd();
    ShowStatic = AdConstants::showStaticAd();
    ShowInterstitial = AdConstants::showInterstitialAd();
    ShowRewarded = AdConstants::showRewardedAd();
    ShowRewardedInterstitial = AdConstants::showRewardedInterstitialAd();
    showAppOpenAd = AdConstants::showApplovinAppOpen();
    Log::debug(
        std::string("<================ Current Ads Settings ================>\nIs Low End: ") +
        truth(lowEndDeviceSettings) + "\nIs Limit Ads: " + truth(LimitAdsDeviceSettings) +
        "\nIs Low Memory Ads: " + truth(LowMemoryAdsSettings) + "\nShow Banner Ads: " + truth(ShowBanner) +
        "\nshow Native Banner Ad: " + truth(ShowNativeBanner) + "\nShow Static Ad: " + truth(ShowStatic) +
        "\nShow Interstitial Ad: " + truth(ShowInterstitial) + "\nShow Rewarded Ad: " + truth(ShowRewarded) +
        "\nShow Rewarded Interstitial Ad: " + truth(ShowRewardedInterstitial) +
        "\nShow App Open Ad: " + truth(showAppOpenAd) + "\n<================ End ================>");
}

// Compares without regard to case and accepts a part of the name: an entry "ab1" matches a model
// called "Phone AB12". The first match classes the device as low-end and ends the search. If
// nothing matches, the switches and class stay as they are.
void DeviceSettingsManager::ApplyDeviceModelSettings(std::string_view json) {
    auto parsed = parseLowEndDevices(json);
    if (!parsed) {
        Log::warning("DeviceSettingsManager: the low-end device list holds no record");
        return;
    }
    lowendDevices = *parsed;
    const platform::DeviceInfo& device = platform::DeviceInfo::current();
    const DeviceSettings* s = settings();
    const bool ios = s && s->platform == DeviceType::Ios;
    const std::string model = ios ? device.operatingSystem() : device.model();
    Log::debug("========== Current Device: " + model + " =============");
    const std::string text = lower(model);
    for (const std::string& entry : lowendDevices.Devices) {
        // An empty entry has to be skipped, because an empty string is found in any text and would
        // class every device as low-end.
        if (entry.empty() || text.find(lower(entry)) == std::string::npos) continue;
        Log::debug("========== " + model + " Falls in low End Devices =============");
        SetAdsControl(DeviceLowMemorySettings{true, false});
        return;
    }
}

// Does nothing when there is no copy or the settings carry no low-memory record. Otherwise the
// record replaces all the switches, including those of a low-end or ad-limited class, while the
// class flags themselves stay unchanged.
void DeviceSettingsManager::ApplyLowMemorySettings() {
    const DeviceSettings* s = settings();
    if (!s || !s->lowMemorySettings) return;
    Log::debug("========== Applying Low Memory Ads Settings =============");
    LowMemoryAdsSettings = true;
    copyIntoSwitches(*s->lowMemorySettings, false);
}

// Saves the template, not the copy, so values parsed from fetched settings aren't written out.
void DeviceSettingsManager::SaveJson() const {
    if (AdsSettings* original = adsSettings.get()) original->SaveJson();
}

void DeviceSettingsManager::GetJsonText() const {
    Log::debug("Device settings are: " + deviceSettingsJson);
}

// Returns the text to look for in the system string. Versions before 10 include the minor number,
// so 8.0 and 8.1 are told apart, while from 10 on the major number alone matches any minor
// release. Any gives an empty string, which CheckDevice() relies on.
std::string DeviceSettingsManager::GetAndroidOSName(AndroidOS os) {
    switch (os) {
        case AndroidOS::Android_5_0:
            return "Android OS 5.0";
        case AndroidOS::Android_5_1:
            return "Android OS 5.1";
        case AndroidOS::Android_6_0:
            return "Android OS 6.0";
        case AndroidOS::Android_7_0:
            return "Android OS 7.0";
        case AndroidOS::Android_7_1:
            return "Android OS 7.1";
        case AndroidOS::Android_8_0:
            return "Android OS 8.0";
        case AndroidOS::Android_8_1:
            return "Android OS 8.1";
        case AndroidOS::Android_9_0:
            return "Android OS 9.0";
        case AndroidOS::Android_10:
            return "Android OS 10";
        case AndroidOS::Android_11:
            return "Android OS 11";
        case AndroidOS::Android_12:
            return "Android OS 12";
        case AndroidOS::Any:
            break;
    }
    return {};
}

std::string DeviceSettingsManager::GetIOSOSName(IOSOS os) {
    if (os == IOSOS::Any) return {};
    const std::string system = platform::DeviceInfo::current().operatingSystem();
    const bool pad = system.find("iPadOS") != std::string::npos;
    // The version is worked out from the enum's position, counting from 10: an enumerator with
    // value 3 gives "IOS 13", or "iPadOS 13" on a tablet. The enum must therefore stay in version
    // order without gaps.
    const std::string name = (pad ? "iPadOS " : "IOS ") + std::to_string(10 + static_cast<int>(os));
    Log::debug("Device Checking : " + name + " with " + system);
    return name;
}
