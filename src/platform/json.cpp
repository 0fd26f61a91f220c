/*
 * Wraps nlohmann's parsing, dumping and typed access so that bad data comes back as an empty
 * optional or a fallback instead of an exception. The field readers share one path: the key is
 * looked up, the value is checked against the asked type, and a value that is present but does not
 * fit raises the caller's flag. A missing key leaves the flag alone, so a caller can tell missing
 * from malformed.
 */
#include "platform/json.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace platform::json {

std::optional<Json> parse(std::string_view text) {
    // With exceptions turned off by the last argument, a syntax error yields a discarded value,
    // which has to be tested before use.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

std::string dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<int> asInt(const Json& value) {
    // Unsigned goes first because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as signed would become -1 and pass the range check. A number
    // written 2.0 is stored as floating point, so it gives nullopt.
    if (value.is_number_unsigned()) {
        const auto v = value.get<Json::number_unsigned_t>();
        if (v <= static_cast<Json::number_unsigned_t>(INT_MAX)) return static_cast<int>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.get<Json::number_integer_t>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<float> asFloat(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    // Read as double so that 1e39 is still seen to be out of range; the negated comparison below
    // also turns NaN away.
    const auto v = value.get<double>();
    // Beyond float range the conversion is undefined.
    if (!(std::fabs(v) <= FLT_MAX)) return std::nullopt;
    return static_cast<float>(v);
}

namespace {
// Null when absent, also when `object` is not an object.
const Json* field(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The pointer leads into `object`, so it must not outlive or survive changes to it.
    return it == object.end() ? nullptr : &*it;
}

template <class T>
T flagged(bool* wrongType, T fallback) {
    if (wrongType) *wrongType = true;
    return fallback;
}
}  // namespace

int getInt(const Json& object, std::string_view key, int fallback, bool* wrongType) {
    const Json* f = field(object, key);
    if (!f) return fallback;
    if (auto v = asInt(*f)) return *v;
    return flagged(wrongType, fallback);
}

float getFloat(const Json& object, std::string_view key, float fallback, bool* wrongType) {
    const Json* f = field(object, key);
    if (!f) return fallback;
    if (auto v = asFloat(*f)) return *v;
    return flagged(wrongType, fallback);
}

bool getBool(const Json& object, std::string_view key, bool fallback, bool* wrongType) {
    const Json* f = field(object, key);
    if (!f) return fallback;
    if (f->is_boolean()) return f->get<bool>();
    return flagged(wrongType, fallback);
}

std::string getString(const Json& object, std::string_view key, std::string_view fallback, bool* wrongType) {
    const Json* f = field(object, key);
    if (!f) return std::string(fallback);
    if (f->is_string()) return f->get<std::string>();
    return flagged(wrongType, std::string(fallback));
}

std::vector<int> getIntArray(const Json& object, std::string_view key, std::vector<int> fallback,
                             bool* wrongType) {
    const Json* f = field(object, key);
    if (!f) return fallback;
    if (!f->is_array()) return flagged(wrongType, std::move(fallback));
    std::vector<int> out;
    out.reserve(f->size());
    for (const Json& element : *f) {
        auto v = asInt(element);
        // One bad element rejects the whole array: [1, 2.5, 3] gives the fallback, not [1, 3].
        if (!v) return flagged(wrongType, std::move(fallback));
        out.push_back(*v);
    }
    return out;
}

}  // namespace platform::json
