#pragma once
// Stored settings: int, float and string values by key. A key holds one value of one type; a write replaces
// it whatever its type, a read as another type gives the reader's default, and getters never write. Values
// live in memory; a persistent store writes them through to its file only on save (see prefs_file.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace platform {

enum class PrefType { None, Int, Float, String };

using PrefValue = std::variant<std::monostate, int, float, std::string>;

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

class PrefsPersistence;  // file back-end, see prefs_file.h

using PrefValueMap = std::unordered_map<std::string, PrefValue, StringHash, std::equal_to<>>;
using PrefKeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

class PrefsStore {
  public:
    PrefsStore();  // in memory only: nothing is ever written to disk
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;
    // Absent (or of another type) gives nullopt, which differs from an empty text.
    std::optional<std::string> findString(std::string_view key) const;
    PrefType typeOf(std::string_view key) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Commits the pending writes to the persistent file in one transaction. True when everything is
    // committed now; false in memory, while saves are held, or when the commit failed (the writes stay
    // pending, so the next save tries again).
    bool save();
    // The same, waiting until the commit is on the disk: for writes that must survive a power cut.
    bool saveDurably();
    // While held (nested holds count), saves and autosaves write nothing: a grant's writes and its record
    // then reach the file in one later transaction.
    void holdSaves() { ++holds_; }
    void releaseSaves() {
        if (holds_ > 0) --holds_;
    }
    // Whether the key's current value (or its absence) is in the file.
    bool committed(std::string_view key) const {
        return persistence_ && !allCleared_ && !dirtyKeys_.contains(key);
    }
    // Called every frame with the real clock: saves about once a second while there are unsaved writes.
    void autosave(double realSeconds);
    // Saves and detaches the file; the store goes on in memory only. False, with an error line, when writes
    // were left unsaved.
    bool close();
    bool dirty() const { return allCleared_ || !dirtyKeys_.empty(); }
    size_t size() const { return values_.size(); }

    // Attaches a file back-end: its stored values replace the memory contents. Used by PrefsFile.
    void attach(std::unique_ptr<PrefsPersistence> persistence);
    bool persistent() const { return persistence_ != nullptr; }

    const PrefValueMap& values() const { return values_; }

  private:
    template <class T>
    void put(std::string_view key, T&& value);
    const PrefValue* find(std::string_view key) const;

    void markDirty(std::string_view key);
    bool commit(bool durable);

    PrefValueMap values_;
    PrefKeySet dirtyKeys_;
    bool allCleared_ = false;
    double lastSave_ = -1.0;  // real seconds of the last save, -1 before the first
    double lastTick_ = -1.0;  // real seconds of the last autosave call
    int holds_ = 0;
    std::unique_ptr<PrefsPersistence> persistence_;
};

// Static facade over the store the game is running on, as game code reaches it.
class Prefs {
  public:
    static PrefsStore& store();
    // Sets the store in use (not owned); nullptr falls back to a process-wide in-memory store.
    static void use(PrefsStore* store);

    static int GetInt(std::string_view key, int def = 0) { return store().getInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0.0f) { return store().getFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = {}) {
        return store().getString(key, def);
    }
    static std::optional<std::string> FindString(std::string_view key) { return store().findString(key); }
    static bool HasKey(std::string_view key) { return store().hasKey(key); }
    static void SetInt(std::string_view key, int value) { store().setInt(key, value); }
    static void SetFloat(std::string_view key, float value) { store().setFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { store().setString(key, value); }
    static void DeleteKey(std::string_view key) { store().deleteKey(key); }
    static void DeleteAll() { store().deleteAll(); }
    static bool Save() { return store().save(); }
};

// Holds the current store's saves for a scope.
class SaveHold {
  public:
    SaveHold() : store_(Prefs::store()) { store_.holdSaves(); }
    ~SaveHold() { store_.releaseSaves(); }
    SaveHold(const SaveHold&) = delete;
    SaveHold& operator=(const SaveHold&) = delete;

  private:
    PrefsStore& store_;
};

// Makes a store current for a scope; tests use it with a fresh in-memory store.
class ScopedPrefs {
  public:
    explicit ScopedPrefs(PrefsStore& s) : previous_(&Prefs::store()) { Prefs::use(&s); }
    ~ScopedPrefs() { Prefs::use(previous_); }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

  private:
    PrefsStore* previous_;
};

// The interface of a file back-end.
class PrefsPersistence {
  public:
    virtual ~PrefsPersistence() = default;
    // The values stored so far, read once when the back-end is attached.
    virtual PrefValueMap load() { return {}; }
    // Writes the given keys (a missing value means deleted), or everything after a delete-all, in one
    // transaction. False when nothing was written.
    virtual bool commit(const PrefValueMap& values, const PrefKeySet& changedKeys, bool clearedAll) = 0;
    // The same, returning only once the transaction is on the disk.
    virtual bool commitDurably(const PrefValueMap& values, const PrefKeySet& changedKeys, bool clearedAll) {
        return commit(values, changedKeys, clearedAll);
    }
};

}  // namespace platform
