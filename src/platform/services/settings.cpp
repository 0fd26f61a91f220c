/*
 * Turns a JSON text into ServiceSettings and keeps one current copy per engine. Loading reads the
 * file and passes its text to parseServiceSettings, which starts from the defaults and lets a
 * group of reader functions overlay the fields they know. Problems become log warnings instead of
 * errors, so the caller gets usable settings from any input. Loading does not make the result
 * current: useServiceSettings must be called for serviceSettings to return it.
 */
#include "platform/services/settings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/engine_service.h"
#include "platform/log.h"

namespace platform {

using json::Json;

namespace {

// Reads fields into values that already hold their defaults; a field of the wrong kind is named in one
// warning and leaves its default.
class Reader {
  public:
    explicit Reader(std::string_view origin) : origin_(origin) {}

    // Returns a reference into parent, which must stay alive and unmoved while the section is
    // read. A missing section gives the empty object silently, a wrong one after a single warning;
    // either way the field lookups that follow find nothing and the defaults remain.
    const Json& section(const Json& parent, std::string_view name) {
        // Static because it is returned by reference; a local object would be gone by the time the
        // caller reads it.
        static const Json empty = Json::object();
        auto it = parent.find(name);
        if (it == parent.end()) return empty;
        if (!it->is_object()) {
            wrong(name, "an object");
            return empty;
        }
        return *it;
    }
    // The current value of out doubles as the fallback, so defaults are stated only in
    // ServiceSettings. The path is used for the warning and the key for the lookup, so both must
    // be kept in step when a field is renamed.
    void text(const Json& object, std::string_view path, std::string_view key, std::string& out) {
        bool bad = false;
        out = json::getString(object, key, out, &bad);
        if (bad) wrong(path, "text");
    }
    void flag(const Json& object, std::string_view path, std::string_view key, bool& out) {
        bool bad = false;
        out = json::getBool(object, key, out, &bad);
        if (bad) wrong(path, "true or false");
    }
    void whole(const Json& object, std::string_view path, std::string_view key, int& out) {
        bool bad = false;
        out = json::getInt(object, key, out, &bad);
        if (bad) wrong(path, "a whole number");
    }
    void number(const Json& object, std::string_view path, std::string_view key, float& out) {
        bool bad = false;
        out = json::getFloat(object, key, out, &bad);
        if (bad) wrong(path, "a number");
    }
    // Every element must be text, else the whole list keeps its default.
    template <class Out>
    void texts(const Json& object, std::string_view path, std::string_view key, Out& out) {
        auto it = object.find(key);
        // An absent list is normal and leaves out as it was, without a warning.
        if (it == object.end()) return;
        bool ok = it->is_array();
        // Decided at compile time by the container: one with resize takes a list of any length,
        // while a fixed-size one takes the other branch.
        if constexpr (requires { out.resize(0); }) {
            if (ok) out.clear();
        } else {
            // A fixed-size container has to be filled exactly: two texts for three slots are
            // refused as a whole, so no mixture of read and default entries arises.
            ok = ok && it->size() == out.size();
        }
        if (ok)
            for (const Json& element : *it)
                ok = ok && element.is_string();
        if (!ok) {
            wrong(path, "a list of texts");
            return;
        }
        std::size_t i = 0;
        // Runs only after every element was found to be text, so get<std::string> cannot meet
        // another kind.
        for (const Json& element : *it) {
            if constexpr (requires { out.push_back(std::string()); })
                out.push_back(element.get<std::string>());
            else
                out[i++] = element.get<std::string>();
        }
    }
    void warn(std::string_view what) {
        Log::warning("Service settings " + origin_ + ": " + std::string(what));
    }

