#include "platform/prefs.h"

namespace platform {

PrefsStore::PrefsStore() = default;
PrefsStore::~PrefsStore() {
    if (persistence_) save();
}

const PrefValue* PrefsStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PrefsStore::getInt(std::string_view key, int def) const {
    const PrefValue* v = find(key);
    if (v && std::holds_alternative<int>(*v)) return std::get<int>(*v);
    return def;
}

float PrefsStore::getFloat(std::string_view key, float def) const {
    const PrefValue* v = find(key);
    if (v && std::holds_alternative<float>(*v)) return std::get<float>(*v);
    return def;
}

std::string PrefsStore::getString(std::string_view key, std::string_view def) const {
    const PrefValue* v = find(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return std::string(def);
}

std::optional<std::string> PrefsStore::findString(std::string_view key) const {
    const PrefValue* v = find(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return std::nullopt;
}

PrefType PrefsStore::typeOf(std::string_view key) const {
    const PrefValue* v = find(key);
    if (!v) return PrefType::None;
    if (std::holds_alternative<int>(*v)) return PrefType::Int;
    if (std::holds_alternative<float>(*v)) return PrefType::Float;
    if (std::holds_alternative<std::string>(*v)) return PrefType::String;
    return PrefType::None;
}

bool PrefsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

template <class T>
void PrefsStore::put(std::string_view key, T&& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), PrefValue{}).first;
    }
    it->second = std::forward<T>(value);
    if (persistence_ && !dirtyKeys_.contains(key)) dirtyKeys_.emplace(key);
}

void PrefsStore::setInt(std::string_view key, int value) { put(key, value); }
void PrefsStore::setFloat(std::string_view key, float value) { put(key, value); }
void PrefsStore::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }

void PrefsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (persistence_ && !dirtyKeys_.contains(key)) dirtyKeys_.emplace(key);
}

void PrefsStore::deleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    if (persistence_) allCleared_ = true;
}

void PrefsStore::save() {
    if (!persistence_ || !dirty()) return;
    if (persistence_->commit(values_, dirtyKeys_, allCleared_)) {
        dirtyKeys_.clear();
        allCleared_ = false;
    }
}

void PrefsStore::autosave(double realSeconds) {
    if (!persistence_ || !dirty()) return;
    if (lastSave_ < 0.0) lastSave_ = realSeconds;
    if (realSeconds - lastSave_ >= 1.0) {
        save();
        lastSave_ = realSeconds;
    }
}

void PrefsStore::attach(std::unique_ptr<PrefsPersistence> persistence) {
    persistence_ = std::move(persistence);
    dirtyKeys_.clear();
    allCleared_ = false;
}

namespace {
PrefsStore*& currentStore() {
    static PrefsStore* current = nullptr;
    return current;
}
}  // namespace

PrefsStore& Prefs::store() {
    if (PrefsStore* s = currentStore()) return *s;
    static PrefsStore fallback;
    return fallback;
}

void Prefs::use(PrefsStore* store) { currentStore() = store; }

}  // namespace platform
