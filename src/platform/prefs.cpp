/*
 * Keeps settings as typed values in memory and tracks which of them differ from the file. Setters
 * and deletes change the map at once and mark the key; commit() hands the map, the marked keys and
 * the delete-all flag to the attached back-end, and drops the marks only when it reports success.
 * Without a back-end nothing is marked, so such a store is never dirty. Prefs sends its static
 * calls to the store last made current.
 */
#include "platform/prefs.h"

#include <string>

#include "platform/log.h"

namespace platform {

namespace {
// Returns the pointer by reference so that callers can assign it; being local to the function, it
// is ready even for calls made during static initialisation.
PrefsStore*& currentStore() {
    static PrefsStore* current = nullptr;
    return current;
}
}  // namespace

PrefsStore::PrefsStore() = default;
PrefsStore::~PrefsStore() {
    if (persistence_) close();
    // A store that goes away while current must not leave the facade pointing at it.
    if (currentStore() == this) currentStore() = nullptr;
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

bool PrefsStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

template <class T>
void PrefsStore::put(std::string_view key, T&& value) {
    // Looking up by view first means a key string is built only when the key is new.
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), PrefValue{}).first;
    }
    it->second = std::forward<T>(value);
    markDirty(key);
}

void PrefsStore::markDirty(std::string_view key) {
    // After a delete-all every value is written anyway.
    if (!persistence_ || allCleared_) return;
    if (!dirtyKeys_.contains(key)) dirtyKeys_.emplace(key);
}

void PrefsStore::setInt(std::string_view key, int value) {
    put(key, value);
}
void PrefsStore::setFloat(std::string_view key, float value) {
    put(key, value);
}
void PrefsStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

void PrefsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Removing an absent key changes nothing, so it must not make the store dirty.
    if (it == values_.end()) return;
    values_.erase(it);
    markDirty(key);
}

void PrefsStore::deleteAll() {
    values_.clear();
    // The back-end rewrites everything after a delete-all, so single marks are no longer needed:
    // deleteAll() followed by setInt("a", 1) leaves just "a" in the file.
    dirtyKeys_.clear();
    if (persistence_) allCleared_ = true;
}

bool PrefsStore::save() {
    return commit(false);
}

bool PrefsStore::saveDurably() {
    return commit(true);
}

bool PrefsStore::commit(bool durable) {
    if (!persistence_ || holds_ > 0) return false;
    // The hold is tested first, so a held store answers false even with nothing pending.
    if (!dirty()) return true;
    // Counts as a save for the autosave pace even when it fails, so a broken disk is retried once a second.
    if (lastTick_ >= 0.0) lastSave_ = lastTick_;
    const bool ok = durable ? persistence_->commitDurably(values_, dirtyKeys_, allCleared_)
                            : persistence_->commit(values_, dirtyKeys_, allCleared_);
    if (ok) {
        dirtyKeys_.clear();
        allCleared_ = false;
    }
    return ok;
}

void PrefsStore::autosave(double realSeconds) {
    lastTick_ = realSeconds;
    // The pace counts from the first tick, so a write soon after start waits out the first second too.
    if (lastSave_ < 0.0) lastSave_ = realSeconds;
    // With a first tick at 10.0, a write at 10.2 is saved by the first tick at or after 11.0. An
    // explicit save() also moves lastSave_, which puts off the next autosave.
    if (persistence_ && holds_ == 0 && dirty() && realSeconds - lastSave_ >= 1.0) save();
}

bool PrefsStore::close() {
    save();
    // The result of save() is not enough here: it is also false in memory, where nothing is lost.
    // What counts is whether marks are left over.
    const bool saved = !persistence_ || !dirty();
    if (!saved) {
        Log::error(allCleared_
                       ? std::string("Stored settings: closing with the deletion of every setting not saved")
                       : "Stored settings: closing with " + std::to_string(dirtyKeys_.size()) +
                             " changed settings not saved");
    }
    persistence_.reset();
    dirtyKeys_.clear();
    allCleared_ = false;
    return saved;
}

void PrefsStore::attach(std::unique_ptr<PrefsPersistence> persistence) {
    persistence_ = std::move(persistence);
    // A null back-end keeps the present values and just makes the store memory-only.
    if (persistence_) values_ = persistence_->load();
    dirtyKeys_.clear();
    allCleared_ = false;
}

PrefsStore& Prefs::store() {
    if (PrefsStore* s = currentStore()) return *s;
    static PrefsStore fallback;
    return fallback;
}

void Prefs::use(PrefsStore* store) {
    currentStore() = store;
}

}  // namespace platform