  private:
    void wrong(std::string_view path, std::string_view kind) {
        warn(std::string(path) + " is not " + std::string(kind) + "; its default is kept");
    }
    std::string origin_;
};

// The advert identifiers are copied as they are; whether an identifier is empty or usable is not
// judged here.
void readAdverts(Reader& r, const Json& doc, ServiceSettings& s) {
    const Json& m = r.section(doc, "mediation");
    r.text(m, "mediation.key", "key", s.mediation.key);
    r.text(m, "mediation.interstitial", "interstitial", s.mediation.interstitial);
    r.text(m, "mediation.banner", "banner", s.mediation.banner);
    r.text(m, "mediation.rewarded", "rewarded", s.mediation.rewarded);
    r.text(m, "mediation.mrec", "mrec", s.mediation.mrec);

    const Json& d = r.section(doc, "second");
    r.text(d, "second.interstitial", "interstitial", s.second.interstitial);
    r.text(d, "second.mrec", "mrec", s.second.mrec);
    r.texts(d, "second.appOpen", "appOpen", s.second.appOpen);
    r.texts(d, "second.tierInterstitial", "tierInterstitial", s.second.tierInterstitial);
    r.text(d, "second.tierMrec", "tierMrec", s.second.tierMrec);
    r.flag(d, "second.shouldAdDelay", "shouldAdDelay", s.second.shouldAdDelay);
    r.flag(d, "second.shouldCallStaticOnFail", "shouldCallStaticOnFail", s.second.shouldCallStaticOnFail);
    r.text(d, "second.appOpenType", "appOpenType", s.second.appOpenType);
    r.text(d, "second.appOpenCallStyle", "appOpenCallStyle", s.second.appOpenCallStyle);

    // Read from the top level of the document, not from either advert section.
    r.text(doc, "testingCompanion", "testingCompanion", s.testingCompanion);
}

void readDevice(Reader& r, const Json& doc, ServiceSettings& s) {
    const Json& d = r.section(doc, "device");
    // No range is checked for the device values: a negative memory size or a battery above 1
    // passes through as written.
    r.whole(d, "device.systemMemoryMB", "systemMemoryMB", s.device.systemMemoryMB);
    r.whole(d, "device.graphicsMemoryMB", "graphicsMemoryMB", s.device.graphicsMemoryMB);
    r.number(d, "device.battery", "battery", s.device.battery);
    r.text(d, "device.model", "model", s.device.model);
    r.text(d, "device.os", "os", s.device.os);
    r.text(d, "device.network", "network", s.device.network);
    r.texts(d, "device.installedPackages", "installedPackages", s.device.installedPackages);
}

void readStore(Reader& r, const Json& doc, ServiceSettings& s) {
    const Json& st = r.section(doc, "store");
    r.text(st, "store.accountFile", "accountFile", s.store.accountFile);
    // Read into a local first, so that a number below 1 never reaches the settings: 0 or -5 warns
    // and leaves the member alone. A value of the wrong kind leaves days at the default and is
    // reported by whole() alone.
    int days = s.store.subscriptionDays;
    r.whole(st, "store.subscriptionDays", "subscriptionDays", days);
    if (days >= 1)
        s.store.subscriptionDays = days;
    else
        r.warn("store.subscriptionDays must be 1 or more; 30 is kept");

    auto list = st.find("products");
    // Ends the whole function, so a new store field has to be read above this point.
    if (list == st.end()) return;
    if (!list->is_array()) {
        r.warn("store.products is not a list; no product is sold");
        return;
    }
    for (const Json& entry : *list) {
        ServiceSettings::Product p;
        bool bad = !entry.is_object();
        p.id = json::getString(entry, "id", "", &bad);
        const std::string type = json::getString(entry, "type", "", &bad);
        p.price = json::getString(entry, "price", "", &bad);
        p.priceText = json::getString(entry, "priceText", "", &bad);
        p.currency = json::getString(entry, "currency", "", &bad);
        // Empty for any name parseProductType does not know, which drops the entry below instead
        // of selling it under a guessed type.
        const auto parsed = parseProductType(type);
        if (bad || p.id.empty() || !parsed) {
            // Prints the whole entry because it may have no usable id to name it by.
            r.warn("a store product without a text id and a known type is left out: " + json::dump(entry));
            continue;
        }
        // Searches the products accepted so far, so order decides: with two entries for one id,
        // the later price and type are ignored. A rejected entry does not reserve its id.
        if (s.findProduct(p.id)) {
            r.warn("store product " + p.id + " is listed twice; the first is kept");
            continue;
        }
        p.type = *parsed;
        s.store.products.push_back(std::move(p));
    }
}

void readRest(Reader& r, const Json& doc, ServiceSettings& s) {
    const Json& u = r.section(doc, "urls");
    // The names are free, so the section is walked instead of being asked for known keys. One bad
    // entry costs only itself, and the remaining URLs are still taken.
    for (auto it = u.begin(); it != u.end(); ++it) {
        if (it->is_string())
            s.urls[it.key()] = it->get<std::string>();
        else
            r.warn("urls." + it.key() + " is not text; left out");
    }
    const Json& g = r.section(doc, "gameAnalytics");
    r.flag(g, "gameAnalytics.shouldDoInitilization", "shouldDoInitilization",
           s.gameAnalytics.shouldDoInitilization);
    r.flag(g, "gameAnalytics.shouldUpdateTimeDelay", "shouldUpdateTimeDelay",
           s.gameAnalytics.shouldUpdateTimeDelay);
    r.text(g, "gameAnalytics.timeDelayKey", "timeDelayKey", s.gameAnalytics.timeDelayKey);
    r.text(g, "gameAnalytics.appId", "appId", s.gameAnalytics.appId);
}

// Gives the engine's service lookup a type of its own, so ServiceSettings stays a plain value that
// can be copied and returned.
struct CurrentSettings {
    ServiceSettings value;
};

}  // namespace

// Keeps the order of the settings file; empty when no product has the type.
std::vector<std::string> ServiceSettings::productIds(ProductType type) const {
    std::vector<std::string> ids;
    for (const auto& p : store.products)
        if (p.type == type) ids.push_back(p.id);
    return ids;
}

// The pointer leads into store.products and holds only while that list is neither changed nor
// replaced. readStore relies on null meaning that the id is still free.
const ServiceSettings::Product* ServiceSettings::findProduct(std::string_view id) const {
    for (const auto& p : store.products)
        if (p.id == id) return &p;
    return nullptr;
}

// An unknown name and one configured as empty text both give empty text, so callers cannot tell
// them apart.
std::string ServiceSettings::url(std::string_view name) const {
    auto it = urls.find(name);
    return it == urls.end() ? std::string() : it->second;
}

// The origin is used only in warnings, to say where the text came from.
ServiceSettings parseServiceSettings(std::string_view text, std::string_view origin) {
    ServiceSettings s;
    Reader r(origin);
    auto doc = json::parse(text);
    if (!doc || !doc->is_object()) {
        // The defaults are returned untouched, and s.document is left as constructed.
        r.warn("is not a JSON object; outside services start unconfigured");
        return s;
    }
    readAdverts(r, *doc, s);
    readDevice(r, *doc, s);
    readStore(r, *doc, s);
    readRest(r, *doc, s);
    // Must stay after the readers: they hold references into the document, and moving it away
    // earlier would leave them nothing to read. Keeping the whole document makes fields that no
    // reader handles available later.
    s.document = std::move(*doc);
    return s;
}

ServiceSettings loadServiceSettings(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // On some platforms a directory opens as a stream without an error, so the file kind is
    // checked too. Passing ec makes a failed check return false instead of throwing.
    if (!in || !std::filesystem::is_regular_file(path, ec)) {
        Log::warning("Service settings " + path.string() +
                     ": cannot be read; outside services start unconfigured");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseServiceSettings(text.str(), path.string());
}

// A reference to the engine's stored value, not a snapshot: copy what has to survive a later
// useServiceSettings.
const ServiceSettings& serviceSettings(Engine& engine) {
    return engineService<CurrentSettings>(engine).value;
}

void useServiceSettings(ServiceSettings settings, Engine& engine) {
    // Assigns over the stored value, so pointers from an earlier findProduct on it must not be
    // used after this call.
    engineService<CurrentSettings>(engine).value = std::move(settings);
}

}  // namespace platform
