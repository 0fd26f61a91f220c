#pragma once
// JSON records read and written without exceptions. A text that does not parse is "no record"; a field that
// is missing or of the wrong type gives the reader's fallback, and wrong types raise the caller's flag so a
// record can be rejected as a whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::json {

using Json = nlohmann::json;

// nullopt when the text is not one complete JSON document.
std::optional<Json> parse(std::string_view text);
// Compact text; bytes that are not UTF-8 in strings are replaced rather than thrown on.
std::string dump(const Json& value);

// Field readers: `object` need not be an object (then every field is missing). A field that is present but
// not of the asked type sets *wrongType to true (it is never reset, so one flag can collect a whole record).
// Ints must be whole numbers within int range; floats take any number within float range; an int array must
// hold only such ints.
int getInt(const Json& object, std::string_view key, int fallback, bool* wrongType = nullptr);
float getFloat(const Json& object, std::string_view key, float fallback, bool* wrongType = nullptr);
bool getBool(const Json& object, std::string_view key, bool fallback, bool* wrongType = nullptr);
std::string getString(const Json& object, std::string_view key, std::string_view fallback,
                      bool* wrongType = nullptr);
std::vector<int> getIntArray(const Json& object, std::string_view key, std::vector<int> fallback = {},
                             bool* wrongType = nullptr);

// The same conversions for a value already in hand (an array element); nullopt when of another type.
std::optional<int> asInt(const Json& value);
std::optional<float> asFloat(const Json& value);

}  // namespace platform::json
