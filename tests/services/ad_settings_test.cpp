/*
 * Checks the advert switches in AdConstants, first set directly and then through
 * DeviceSettingsManager, which turns JSON rules into switches. The manager compares the simulated
 * device's version, memory and battery with the rule entries, raises the low-end or limit flag,
 * and copies one of three records into AdConstants. Those switches, the preferences and the
 * simulated device are shared state, so a test sets the device and the JSON first, then applies,
 * then reads. A list of model names is a second way to the low-end flag.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <string>
#include <vector>

#include "devtools/DevTools.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/reachability.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_device.h"
#include "services/AdConstants.h"
#include "services/AdsSettings.h"
#include "services/DeviceSettingsManager.h"

using AdSwitches = GameTest;

// These defaults matter to the device tests further down: an advert delay of 30 there means that
// no record was applied.
TEST_F(AdSwitches, AFreshInstallHasAdvertsOnTheRatePromptAllowedAndNoSession) {
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    EXPECT_TRUE(AdConstants::shouldDisplayCPMenu());
    EXPECT_EQ(AdConstants::getGameSession(), 0);
    EXPECT_EQ(AdConstants::adDelay(), 30);
    EXPECT_EQ(AdConstants::AdDelayReward(), 2);

    AdConstants::disableAds();
    EXPECT_EQ(platform::Prefs::GetInt("ADS_KEY"), 0);
    platform::Prefs::SetInt("ADS_KEY", 7);  // anything but 1 is off
    EXPECT_FALSE(AdConstants::shouldDisplayAds());
    AdConstants::EnableAds();
    EXPECT_TRUE(AdConstants::shouldDisplayAds());
    AdConstants::userHasRatedApp();
    EXPECT_FALSE(AdConstants::shouldDisplayRateMenu());

    AdConstants::CountGameSession();
    AdConstants::CountGameSession();
    EXPECT_TRUE(AdConstants::CanShowFirstAppOpen());  // 2 of modulus 2
    // A modulus of zero has to be caught before the remainder is taken, since dividing by zero is
    // undefined in C++; the answer is then no.
    AdConstants::firstAppOpenSession() = 0;
    EXPECT_FALSE(AdConstants::CanShowFirstAppOpen());
    // The bold tags go inside the colour tags, so both close in the right order.
    EXPECT_EQ(AdConstants::Colorize("fetched", "green", true), "<color=green><b>fetched</b></color>");
    EXPECT_EQ(AdConstants::Colorize("x", "red", false), "<color=red>x</color>");
}

TEST_F(AdSwitches, ReachabilityCountsCarrierDataAndLocalNetworks) {
    // The cast holds only while the simulated service is the current one; the same goes for the
    // packages and the device below.
    auto& reach = static_cast<platform::SimulatedReachability&>(platform::Reachability::current());
    for (auto [network, reachable] : {std::pair{platform::NetworkReach::ViaLocalArea, true},
                                      {platform::NetworkReach::ViaCarrierData, true},
                                      {platform::NetworkReach::NotReachable, false}}) {
        reach.set(network);
        EXPECT_EQ(AdConstants::isInternetReachable(), reachable);
        EXPECT_EQ(AdConstants::GetInternetStatus(), reachable);
    }
}

TEST_F(AdSwitches, TheTestersGateNeedsTheCompanionByItsExactName) {
    struct Case {
        const char* name;
        const char* companion;
        // Each near miss differs in one way, by case or by a suffix, so a match that ignores case
        // or accepts a prefix would fail.
        std::vector<std::string> installed;
        bool installedExactly;
    } cases[] = {
        {"installed", "org.topbin.companion", {"com.other", "org.topbin.companion"}, true},
        {"not installed", "org.topbin.companion", {"com.other"}, false},
        {"another case", "org.topbin.companion", {"org.Topbin.Companion"}, false},
        {"a longer name", "org.topbin.companion", {"org.topbin.companion.beta"}, false},
        {"no companion named", "", {""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh settings for each case, put in place before the gate is asked.
        platform::ServiceSettings settings;
        settings.testingCompanion = c.companion;
        platform::useServiceSettings(settings);
        // The package list is replaced as a whole, so nothing installed for an earlier case
        // remains.
        static_cast<platform::SimulatedInstalledPackages&>(platform::InstalledPackages::current())
            .setPackages(c.installed);
        // A player's build never opens the gate.
        EXPECT_EQ(AdConstants::isTestingLicenseAvailable(), kDevToolsBuild && c.installedExactly);
    }
    EXPECT_FALSE(AdConstants::checkPackageAppIsPresentForTesting("org.topbin.Companion"));
}

namespace {

// The records tell which one a device ends with by their gap.
std::string settingsJson(const std::string& entries, const std::string& platform = "\"Android\"") {
    // The delays act as fingerprints: 10 for every device, 45 for low-end, 60 for limited. The
    // banner is switched off only in the low-end record and interstitials only in the limit
    // record. The platform is a JSON fragment, so it can be a quoted name or a number.
    return R"({"platform":)" + platform + R"(,"androidSettings":[)" + entries + R"(],
        "allDevicesSettings":{"AdDelay":10},
        "lowEndDeviceSettings":{"AdDelay":45,"banner":false},
        "limitadsettings":{"AdDelay":60,"interstitialAd":false}})";
}

// One rule entry: memory at or below `memory` MB raises lowEnd; a battery at or below `battery` percent
// raises limitAds. os is JSON (a name in quotes, or a number).
std::string entry(const std::string& os, int memory = 0, int battery = 0, bool memoryFlags = true) {
    // A threshold left at 0 is not reached by the devices used here, so an entry with defaults
    // fires nothing. With memoryFlags false the memory rule can still fire but leaves lowEnd down.
    // The battery threshold sits outside deviceHardware, while its flags sit inside.
    return R"({"os":)" + os + R"(,"deviceHardware":{"threshold_SystemMemory":)" + std::to_string(memory) +
           R"(,"onLowMemorySettings":{"lowEndDevice":)" + (memoryFlags ? "true" : "false") +
           R"(},"threshold_GraphicsMemory":0,"onLowBatterySettings":{"limitAds":true}},"threshold_BatteryLevel":)" +
           std::to_string(battery) + "}";
}

}  // namespace

class DeviceAdSettings : public GameTest {
  protected:
    // Not cleared between cases, so the checks after the table can look for lines from any of
    // them.
    platform::LogCapture log;
    // Both pointers only borrow: the components live in the engine's world.
    DeviceSettingsManager* manager = nullptr;
    AdsSettings* tmpl = nullptr;

    void SetUp() override {
        // The settings object is a template, not a live object; the manager is pointed at it
        // before any test applies settings.
        auto& t = engine.world().createTemplate("AdsSettings");
        tmpl = &t.addComponent<AdsSettings>();
        manager = &engine.world().create("AdsManager").addComponent<DeviceSettingsManager>();
        manager->adsSettings = tmpl;
    }
    // The battery is a fraction from 0 to 1, while the rules state percent: 0.15 is under a
    // threshold of 20, 0.25 is not.
    void device(const std::string& os, int memory, float battery) {
        auto& d = static_cast<platform::SimulatedDeviceInfo&>(platform::DeviceInfo::current()).device();
        d.os = os;
        d.systemMemoryMB = memory;
        // Fixed well above the graphics threshold of 0 in the entries, so graphics memory decides
        // none of the table's cases.
        d.graphicsMemoryMB = 2048;
        d.battery = battery;
    }
};

TEST_F(DeviceAdSettings, TheRulesClassTheDeviceAndPickItsRecord) {
    // The entries are built so that a wrong choice shows. In the first case the Android_11 entry
    // would also raise the limit flag at its 100 % battery threshold, so an expected limit of
    // false proves that it was passed over for Android_12. Where a rule of the device's version
    // fires without raising a flag, the delay stays 10, whereas falling through to Any would give
    // 45.
    struct Case {
        const char* name;
        const char* os;
        int memory;
        float battery;
        std::string json;
        bool lowEnd, limit;
        int adDelay;
    } cases[] = {
        {"its own version's entry, not the one before", "Android OS 12", 4096, 0.8f,
         settingsJson(entry("\"Android_11\"", 99999, 100) + "," + entry("\"Android_12\"", 99999)), true,
         false, 45},
        {"memory below the threshold", "Android OS 10", 2048, 0.8f,
         settingsJson(entry("\"Android_10\"", 3000)), true, false, 45},
        {"memory equal to it", "Android OS 10", 2048, 0.8f, settingsJson(entry("\"Android_10\"", 2048)), true,
         false, 45},
        {"a battery at 15 % of a 20 % threshold", "Android OS 10", 4096, 0.15f,
         settingsJson(entry("\"Android_10\"", 0, 20)), false, true, 60},
        {"a battery at 25 %", "Android OS 10", 4096, 0.25f, settingsJson(entry("\"Android_10\"", 0, 20)),
         false, false, 10},
        {"no threshold of its version reached: the Any entries", "Android OS 10", 4096, 0.8f,
         settingsJson(entry("\"Android_10\"") + "," + entry("\"Any\"", 99999)), true, false, 45},
        {"a rule of its version fired: Any is not asked", "Android OS 10", 4096, 0.8f,
         settingsJson(entry("\"Android_10\"", 99999, 0, false) + "," + entry("\"Any\"", 99999)), false, false,
         10},
        {"low-end and ad-limited: the limit record", "Android OS 10", 1024, 0.1f,
         settingsJson(entry("\"Android_10\"", 2048, 20)), true, true, 60},
        {"versions and platform as numbers", "Android OS 12", 4096, 0.8f,
         settingsJson(entry("11", 99999), "0"), true, false, 45},
        {"an unknown version is skipped", "Android OS 12", 4096, 0.8f,
         settingsJson(entry("\"Android_13\"", 99999)), false, false, 10},
        {"no entries: every device's record", "Android OS 12", 4096, 0.8f, settingsJson(""), false, false,
         10},
        {"no record at all: the defaults", "Android OS 12", 4096, 0.8f, "[1, 2]", false, false, 30},
        {"not JSON: the defaults", "Android OS 12", 4096, 0.8f, "{\"platform\":", false, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switches are static and outlive a case, so without this a flag or delay from the
        // previous row would carry over.
        AdConstants::state() = {};  // a fresh run's switches
        device(c.os, c.memory, c.battery);
        // The fetched JSON has to be in place before the call, which otherwise falls back on the
        // template's settings.
        manager->deviceSettingsJson = c.json;
        manager->ApplyDeviceSettings();
        EXPECT_EQ(AdConstants::isLowEndDevice(), c.lowEnd);
        EXPECT_EQ(AdConstants::limitAds(), c.limit);
        EXPECT_EQ(AdConstants::adDelay(), c.adDelay);
        // A field the record leaves out keeps its default; the limit record wins over the low-end one.
        EXPECT_EQ(AdConstants::showBannerAd(), !(c.lowEnd && !c.limit));
        EXPECT_EQ(AdConstants::showInterstitialAd(), !c.limit);
        // Raised when a record was applied; a delay still at 30 marks the rows where none was.
        EXPECT_EQ(manager->showProperity, c.adDelay != 30);
        // The one manager serves all rows, so its flag is lowered by hand for the next.
        manager->showProperity = false;
    }
    EXPECT_TRUE(log.contains("========== Android OS 12 Detected ============="));
    EXPECT_TRUE(log.contains("========== Any Has low Ram than threshold ============="));
    EXPECT_TRUE(log.containsSubstring("unknown Android version 'Android_13'"));
    EXPECT_TRUE(log.containsSubstring("the device settings hold no record"));
}

TEST_F(DeviceAdSettings, WithoutAFetchedValueTheTemplatesOwnSettingsApply) {
    AndroidDevice twelve;
    twelve.os = AndroidOS::Android_12;
    twelve.deviceHardware.threshold_SystemMemory = 99999;
    twelve.deviceHardware.onLowMemorySettings.lowEndDevice = true;
    // No JSON is set on the manager in this test, so the rule can come only from the template:
    // 4096 MB is within 99999 and raises the low-end flag.
    tmpl->deviceSettings.androidSettings = {twelve};
    tmpl->deviceSettings.lowEndDeviceSettings.AdDelay = 45;
    device("Android OS 12", 4096, 0.8f);
    manager->ApplyDeviceSettings();
    EXPECT_TRUE(AdConstants::isLowEndDevice());
    EXPECT_EQ(AdConstants::adDelay(), 45);
    // Written with the enumerations as numbers, as the template's JSON is.
    EXPECT_NE(manager->deviceSettingsJson.find("\"os\":11"), std::string::npos);
    // Asserted first because a null pointer would also differ from the template and let the next
    // check pass for nothing.
    ASSERT_NE(manager->_adsSettings.get(), nullptr);
    // The manager works on an instance of its own, not on the template itself.
    EXPECT_NE(manager->_adsSettings.get(), tmpl);
}

TEST_F(DeviceAdSettings, ALowEndModelListMatchesPartOfTheModelInAnyCase) {
    manager->ApplyDeviceSettings();
    auto& d = static_cast<platform::SimulatedDeviceInfo&>(platform::DeviceInfo::current()).device();
    d.model = "vivo 2007 Pro";
    // The list entry is looked for inside the device's model, not the other way round: "Vivo 2007"
    // is found in "vivo 2007 Pro" once case is ignored.
    manager->ApplyDeviceModelSettings(R"({"Devices":["OPPO CPH1853","Vivo 2007"]})");
    EXPECT_TRUE(AdConstants::isLowEndDevice());
    EXPECT_TRUE(log.contains("========== vivo 2007 Pro Falls in low End Devices ============="));
    // Any stands for no single version, so it has no system name. For the others the underscore
    // between digits becomes a point, as in 9.0.
    EXPECT_EQ(DeviceSettingsManager::GetAndroidOSName(AndroidOS::Any), "");
    EXPECT_EQ(DeviceSettingsManager::GetAndroidOSName(AndroidOS::Android_9_0), "Android OS 9.0");
}
