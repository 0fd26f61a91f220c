/*
 * Turns the device advert settings and the low-end device list from JSON text into records and
 * back. Reading is lenient: only text that is not a JSON object is refused, while missing parts
 * take the defaults of their struct. Enumerations stay as text in the records read, and the parse
 * functions for the enums turn them into values in a separate step. The readers and writers repeat
 * the same key strings, so a key renamed on one side only would quietly read as its default.
 */
#include "services/AdsSettings.h"

#include <array>
#include <charconv>

#include "platform/json.h"
#include "platform/log.h"

using platform::json::Json;

namespace {

// Tries the names first, exactly as spelled, then a decimal index. For the Android versions
// "Android_12" and "11" both give Android_12, while "12" is out of range and gives nullopt. The
// cast from index to value needs enums that start at 0 without gaps and tables in the same order.
template <class E, std::size_t N>
std::optional<E> parseMember(std::string_view text, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<E>(i);
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "11x" stops early and is refused, as are an empty text, a
    // negative number and one too large for an int.
    if (ec == std::errc() && end == text.data() + text.size() && value >= 0 && value < static_cast<int>(N))
        return static_cast<E>(value);
    return std::nullopt;
}

constexpr std::array<std::string_view, 2> kDeviceTypes = {"Android", "Ios"};
constexpr std::array<std::string_view, 12> kAndroidVersions = {
    "Any",         "Android_5_0", "Android_5_1", "Android_6_0", "Android_7_0", "Android_7_1",
    "Android_8_0", "Android_8_1", "Android_9_0", "Android_10",  "Android_11",  "Android_12"};
constexpr std::array<std::string_view, 7> kIosVersions = {"Any",    "IOS_11", "IOS_12", "IOS_13",
                                                          "IOS_14", "IOS_15", "IOS_16"};

// A missing key, or a parent that is not an object, yields one shared null value, so nested reads
// can be chained without checks. The result otherwise refers into the document, which must outlive
// it.
const Json& member(const Json& object, const char* key) {
    static const Json kMissing;
    if (!object.is_object()) return kMissing;
    auto it = object.find(key);
    return it == object.end() ? kMissing : *it;
}

// An enumeration as written: its name, or its number (the template's own JSON).
std::string enumText(const Json& object, const char* key, std::string fallback) {
    // A number becomes its digits, so 11 is passed on as "11" for parseMember to resolve. Other
    // types, such as 2.5 or true, give the fallback. Whether the text names a real member is not
    // checked here.
    const Json& v = member(object, key);
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return fallback;
}

DeviceLowMemorySettings readFlags(const Json& j) {
    // The fresh struct supplies the fallbacks, so the defaults are kept in the header alone; the
    // other readers work the same way.
    DeviceLowMemorySettings s;
    s.lowEndDevice = platform::json::getBool(j, "lowEndDevice", s.lowEndDevice);
    s.limitAds = platform::json::getBool(j, "limitAds", s.limitAds);
    return s;
}

DeviceHardwareSettings readHardware(const Json& j) {
    using platform::json::getInt;
    DeviceHardwareSettings h;
    h.threshold_SystemMemory = getInt(j, "threshold_SystemMemory", h.threshold_SystemMemory);
    h.onLowMemorySettings = readFlags(member(j, "onLowMemorySettings"));
    h.threshold_GraphicsMemory = getInt(j, "threshold_GraphicsMemory", h.threshold_GraphicsMemory);
    h.onlowGraphicsMemorySettings = readFlags(member(j, "onlowGraphicsMemorySettings"));
    h.threshold_BatteryLevel = getInt(j, "threshold_BatteryLevel", h.threshold_BatteryLevel);
    h.onLowBatterySettings = readFlags(member(j, "onLowBatterySettings"));
    return h;
}

AdsControl readControl(const Json& j) {
    using platform::json::getBool;
    AdsControl c;
    c.AdDelay = platform::json::getInt(j, "AdDelay", c.AdDelay);
    c.firstAppOpenAdSession = platform::json::getInt(j, "firstAppOpenAdSession", c.firstAppOpenAdSession);
    c.showAppOpenAfterEveryAd = getBool(j, "showAppOpenAfterEveryAd", c.showAppOpenAfterEveryAd);
    c.banner = getBool(j, "banner", c.banner);
    c.adaptiveBanner = getBool(j, "adaptiveBanner", c.adaptiveBanner);
    c.native = getBool(j, "native", c.native);
    c.staticAd = getBool(j, "staticAd", c.staticAd);
    c.interstitialAd = getBool(j, "interstitialAd", c.interstitialAd);
    c.RewardedAd = getBool(j, "RewardedAd", c.RewardedAd);
    c.RewardedInterstitialAd = getBool(j, "RewardedInterstitialAd", c.RewardedInterstitialAd);
    c.ApplovinAppOpenAd = getBool(j, "ApplovinAppOpenAd", c.ApplovinAppOpenAd);
    c.AdmobAppOpenAd = getBool(j, "AdmobAppOpenAd", c.AdmobAppOpenAd);
    return c;
}

std::vector<DeviceJson> readDevices(const Json& list) {
    std::vector<DeviceJson> out;
    // Anything but an array counts as an empty list, not as an error.
    if (!list.is_array()) return out;
    for (const Json& entry : list) {
        DeviceJson d;
        d.os = enumText(entry, "os", "Any");
        d.deviceHardware = readHardware(member(entry, "deviceHardware"));
        // The entry's own battery threshold is kept apart from the one inside deviceHardware, and
        // is 20 when absent.
        d.threshold_BatteryLevel = platform::json::getInt(entry, "threshold_BatteryLevel", 20);
        out.push_back(std::move(d));
    }
    return out;
}

Json writeFlags(const DeviceLowMemorySettings& s) {
    return {{"lowEndDevice", s.lowEndDevice}, {"limitAds", s.limitAds}};
}

Json writeHardware(const DeviceHardwareSettings& h) {
    return {{"threshold_SystemMemory", h.threshold_SystemMemory},
            {"onLowMemorySettings", writeFlags(h.onLowMemorySettings)},
            {"threshold_GraphicsMemory", h.threshold_GraphicsMemory},
            {"onlowGraphicsMemorySettings", writeFlags(h.onlowGraphicsMemorySettings)},
            {"threshold_BatteryLevel", h.threshold_BatteryLevel},
            {"onLowBatterySettings", writeFlags(h.onLowBatterySettings)}};
}

Json writeControl(const AdsControl& c) {
    return {{"AdDelay", c.AdDelay},
            {"firstAppOpenAdSession", c.firstAppOpenAdSession},
            {"showAppOpenAfterEveryAd", c.showAppOpenAfterEveryAd},
            {"banner", c.banner},
            {"adaptiveBanner", c.adaptiveBanner},
            {"native", c.native},
            {"staticAd", c.staticAd},
            {"interstitialAd", c.interstitialAd},
            {"RewardedAd", c.RewardedAd},
            {"RewardedInterstitialAd", c.RewardedInterstitialAd},
            {"ApplovinAppOpenAd", c.ApplovinAppOpenAd},
            {"AdmobAppOpenAd", c.AdmobAppOpenAd}};
}

// Serves both device lists. The version is written as its number, which enumText and parseMember
// can read back: Android_12 goes out as 11 and returns as Android_12. The battery threshold is
// written twice from one field, so both places in the JSON agree.
template <class Device>
Json writeDevices(const std::vector<Device>& devices) {
    Json list = Json::array();
    for (const Device& d : devices)
        list.push_back({{"os", static_cast<int>(d.os)},
                        {"deviceHardware", writeHardware(d.deviceHardware)},
                        {"threshold_BatteryLevel", d.deviceHardware.threshold_BatteryLevel}});
    return list;
}

}  // namespace

