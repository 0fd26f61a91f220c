#pragma once
// The outside services' settings, read from one JSON file: advert keys and unit identifiers, the
// testing companion's package name, the simulated device, the store's products, prices and account file,
// the subscription period, web addresses and the game-analytics switches. None of these is compiled in:
// without a file every identifier is empty.
//
// {
//   "mediation": {"key": K, "interstitial": U, "banner": U, "rewarded": U, "mrec": U},
//   "second": {"interstitial": U, "mrec": U, "appOpen": [U, U, U], "tierInterstitial": [U, U, U],
//              "tierMrec": U, "shouldAdDelay": true, "shouldCallStaticOnFail": false,
//              "appOpenType": "Off", "appOpenCallStyle": "AppState"},
//   "testingCompanion": PACKAGE,
//   "device": {"systemMemoryMB": 4096, "graphicsMemoryMB": 2048, "battery": 1.0, "model": M, "os": OS,
//              "network": "wifi" | "carrier" | "none", "installedPackages": [PACKAGE, ...]},
//   "store": {"accountFile": PATH, "subscriptionDays": 30,
//             "products": [{"id": ID, "type": "consumable" | "nonconsumable" | "subscription",
//                           "price": "0.99", "priceText": "$0.99", "currency": "USD"}, ...]},
//   "urls": {NAME: URL, ...},
//   "gameAnalytics": {"shouldDoInitilization": true, "shouldUpdateTimeDelay": false, "timeDelayKey": "",
//                     "appId": ""}
// }
//
// Reading never throws. A file that is absent or not JSON gives empty settings and one warning; a field
// that is missing keeps its default; a field of the wrong kind keeps its default with a warning naming it.
// Sections this loader does not know stay readable in `document` for their owners.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/json.h"
#include "platform/services/purchases.h"

namespace platform {

struct ServiceSettings {
    struct Mediation {
        std::string key;  // a secret of the build: never logged
        std::string interstitial, banner, rewarded, mrec;
    } mediation;

    struct Second {
        std::string interstitial, mrec;
        std::array<std::string, 3> appOpen;  // tried in this order
        std::array<std::string, 3> tierInterstitial;
        std::string tierMrec;
        bool shouldAdDelay = true;
        bool shouldCallStaticOnFail = false;
        std::string appOpenType = "Off";
        std::string appOpenCallStyle = "AppState";
    } second;

    std::string testingCompanion;

    struct Device {
        int systemMemoryMB = 4096;
        int graphicsMemoryMB = 2048;
        float battery = 1.0f;  // 0 to 1
        std::string model = "Simulated Device";
        std::string os = "Simulated OS";
        std::string network = "wifi";
        std::vector<std::string> installedPackages;
    } device;

    struct Product {
        std::string id;
        ProductType type = ProductType::Consumable;
        std::string price;  // invariant decimal text
        std::string priceText;
        std::string currency;
    };
    struct Store {
        std::vector<Product> products;  // in list order per type
        int subscriptionDays = 30;
        std::string accountFile;  // empty: the account lives in memory only
    } store;

    std::map<std::string, std::string, std::less<>> urls;

    struct GameAnalytics {
        bool shouldDoInitilization = true;
        bool shouldUpdateTimeDelay = false;
        std::string timeDelayKey;
        std::string appId;
    } gameAnalytics;

    json::Json document = json::Json::object();

    // The identifiers of one type, in the file's order.
    std::vector<std::string> productIds(ProductType type) const;
    const Product* findProduct(std::string_view id) const;
    // Empty when not set.
    std::string url(std::string_view name) const;
};

// origin names the text in warnings (a path).
ServiceSettings parseServiceSettings(std::string_view text, std::string_view origin);
ServiceSettings loadServiceSettings(const std::filesystem::path& path);

// The engine's settings, read by the simulated providers when they are made: install them first.
const ServiceSettings& serviceSettings(Engine& engine = Engine::current());
void useServiceSettings(ServiceSettings settings, Engine& engine = Engine::current());

}  // namespace platform
