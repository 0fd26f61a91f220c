/*
 * Opens an SQLite file as the back-end of a settings store, and falls back to a store in memory
 * when that cannot be done. PrefsFile::open creates the folder, has openDatabase check and read
 * the file, and then acts on the kind of failure: it leaves the file alone, or renames a damaged
 * one and starts a new one. On success the connection and the loaded values pass to SqlitePrefs,
 * which prepares its statements once and writes each save as one transaction.
 */
#include "platform/prefs_file.h"

#include <sqlite3.h>

#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <bit>
#include <cstdio>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"

namespace platform {

namespace fs = std::filesystem;

// Only forms the path; PrefsFile::open creates the folder. With no usable XDG_DATA_HOME and HOME
// set to /home/u the result is /home/u/.local/share/topbin, and without HOME it is relative to the
// working directory.
fs::path defaultDataDir() {
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "topbin";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return fs::path(home) / ".local" / "share" / "topbin";
    }
    return fs::path("topbin-data");
}

namespace {

// These numbers are stored in the type column, so changing one would make rows in existing files
// be skipped or read as another type.
enum Type : int { kInt = 1, kFloat = 2, kString = 3 };

// Why a file could not be opened, and what that allows: a file that cannot be read is moved aside; one we
// may not open, or that is only busy, is left alone and the game keeps its settings in memory.
enum class Failure { None, Unreadable, Denied, LeaveAlone };

// Owns one prepared statement. Finalizing null does nothing, so a statement that was never
// prepared needs no special case; a copy would finalize the same one twice.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(s); }
};

// Expects an empty out, since the pointer is overwritten without finalizing what it held.
bool prepare(sqlite3* db, const char* sql, Statement& out) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &out.s, nullptr) == SQLITE_OK;
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the step
// that uses it. run() clears the bindings before the caller's string can go away.
bool bindText(sqlite3_stmt* s, int index, std::string_view text) {
    // A null pointer would bind NULL, not an empty text.
    return sqlite3_bind_text64(s, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8) == SQLITE_OK;
}

Failure classify(int rc) {
    // The low byte is the primary result code; extended codes add detail above it.
    // SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10, SQLITE_IOERR.
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_IOERR:
        case SQLITE_FORMAT:
            return Failure::Unreadable;
        default:
            return Failure::LeaveAlone;
    }
}

// Result of one attempt to open. It has no destructor that closes db: fail() and the read-only
// path close it and set it to null, and attachOpened() hands it to SqlitePrefs.
struct Opened {
    sqlite3* db = nullptr;
    PrefValueMap values;
    int skipped = 0;
    Failure failure = Failure::None;
    bool readOnly = false;  // values read, nothing may be written: db is closed
    std::string reason;
};