std::optional<DeviceType> parseDeviceType(std::string_view text) {
    return parseMember<DeviceType>(text, kDeviceTypes);
}
std::optional<AndroidOS> parseAndroidOS(std::string_view text) {
    return parseMember<AndroidOS>(text, kAndroidVersions);
}
std::optional<IOSOS> parseIOSOS(std::string_view text) {
    return parseMember<IOSOS>(text, kIosVersions);
}

// Only the outer shape can fail. An empty object still gives a record, with the platform
// "Android", no devices and default switches.
std::optional<DeviceSettingsJson> parseDeviceSettingsJson(std::string_view text) {
    auto doc = platform::json::parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    DeviceSettingsJson s;
    s.platform = enumText(*doc, "platform", s.platform);
    s.androidSettings = readDevices(member(*doc, "androidSettings"));
    s.iosSettings = readDevices(member(*doc, "iosSettings"));
    s.allDevicesSettings = readControl(member(*doc, "allDevicesSettings"));
    s.lowEndDeviceSettings = readControl(member(*doc, "lowEndDeviceSettings"));
    s.limitadsettings = readControl(member(*doc, "limitadsettings"));
    // This section stays unset unless it is an object, so a reader can tell "not given" from
    // "given with default switches".
    if (member(*doc, "lowMemorySettings").is_object())
        s.lowMemorySettings = readControl(member(*doc, "lowMemorySettings"));
    return s;
}

std::optional<LowEndDevicesRoot> parseLowEndDevices(std::string_view text) {
    auto doc = platform::json::parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    LowEndDevicesRoot root;
    const Json& list = member(*doc, "Devices");
    // Entries that are not strings are skipped. Without a usable list the result is an empty one,
    // not nullopt.
    if (list.is_array())
        for (const Json& model : list)
            if (model.is_string()) root.Devices.push_back(model.get<std::string>());
    return root;
}

std::string toJson(const DeviceSettings& s) {
    Json doc = {{"platform", static_cast<int>(s.platform)},
                {"androidSettings", writeDevices(s.androidSettings)},
                {"iosSettings", writeDevices(s.iosSettings)},
                {"allDevicesSettings", writeControl(s.allDevicesSettings)},
                {"lowEndDeviceSettings", writeControl(s.lowEndDeviceSettings)},
                {"limitadsettings", writeControl(s.limitadsettings)}};
    // The key is left out when there is no value, so reading the text back leaves the section
    // unset as well.
    if (s.lowMemorySettings) doc["lowMemorySettings"] = writeControl(*s.lowMemorySettings);
    return platform::json::dump(doc);
}

std::string toJson(const LowEndDevices& devices) {
    return platform::json::dump(Json{{"Devices", devices.Devices}});
}

void AdsSettings::SaveJson() const {
    platform::Log::debug("Json String: " + toJson(deviceSettings) +
                         "\n ============= Json Ends here ==============");
}
