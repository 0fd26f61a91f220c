/*
 * Feeds good, partial and broken settings to the loader and checks the values, the defaults and
 * the number of warnings. Test files go into a temporary directory that SetUp makes and TearDown
 * removes, while other tests parse a string directly. Loading returns a ServiceSettings even for
 * input it cannot use, so the warnings counted in logs are what tells a bad file from a good one.
 * The last test applies settings to an engine and reads them back through the device services.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/services/settings.h"
#include "platform/services/simulated_device.h"
#include "service_fixture.h"

using namespace platform;

namespace {

class ServiceSettingsTest : public ServiceTest {
  protected:
    // The process id keeps test runs that overlap in time out of each other's files. TearDown
    // deletes the directory with everything in it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("topbin-settings-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the path is returned. Calls share one file name, so load the settings before writing the
    // next text.
    std::filesystem::path write(const std::string& text) {
        auto path = dir / "services.json";
        std::ofstream(path) << text;
        return path;
    }
    // Adds each comparison as 0 or 1. The count covers what logs has gathered since it was last
    // cleared, which is why the loop below clears it in each round.
    int warnings() const {
        int n = 0;
        for (const auto& line : logs.lines())
            n += line.level == LogLevel::Warning;
        return n;
    }
};

TEST_F(ServiceSettingsTest, AFileThatCannotBeUsedGivesEmptySettingsAndOneWarning) {
    // The texts are an empty file, malformed JSON, and two well-formed documents whose top level
    // is an array or a string instead of an object. The four must end the same way.
    for (const char* text : {"", "{not json", "[1, 2]", "\"text\""}) {
        logs.clear();
        ServiceSettings s = loadServiceSettings(write(text));
        EXPECT_TRUE(s.mediation.key.empty()) << text;
        EXPECT_TRUE(s.store.products.empty()) << text;
        EXPECT_EQ(warnings(), 1) << text;
    }
    logs.clear();
    ServiceSettings absent = loadServiceSettings(dir / "missing.json");
    EXPECT_TRUE(absent.mediation.rewarded.empty());
    // Empty settings are not blank throughout: fields with a default, such as this one, still
    // carry it.
    EXPECT_EQ(absent.second.appOpenType, "Off");
    EXPECT_EQ(warnings(), 1);
}

TEST_F(ServiceSettingsTest, APartialFileKeepsTheDefaultsOfWhatItLeavesOut) {
    ServiceSettings s = loadServiceSettings(write(R"({
        "mediation": {"key": "secret-key", "rewarded": "r1"},
        "second": {"appOpen": ["a1", "a2", "a3"], "shouldAdDelay": false},
        "device": {"systemMemoryMB": 2048, "battery": 0.15, "network": "none"},
        "store": {"subscriptionDays": 7, "products": [
            {"id": "coins.250", "type": "consumable", "price": "0.99", "priceText": "$0.99", "currency": "USD"},
            {"id": "noads", "type": "nonconsumable"},
            {"id": "vip", "type": "subscription", "price": "4.99"}]},
        "urls": {"privacy": "https://example.org/privacy"},
        "devMenu": {"zones": 6}
    })"));
    // Leaving a field out is not a fault, so a partial file must stay silent.
    EXPECT_EQ(warnings(), 0);
    EXPECT_EQ(s.mediation.key, "secret-key");
    EXPECT_EQ(s.mediation.rewarded, "r1");
    EXPECT_EQ(s.mediation.interstitial, "");
    EXPECT_EQ(s.second.appOpen[2], "a3");
    EXPECT_FALSE(s.second.shouldAdDelay);
    EXPECT_FALSE(s.second.shouldCallStaticOnFail);
    EXPECT_EQ(s.second.appOpenCallStyle, "AppState");
    EXPECT_EQ(s.device.systemMemoryMB, 2048);
    // The text gives no graphics memory, so this number is filled in by the settings and is not
    // read from the file.
    EXPECT_EQ(s.device.graphicsMemoryMB, 2048);
    EXPECT_FLOAT_EQ(s.device.battery, 0.15f);
    EXPECT_EQ(s.store.subscriptionDays, 7);
    // The text lists one product of each type, so each call must pick out its own id and skip the
    // other two.
    EXPECT_EQ(s.productIds(ProductType::Consumable), (std::vector<std::string>{"coins.250"}));
    EXPECT_EQ(s.productIds(ProductType::Subscription), (std::vector<std::string>{"vip"}));
    EXPECT_EQ(s.findProduct("coins.250")->priceText, "$0.99");
    EXPECT_EQ(s.url("privacy"), "https://example.org/privacy");
    // An address that is not configured reads as an empty string, so callers have to check for
    // that before opening it.
    EXPECT_EQ(s.url("terms"), "");
    EXPECT_TRUE(s.gameAnalytics.shouldDoInitilization);
    EXPECT_EQ(s.document["devMenu"]["zones"], 6);  // other owners' sections stay readable
    // The key is a secret: it never reaches the log.
    EXPECT_FALSE(logs.containsSubstring("secret-key"));
}

TEST_F(ServiceSettingsTest, AFieldOfTheWrongKindKeepsItsDefaultAndIsNamed) {
    ServiceSettings s = parseServiceSettings(R"({
        "mediation": {"banner": 12, "rewarded": "r1"},
        "second": {"appOpen": ["only one"]},
        "device": "phone",
        "store": {"subscriptionDays": 0, "products": [
            {"id": "ok", "type": "consumable"}, {"id": "ok", "type": "consumable"},
            {"id": "x", "type": "gift"}, {"type": "consumable"}, 5]},
        "gameAnalytics": {"shouldUpdateTimeDelay": "yes"}
    })",
                                             "test");
    EXPECT_EQ(s.mediation.banner, "");
    EXPECT_EQ(s.mediation.rewarded, "r1");
    // The list is refused as a whole when it has one entry instead of three; the entry it does
    // have must not end up in the first place.
    EXPECT_EQ(s.second.appOpen[0], "");
    // Here the whole section is a string instead of an object, so its fields keep their defaults.
    EXPECT_EQ(s.device.systemMemoryMB, 4096);
    // Zero is a number but not an accepted length, so it is treated like a wrong kind and the
    // default of 30 stays.
    EXPECT_EQ(s.store.subscriptionDays, 30);
    // Of the five entries one with the id "ok" remains; its duplicate, the unknown type, the entry
    // without an id and the bare number are dropped.
    EXPECT_EQ(s.store.products.size(), 1u);
    EXPECT_FALSE(s.gameAnalytics.shouldUpdateTimeDelay);
    for (const char* named : {"mediation.banner", "second.appOpen", "device", "store.subscriptionDays",
                              "listed twice", "gameAnalytics.shouldUpdateTimeDelay"})
        EXPECT_TRUE(logs.containsSubstring(named)) << named;
    // Six warnings match the names checked above. The type "gift", the missing id and the number 5
    // add three more, which makes nine.
    EXPECT_EQ(warnings(), 9);  // also the three products left out
}

TEST_F(ServiceSettingsTest, TheSampleFileForTheSimulatedServicesReadsCleanly) {
    // The path starts from this source file's own location, so moving either file breaks the test.
    const auto sample = std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json";
    ServiceSettings s = loadServiceSettings(sample);
    EXPECT_EQ(warnings(), 0);
    // Comparing the length means that a failed check prints two numbers and not the key.
    EXPECT_EQ(s.mediation.key.size(), 86u);
    for (const auto* unit : {&s.mediation.interstitial, &s.mediation.banner, &s.mediation.rewarded,
                             &s.second.interstitial, &s.second.mrec, &s.second.appOpen[2]})
        EXPECT_FALSE(unit->empty());
    EXPECT_TRUE(s.mediation.mrec.empty());  // the mediation service's medium rectangle is left out
    EXPECT_EQ(s.productIds(ProductType::Consumable).size(), 14u);
    EXPECT_EQ(s.productIds(ProductType::NonConsumable).size(), 3u);
    EXPECT_EQ(s.productIds(ProductType::Subscription).size(), 1u);
}

TEST_F(ServiceSettingsTest, TheSimulatedDeviceIsTheOneTheSettingsDescribe) {
    ServiceSettings s = parseServiceSettings(R"({"device": {"systemMemoryMB": 1024, "graphicsMemoryMB": 256,
        "battery": 0.5, "model": "Simulated Phone 2", "os": "Simulated OS 12", "network": "carrier",
        "installedPackages": ["org.example.companion"]}})",
                                             "test");
    // The checks below ask the engine's services and not s, so the settings have to be applied
    // first.
    useServiceSettings(s, engine);
    EXPECT_EQ(DeviceInfo::current().systemMemoryMB(), 1024);
    EXPECT_EQ(DeviceInfo::current().graphicsMemoryMB(), 256);
    EXPECT_FLOAT_EQ(DeviceInfo::current().batteryLevel(), 0.5f);
    EXPECT_EQ(DeviceInfo::current().model(), "Simulated Phone 2");
    EXPECT_EQ(DeviceInfo::current().operatingSystem(), "Simulated OS 12");
    EXPECT_EQ(InstalledPackages::current().packages(), (std::vector<std::string>{"org.example.companion"}));
    EXPECT_EQ(Reachability::current().reach(), NetworkReach::ViaCarrierData);
    // The cast to a reference throws if another implementation is installed, which fails the test.
    // Setting the state here shows that the network can change after the settings were applied.
    dynamic_cast<SimulatedReachability&>(Reachability::current()).set(NetworkReach::NotReachable);
    EXPECT_EQ(Reachability::current().reach(), NetworkReach::NotReachable);
    DeviceInfo::current().setNeverSleep(true);
    EXPECT_TRUE(DeviceInfo::current().neverSleep());

    // Each engine has its own device.
    Engine other;
    // Passing other explicitly keeps the answer independent of which engine is current. It
    // received no settings, so it shows the defaults: 4096 MB and a local network.
    EXPECT_EQ(DeviceInfo::current(other).systemMemoryMB(), 4096);
    EXPECT_EQ(Reachability::current(other).reach(), NetworkReach::ViaLocalArea);
}

}  // namespace
