#pragma once
// Reading plain records from remote JSON: a field that is absent keeps the record's initial value, a field
// of the wrong type makes the whole text unreadable (the reader returns false).
#include <limits>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace JsonRecord {

inline bool toInt(const nlohmann::json& v, int& out) {
    if (v.is_number_unsigned()) {
        auto u = v.get<nlohmann::json::number_unsigned_t>();
        if (u > static_cast<nlohmann::json::number_unsigned_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        auto i = v.get<nlohmann::json::number_integer_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    return false;
}

inline bool readInt(const nlohmann::json& obj, std::string_view key, int& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    return toInt(*it, field);
}

inline bool readBool(const nlohmann::json& obj, std::string_view key, bool& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_boolean()) return false;
    field = it->get<bool>();
    return true;
}

inline bool readIntArray(const nlohmann::json& obj, std::string_view key, std::vector<int>& field) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_array()) return false;
    std::vector<int> values;
    values.reserve(it->size());
    for (const auto& v : *it) {
        int n = 0;
        if (!toInt(v, n)) return false;
        values.push_back(n);
    }
    field = std::move(values);
    return true;
}

}  // namespace JsonRecord