// Loads every row; rows that do not hold a value of their type are skipped and counted.
int loadRows(sqlite3* db, Opened& out) {
    Statement select;
    if (!prepare(db, "SELECT key, type, value FROM prefs", select)) return sqlite3_errcode(db);
    int rc;
    while ((rc = sqlite3_step(select.s)) == SQLITE_ROW) {
        sqlite3_stmt* s = select.s;
        // SQLite does not force a value into its column's declared type here, so each row is
        // checked for what it really holds.
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER) {
            ++out.skipped;
            continue;
        }
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The length comes from the byte count, not the terminator, so a key containing a zero
        // byte is read whole. The count is asked for after the text, when it refers to the UTF-8
        // form.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        const sqlite3_int64 type = sqlite3_column_int64(s, 1);
        const int valueType = sqlite3_column_type(s, 2);
        if (type == kInt && valueType == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
            // SQLite integers have 64 bits. A stored 3000000000 does not fit an int, so the row is
            // skipped rather than cut down to another number.
            if (v >= INT_MIN && v <= INT_MAX) {
                out.values.insert_or_assign(std::move(key), PrefValue{static_cast<int>(v)});
                continue;
            }
        } else if (type == kFloat && valueType == SQLITE_INTEGER) {
            // Floats are stored as their 32-bit pattern in an integer, which brings back exactly
            // the same bits: 1.0f is held as 1065353216. A number outside 32 unsigned bits cannot
            // be such a pattern.
            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (v >= 0 && v <= UINT32_MAX) {
                out.values.insert_or_assign(std::move(key),
                                            PrefValue{std::bit_cast<float>(static_cast<uint32_t>(v))});
                continue;
            }
        } else if (type == kString && valueType == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            std::string value(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
            out.values.insert_or_assign(std::move(key), PrefValue{std::move(value)});
            continue;
        }
        // Reached by rows that no branch accepted: an unknown type number, a value of another
        // storage class, or a number out of range.
        ++out.skipped;
    }
    // Any end other than SQLITE_DONE means the rows are incomplete, so the code goes back to the
    // caller to classify.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// One text result of a fixed statement, e.g. a pragma.
int queryText(sqlite3* db, const char* sql, std::string& result) {
    Statement st;
    if (!prepare(db, sql, st)) return sqlite3_errcode(db);
    const int rc = sqlite3_step(st.s);
    // Takes the first column of the first row. A NULL there, or no row at all, gives an empty text
    // and still counts as success.
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
        result = text ? text : "";
        return SQLITE_OK;
    }
    result.clear();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The prefs table as we create it, or no table at all in an empty database.
int checkLayout(sqlite3* db, bool& empty, bool& ours) {
    std::string count;
    int rc = queryText(db, "SELECT count(*) FROM sqlite_master", count);
    if (rc != SQLITE_OK) return rc;
    // queryText returns text, hence the comparison with "0". Any table, index or view counts, so
    // another program's database is neither empty nor ours.
    empty = count == "0";
    ours = false;
    if (empty) return SQLITE_OK;
    Statement info;
    if (!prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", info)) {
        return sqlite3_errcode(db);
    }
    static const char* const names[] = {"key", "type", "value"};
    int column = 0;
    bool match = true;
    while ((rc = sqlite3_step(info.s)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.s, 0));
        const bool wantKey = column == 0;
        // The bound is tested first because names has three entries. pk is a column's place in the
        // primary key, from 1, or 0 outside it, so only the first column may report 1.
        if (column >= 3 || !name || std::strcmp(name, names[column]) != 0 ||
            (sqlite3_column_int(info.s, 1) == 1) != wantKey) {
            match = false;
        }
        ++column;
    }
    if (rc != SQLITE_DONE) return rc;
    // A database without a prefs table gives no rows, so column stays 0 and the count rejects it.
    // Fewer or more than three columns fail as well.
    ours = match && column == 3;
    return SQLITE_OK;
}

// The reason is taken by value because sqlite3_errmsg() returns text owned by the connection,
// which is closed here. Values already loaded stay in the result, so a late failure can still be
// played on from memory.
Opened fail(Opened& o, Failure failure, std::string reason) {
    if (o.db) sqlite3_close_v2(o.db);
    o.db = nullptr;
    o.failure = failure;
    o.reason = std::move(reason);
    return std::move(o);
}

bool present(const fs::path& p) {
    std::error_code ec;
    // Looks at a link itself rather than its target, so a dangling link also counts as present and
    // its name is not taken for free.
    return fs::exists(fs::symlink_status(p, ec));
}

// A bare file name has no parent path; its folder is the current directory.
fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Why nothing may be written beside or into the file, or empty when all is allowed.
std::string whyNotWritable(const fs::path& path, bool existed, const FileLayer& files) {
    // The folder matters as much as the file, because SQLite creates its journal and shared-memory
    // files beside the database.
    const fs::path folder = folderOf(path);
    if (const int err = files.access(folder, W_OK | X_OK))
        return "nothing may be written in " + folder.string() + ": " + std::strerror(err);
    // A file that does not exist yet has no permissions to test, so only the folder decides.
    if (const int err = existed ? files.access(path, W_OK) : 0)
        return "the file may not be written: " + std::string(std::strerror(err));
    return {};
}

// SQLite's URI form of a path, for the parameters a plain name cannot carry.
std::string fileUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        // In a URI '?' starts the parameters, '#' a fragment and '%' an escape, so in a path they
        // must be escaped: "a?b" becomes "file:a%3Fb".
        if (c == '%' || c == '?' || c == '#') {
            // Room for the percent sign, two hex digits and the terminator.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

int openSqlite(const fs::path& path, bool writable, Opened& o) {
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(path.c_str(), &o.db, flags, nullptr);
    if (rc != SQLITE_OK || writable) return rc;
    // Reading a write-ahead-logged file needs its shared-memory companion, which a folder nothing may be
    // written in cannot get. Without a log beside it the file alone is the whole store, so it can be read
    // as unchanging.
    std::string count;
    // Opening a database does not read it yet, so a small query shows whether reading really
    // works.
    if (queryText(o.db, "SELECT count(*) FROM sqlite_master", count) == SQLITE_OK) return SQLITE_OK;
    // Commits may still sit in the log alone. Reading the file without it could return old values,
    // so the error is passed on instead.
    if (present(path.string() + "-wal")) return sqlite3_errcode(o.db);
    sqlite3_close_v2(o.db);
    // The pointer is about to be reused for a second connection. The immutable parameter tells
    // SQLite that nobody changes the file, so it needs neither locks nor shared memory.
    o.db = nullptr;
    return sqlite3_open_v2((fileUri(path) + "?immutable=1").c_str(), &o.db,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

Opened openDatabase(const fs::path& path, const FileLayer& files) {
    Opened o;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    const bool existed = fs::exists(status);
    if (existed) {
        // The status follows links, so a link to a regular file is accepted, while a folder or a
        // device is left alone.
        if (!fs::is_regular_file(status)) return fail(o, Failure::LeaveAlone, "not a regular file");
        // A file we may not read is not damaged: it is left as it is. Any other failure to open is left to
        // SQLite to report.
        if (const int err = files.access(path, R_OK)) {
            return fail(o, err == EACCES || err == EPERM ? Failure::Denied : Failure::LeaveAlone,
                        std::strerror(err));
        }
    }
    const std::string notWritable = whyNotWritable(path, existed, files);
    const bool writable = notWritable.empty();
    // With no file to read and no way to create one, there is nothing to open.
    if (!existed && !writable) return fail(o, Failure::LeaveAlone, notWritable);
    int rc = openSqlite(path, writable, o);
    // A failed open usually still yields a connection, which carries the message and must be
    // closed; fail() does that. Without one, the text comes from the result code.
    if (rc != SQLITE_OK) return fail(o, classify(rc), o.db ? sqlite3_errmsg(o.db) : sqlite3_errstr(rc));
    // Until the file is known to be ours, closing must not fold a journal into it.
    sqlite3_db_config(o.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Waits up to 200 ms for a lock held by another connection before reporting busy. This holds
    // for later saves on the connection too.
    sqlite3_busy_timeout(o.db, 200);

    bool empty = true, ours = false;
    rc = checkLayout(o.db, empty, ours);
    if (rc != SQLITE_OK) return fail(o, classify(rc), sqlite3_errmsg(o.db));
    if (!empty && !ours) return fail(o, Failure::Unreadable, "not a settings store");
    // A new, empty database has no prefs table yet, so loading from it would fail.
    if (!empty) {
        std::string check;
        // Answers "ok" or describes the damage, of which the first row is kept. It runs before
        // loadRows so that no values are taken from a file known to be damaged.
        rc = queryText(o.db, "PRAGMA quick_check", check);
        if (rc != SQLITE_OK) return fail(o, classify(rc), sqlite3_errmsg(o.db));
        if (check != "ok") return fail(o, Failure::Unreadable, "damaged: " + check);
        rc = loadRows(o.db, o);
        if (rc != SQLITE_OK) return fail(o, classify(rc), sqlite3_errmsg(o.db));
    }
    // SQLite may open a file read-only although writing was requested, so its own answer is asked
    // for as well as the earlier permission test.
    if (!writable || sqlite3_db_readonly(o.db, "main") == 1) {
        // Readable but not writable: keep what was read, in memory.
        sqlite3_close_v2(o.db);
        o.db = nullptr;
        o.readOnly = true;
        o.reason = writable ? "the file is read-only" : notWritable;
        return o;
    }
    std::string mode;
    rc = queryText(o.db, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return fail(o, Failure::LeaveAlone, sqlite3_errmsg(o.db));
    if (mode != "wal") return fail(o, Failure::LeaveAlone, "cannot use a write-ahead journal");
    // With WAL, NORMAL keeps every commit through a crash of the game; only a power cut may lose the last
    // ones.
    if (sqlite3_exec(o.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        (empty && sqlite3_exec(o.db,
                               "CREATE TABLE IF NOT EXISTS prefs "
                               "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                               nullptr, nullptr, nullptr) != SQLITE_OK)) {
        return fail(o, Failure::LeaveAlone, sqlite3_errmsg(o.db));
    }
    // The file is now known to be ours, so closing may fold the journal into it again.
    sqlite3_db_config(o.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return o;
}

std::string asideStamp() {
    using namespace std::chrono;
    // Whole seconds first, then whole days: the difference between the two is the time of day.
    const auto secs = floor<seconds>(WallClock::now());
    const auto day = floor<days>(secs);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> tod{secs - day};
    char text[32];
    // Zero-filled fields from year down to second make the names sort by time, without characters
    // that are awkward in file names.
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(tod.hours().count()), static_cast<int>(tod.minutes().count()),
                  static_cast<int>(tod.seconds().count()));
    return text;
}

// The suffixes SQLite adds for its write-ahead log, shared memory and rollback journal.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// Renames the file and its journals to "<name>.corrupt-<stamp>", keeping the journals' suffixes so the set
// stays openable together. Journals go first: a fresh store must never meet an old journal.
std::optional<fs::path> moveAside(const fs::path& path, const FileLayer& files, std::string& error) {
    const std::string base = path.string() + ".corrupt-" + asideStamp();
    // A name is free only if no companion of it exists either; otherwise the moved file could end
    // up beside a journal that belongs to an older copy.
    const auto taken = [](const std::string& name) {
        bool any = present(name);
        for (const char* c : kCompanions)
            any = any || present(name + c);
        return any;
    };
    // A rename would replace an older copy, so only a free name will do.
    std::string target = base;
    // Tries the plain name, then "-2" up to "-99", and gives up when all 99 names are taken.
    for (int n = 2; taken(target); ++n) {
        if (n > 99) {
            error = "no free name for the copy";
            return std::nullopt;
        }
        target = base + "-" + std::to_string(n);
    }
    std::vector<std::pair<fs::path, fs::path>> done;
    // Tries to give the journals already moved their old names back, last one first, so that a
    // failed move does not part the file from its log. Errors while doing so are not reported.
    auto undo = [&] {
        for (auto it = done.rbegin(); it != done.rend(); ++it)
            files.rename(it->second, it->first);
    };
    for (const char* c : kCompanions) {
        const fs::path from = path.string() + c;
        if (!present(from)) continue;
        if (const std::error_code ec = files.rename(from, target + c)) {
            error = ec.message();
            undo();
            return std::nullopt;
        }
        done.emplace_back(from, target + c);
    }
    if (const std::error_code ec = files.rename(path, target)) {
        error = ec.message();
        undo();
        return std::nullopt;
    }
    return fs::path(target);
}

// Owns the connection and the statements prepared on it. prepareAll() must have succeeded before
// the first commit.
class SqlitePrefs final : public PrefsPersistence {
  public:
    SqlitePrefs(sqlite3* db, fs::path path, PrefValueMap values)
        : db_(db), path_(std::move(path)), initial_(std::move(values)) {}
    ~SqlitePrefs() override {
        // Statements go before the connection, because sqlite3_close_v2 puts off the real close
        // while any are left. The members' destructors run after this body, hence the null that
        // makes their finalize do nothing.
        for (Statement* s : {&begin_, &commit_, &rollback_, &upsert_, &remove_, &clear_}) {
            sqlite3_finalize(s->s);
            s->s = nullptr;
        }
        sqlite3_close_v2(db_);
    }

    bool prepareAll() {
        // IMMEDIATE takes the write lock at the start, so a busy file shows up before any row is
        // written rather than halfway through.
        return prepare(db_, "BEGIN IMMEDIATE", begin_) && prepare(db_, "COMMIT", commit_) &&
               prepare(db_, "ROLLBACK", rollback_) &&
               prepare(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", upsert_) &&
               prepare(db_, "DELETE FROM prefs WHERE key = ?1", remove_) &&
               prepare(db_, "DELETE FROM prefs", clear_);
    }

    // Moves the values out, so they can be fetched only once: by attach(), or by attachOpened()
    // when preparing fails.
    PrefValueMap load() override { return std::move(initial_); }

    bool commitDurably(const PrefValueMap& values, const PrefKeySet& changedKeys, bool clearedAll) override {
        // FULL syncs the journal at this commit, so a granted purchase outlives a power cut too.
        sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        const bool ok = commit(values, changedKeys, clearedAll);
        // SQLite does not change this setting inside a transaction, so it is switched before
        // commit() begins one and switched back after it returns, whether or not the save worked.
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        return ok;
    }

    bool commit(const PrefValueMap& values, const PrefKeySet& changedKeys, bool clearedAll) override {
        // No transaction has begun at this point, so there is nothing to roll back.
        if (!run(begin_.s)) return failed();
        bool ok = true;
        if (clearedAll) {
            // Clearing and rewriting share one transaction, so a failure in between brings the old
            // rows back.
            ok = run(clear_.s);
            for (auto it = values.begin(); ok && it != values.end(); ++it)
                ok = write(it->first, it->second);
        } else {
            for (auto it = changedKeys.begin(); ok && it != changedKeys.end(); ++it) {
                auto found = values.find(*it);
                // A changed key that is missing from the map was deleted. With "a" and "b" changed
                // and only "a" in values, "a" is written and the row of "b" is removed.
                ok = found == values.end() ? erase(*it) : write(found->first, found->second);
            }
        }
        if (!ok || !run(commit_.s)) {
            // Copied before the rollback, whose own result would replace the message.
            const std::string reason = sqlite3_errmsg(db_);
            // Needed after a failed COMMIT too: it can leave the transaction open, and the next
            // BEGIN would then fail.
            run(rollback_.s);
            return failed(reason);
        }
        if (failing_) Log::debug("Stored settings: saved to " + path_.string() + " again");
        failing_ = false;
        return true;
    }

  private:
    bool run(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        // Resetting makes the statement usable again and ends its hold on the database. It also
        // lets go of the bound pointers in the next call, so each run starts with no parameters
        // set.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

    bool write(const std::string& key, const PrefValue& value) {
        sqlite3_stmt* s = upsert_.s;
        // From here bound turns false at the first bind that fails, and the later ones are not
        // tried. SQLite counts parameters from 1.
        bool bound = bindText(s, 1, key);
        if (const int* i = std::get_if<int>(&value)) {
            bound = bound && sqlite3_bind_int(s, 2, kInt) == SQLITE_OK &&
                    sqlite3_bind_int64(s, 3, *i) == SQLITE_OK;
        } else if (const float* f = std::get_if<float>(&value)) {
            // Writes the bit pattern that loadRows turns back into a float.
            bound = bound && sqlite3_bind_int(s, 2, kFloat) == SQLITE_OK &&
                    sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f)) == SQLITE_OK;
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            bound = bound && sqlite3_bind_int(s, 2, kString) == SQLITE_OK && bindText(s, 3, *text);
        } else {
            // An entry without a value cannot be stored, so its row is removed; the key bound
            // above is dropped first.
            sqlite3_clear_bindings(s);
            return erase(key);
        }
        if (!bound) {
            // Too large to store: the other keys are still saved.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            Log::error("Stored settings: cannot store the value of \"" + key + "\" (" + sqlite3_errmsg(db_) +
                       ")");
            // Reported as done so that the transaction goes on, and the same key does not fail
            // every later save.
            return true;
        }
        return run(s);
    }

    bool erase(const std::string& key) {
        if (!bindText(remove_.s, 1, key)) return false;
        // Deleting a key that has no row also succeeds, as for one set and deleted between two
        // saves.
        return run(remove_.s);
    }

    // Callers pass a reason when a later SQLite call has replaced the connection's message;
    // otherwise the current message is used. Returns false so that commit() can return it
    // directly.
    bool failed(std::string reason = {}) {
        if (reason.empty()) reason = sqlite3_errmsg(db_);
        // Saves are retried every second; one line says it until a save succeeds again.
        if (!failing_) Log::error("Stored settings: cannot save to " + path_.string() + " (" + reason + ")");
        failing_ = true;
        return false;
    }

    sqlite3* db_;
    fs::path path_;
    // Holds the rows read at opening until load() hands them over.
    PrefValueMap initial_;
    Statement begin_, commit_, rollback_, upsert_, remove_, clear_;
    bool failing_ = false;
};

std::unique_ptr<PrefsStore> inMemory(PrefValueMap values) {
    auto store = std::make_unique<PrefsStore>();
    // The new store has no back-end, so these setters mark nothing as unsaved. An entry without a
    // value matches no branch and is left out.
    for (auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) store->setInt(key, *i);
        if (const float* f = std::get_if<float>(&value)) store->setFloat(key, *f);
        if (const std::string* s = std::get_if<std::string>(&value)) store->setString(key, *s);
    }
    return store;
}

std::unique_ptr<PrefsStore> attachOpened(Opened&& o, const fs::path& path) {
    auto persistence = std::make_unique<SqlitePrefs>(o.db, path, std::move(o.values));
    // SqlitePrefs owns the connection from here and closes it even if preparing fails, so the
    // pointer must not stay in o as well.
    o.db = nullptr;
    if (!persistence->prepareAll()) {
        Log::error("Stored settings: cannot use " + path.string() + "; keeping settings in memory only");
        // The values were moved into the back-end above, so load() is the way to get them back.
        return inMemory(persistence->load());
    }
    auto store = std::make_unique<PrefsStore>();
    // attach() takes the loaded values through load() and leaves nothing marked, so opening alone
    // causes no write.
    store->attach(std::move(persistence));
    return store;
}

}  // namespace

int FileLayer::access(const fs::path& path, int mode) const {
    // Returns 0 or the errno of the failure, which callers compare with EACCES or turn into text.
    return ::access(path.c_str(), mode) == 0 ? 0 : errno;
}

std::error_code FileLayer::rename(const fs::path& from, const fs::path& to) const {
    std::error_code ec;
    // The overload with an error code reports a failure instead of throwing. An existing target
    // file would be replaced, which is why moveAside looks for a free name first.
    fs::rename(from, to, ec);
    return ec;
}

const FileLayer& FileLayer::system() {
    static const FileLayer files;
    return files;
}

std::unique_ptr<PrefsStore> PrefsFile::open(const fs::path& path, const FileLayer& files) {
    const std::string name = path.string();
    std::error_code ec;
    // A folder that already exists is not an error, and a bare file name needs none.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::error("Stored settings: cannot create the folder " + path.parent_path().string() + " (" +
                   ec.message() + "); keeping settings in memory only");
        return std::make_unique<PrefsStore>();
    }

    Opened o = openDatabase(path, files);
    if (o.failure == Failure::Denied) {
        Log::error("Stored settings: may not open " + name + " (" + o.reason +
                   "); leaving it as it is and running on defaults in memory");
        return std::make_unique<PrefsStore>();
    }
    // A read-only result has no failure set, so it needs its own test; otherwise it would reach
    // attachOpened() with a null connection.
    if (o.readOnly) {
        Log::error("Stored settings: " + name + " is read-only (" + o.reason +
                   "); playing on its stored values, progress will not be saved");
        return inMemory(std::move(o.values));
    }
    if (o.failure == Failure::LeaveAlone) {
        Log::error("Stored settings: cannot use " + name + " (" + o.reason +
                   "); keeping settings in memory only");
        // The values are empty if the failure came before the rows were read, but complete if only
        // the journal mode or the setup after it failed.
        return inMemory(std::move(o.values));
    }
    if (o.failure == Failure::Unreadable) {
        std::string error;
        const auto aside = moveAside(path, files, error);
        if (!aside) {
            Log::error("Stored settings: cannot read " + name + " (" + o.reason + ") nor move it aside (" +
                       error + "); keeping settings in memory only");
            return std::make_unique<PrefsStore>();
        }
        Log::error("Stored settings: cannot read " + name + " (" + o.reason + "); moved it to " +
                   aside->string() + " and starting on defaults");
        // The old name is free now, so this normally creates a new, empty store. A second failure
        // ends in memory instead of moving files again, so there is no loop.
        o = openDatabase(path, files);
        if (o.failure != Failure::None || o.readOnly) {
            Log::error("Stored settings: cannot create " + name + " (" + o.reason +
                       "); keeping settings in memory only");
            return std::make_unique<PrefsStore>();
        }
    }
    // Skipped rows stay in the file until their key is written or deleted, or everything is; until
    // then readers get their defaults for them.
    if (o.skipped > 0) {
        Log::warning("Stored settings: skipped " + std::to_string(o.skipped) + " unreadable entries in " +
                     name);
    }
    return attachOpened(std::move(o), path);
}

}  // namespace platform
