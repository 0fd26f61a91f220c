/*
 * Exercises a settings store kept in a SQLite file by driving it through its public calls, then
 * checking the result from outside: by opening the same path again, reading raw bytes, or counting
 * captured log lines. Most tests share a fixture that gives each one its own folder and a file
 * layer that can refuse access to chosen paths. Order matters throughout: closing a store commits
 * its pending writes, so tests end a store's scope or reset it before they lock, corrupt or
 * compare the file. Crashes are played by a forked child that kills itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <system_error>

#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/log.h"
#include "platform/prefs_file.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::PrefsFile;
using platform::PrefsStore;
using platform::PrefType;

namespace {

// Reads raw bytes with no text conversion. A file that cannot be opened gives an empty string
// instead of an exception, so a comparison with expected content simply fails.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds a database with another program's idea of a layout.
void makeDatabase(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    // gtest's ASSERT macros return from the enclosing function on failure, so this helper has to
    // return void.
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Counts Error lines only. Messages at other levels, such as the one about skipped rows, leave the
// count at zero and are checked by their text instead.
int errorLines(const LogCapture& cap) {
    int n = 0;
    for (const auto& line : cap.lines())
        n += line.level == LogLevel::Error;
    return n;
}

// Refuses what a locked-down device refuses, which works when the tests run as root too. The tests set the
// real permissions as well, so a run as another user meets both.
struct LockedFiles : platform::FileLayer {
    // Matching is by exact path: listing a folder does not list the files in it. A folder entry
    // counts when access() is asked about the folder itself, or when rename() touches something
    // directly inside it.
    std::set<fs::path> unreadable, unwritable;  // files, or folders nothing may be written in

    // A refusal is the errno value itself, not -1. The mode is a bit mask, so a request for both
    // reading and writing is refused if either set holds the path; everything else gets the real
    // answer.
    int access(const fs::path& path, int mode) const override {
        if ((mode & R_OK) && unreadable.contains(path)) return EACCES;
        if ((mode & W_OK) && unwritable.contains(path)) return EACCES;
        return FileLayer::access(path, mode);
    }
    // Renaming changes the folder entries at both ends, not the file, so the two parent folders
    // decide and the file's own permissions do not matter.
    std::error_code rename(const fs::path& from, const fs::path& to) const override {
        if (unwritable.contains(from.parent_path()) || unwritable.contains(to.parent_path()))
            return std::make_error_code(std::errc::permission_denied);
        return FileLayer::rename(from, to);
    }
};

class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart, and the suite and test names keep tests within
        // one run apart.
        dir = fs::temp_directory_path() / ("topbin-prefs-" + std::to_string(::getpid()) + "-" +
                                           info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / PrefsFile::fileName;
    }
    void TearDown() override {
        std::error_code ec;
        // A test may end with its folder still locked, and entries cannot be deleted from a folder
        // without write permission. The error_code overloads keep cleanup from throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    // May be called while another store is open on the same file; several tests do so to see what
    // has been committed so far.
    std::unique_ptr<PrefsStore> open() { return PrefsFile::open(file, files); }

    // Takes away only the write bits, so the files inside can still be listed and read.
    void lockFolder() {
        fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        files.unwritable.insert(dir);
    }
    void unlockFolder() {
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
        files.unwritable.erase(dir);
    }
    void lockFile(bool mayRead) {
        // Replaces the whole mode instead of removing bits, so the file ends up with owner read
        // alone or with no permission at all.
        fs::permissions(file, mayRead ? fs::perms::owner_read : fs::perms::none);
        if (!mayRead) files.unreadable.insert(file);
        files.unwritable.insert(file);
    }

    // A game that makes these writes and is then killed, with no chance to save or close.
    void killedAfter(const std::function<void(PrefsStore&)>& writes) {
        // The child gets a copy of the fixture and works on the same path. SIGKILL cannot be
        // caught, so no destructor runs there; a normal exit from the scope would close the store
        // and commit the very writes that must stay unsaved.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = open();
            writes(*store);
            ::kill(::getpid(), SIGKILL);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Shows that the child ended by a signal and not by a normal exit. The ASSERTs here leave
        // only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    LockedFiles files;
    fs::path dir;
    fs::path file;
};

}  // namespace

TEST_F(PrefsFileTest, ValuesRoundTripWithTheirTypesAndExactFloatBits) {
    // The values sit at the edges of each type, and the keys include SQL text and the empty
    // string. The string with a NUL inside needs its explicit length of 3, since without it
    // construction would stop at the NUL and keep only "a".
    const std::vector<std::pair<std::string, platform::PrefValue>> cases = {
        {"int.zero", 0},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", FLT_MAX},
        {"float.inf", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::bit_cast<float>(0x7fc12345u)},
        {"str.empty", std::string()},
        {"str.quotes", std::string("say \"hi\" it's; -- ok")},
        {"str.unicode", std::string("G\xc3\xb6ol \xe2\x9a\xbd \xe6\x97\xa5\xe6\x9c\xac")},
        {"str.nul", std::string("a\0b", 3)},
        {"k'); DROP TABLE prefs; --", std::string("keys are data")},
        {"", 7},
    };
    {
        auto store = open();
        ASSERT_TRUE(store->persistent());
        for (const auto& [key, value] : cases) {
            // get_if gives null for any type but the one held, so exactly one of the three setters
            // runs for each case.
            if (auto* i = std::get_if<int>(&value)) store->setInt(key, *i);
            if (auto* f = std::get_if<float>(&value)) store->setFloat(key, *f);
            if (auto* s = std::get_if<std::string>(&value)) store->setString(key, *s);
        }
        for (int i = 0; i < 500; ++i)
            store->setInt("many." + std::to_string(i), i * 31);
        store->save();
    }
    auto store = open();
    // 15 listed cases plus 500 numbered keys make 515. All keys differ, so a lost or merged key
    // changes the count.
    EXPECT_EQ(store->size(), cases.size() + 500);
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        if (auto* i = std::get_if<int>(&value)) {
            EXPECT_EQ(store->typeOf(key), PrefType::Int);
            // The fallback of -1 is not among the stored integers, so a missing key cannot pass
            // for a stored one, not even for the zero case.
            EXPECT_EQ(store->getInt(key, -1), *i);
        }
        if (auto* f = std::get_if<float>(&value)) {
            EXPECT_EQ(store->typeOf(key), PrefType::Float);
            // Compares bits because == would miss errors: -0.0f equals 0.0f, so a lost sign would
            // go unseen, and a NaN does not equal even itself.
            EXPECT_EQ(std::bit_cast<uint32_t>(store->getFloat(key)), std::bit_cast<uint32_t>(*f));
        }
        if (auto* s = std::get_if<std::string>(&value)) {
            EXPECT_EQ(store->findString(key), *s);
        }
    }
    EXPECT_EQ(store->getInt("many.499"), 499 * 31);
}

TEST_F(PrefsFileTest, WritesReachTheFileOnlyOnSaveAndOnClose) {
    auto store = open();
    store->setInt("saved", 1);
    store->setString("gone", "x");
    store->save();
    // From here on the store and the file differ: an overwrite, a new key and a deletion are all
    // pending, one of each kind of change.
    store->setInt("saved", 2);
    store->setInt("unsaved", 3);
    store->deleteKey("gone");
    {
        // A second reader sees only what was committed.
        auto other = open();
        EXPECT_EQ(other->getInt("saved"), 1);
        EXPECT_FALSE(other->hasKey("unsaved"));
        EXPECT_EQ(other->findString("gone"), "x");
    }
    store.reset();  // quitting saves
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("saved"), 2);
    EXPECT_EQ(reopened->getInt("unsaved"), 3);
    EXPECT_FALSE(reopened->hasKey("gone"));
}

TEST_F(PrefsFileTest, AutosaveCommitsAfterASecondOfUnsavedWrites) {
    auto store = open();
    // Time comes in as an argument, so nothing has to sleep. Counting from 100.0, the call at
    // 100.9 is 0.9 seconds on and commits nothing, while 101.0 completes the second and commits.
    store->autosave(100.0);
    store->setInt("a", 1);
    store->autosave(100.9);
    EXPECT_FALSE(open()->hasKey("a"));
    store->autosave(101.0);
    EXPECT_EQ(open()->getInt("a"), 1);
}

TEST_F(PrefsFileTest, SaveLeavesKeysItDidNotChangeAlone) {
    // Both stores load the file before either writes, so the first never learns of "theirs". If
    // its save rewrote the whole table from memory instead of just its changes, that key would be
    // lost.
    auto first = open();
    auto second = open();
    second->setInt("theirs", 2);
    second->save();
    first->setInt("mine", 1);
    first->save();
    first.reset();
    second.reset();
    auto store = open();
    EXPECT_EQ(store->getInt("theirs"), 2);
    EXPECT_EQ(store->getInt("mine"), 1);
}

TEST_F(PrefsFileTest, DeleteAllThenSaveEmptiesTheFile) {
    {
        auto store = open();
        store->setInt("a", 1);
        store->setString("b", "x");
        store->save();
        // The rows are already in the file by now, so clearing must delete them there too and not
        // just drop pending writes.
        store->deleteAll();
        store->save();
    }
    EXPECT_EQ(open()->size(), 0u);
    {
        auto store = open();
        store->setInt("old", 1);
        store->save();
        store->deleteAll();
        // Set after the clear and committed with it on closing. The deletion has to be applied
        // first, or it would take "new" along with "old".
        store->setInt("new", 2);
    }
    auto store = open();
    EXPECT_FALSE(store->hasKey("old"));
    EXPECT_EQ(store->getInt("new"), 2);
}

TEST_F(PrefsFileTest, AKilledGameKeepsEverythingSavedAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(killedAfter([](PrefsStore& store) {
        store.setInt("saved", 1);
        store.save();
        store.setInt("saved", 2);
        store.setInt("unsaved", 3);
    }));
    LogCapture cap;
    auto store = open();
    // Opening after a kill is ordinary recovery and must not be reported as damage.
    EXPECT_EQ(errorLines(cap), 0);
    EXPECT_EQ(store->getInt("saved"), 1);
    EXPECT_FALSE(store->hasKey("unsaved"));
}

TEST_F(PrefsFileTest, AFileThatCannotBeReadIsMovedAsideAndTheGameStartsOnDefaults) {
    // A store with enough rows to span many pages, then cut in half.
    const auto truncated = [&] {
        {
            auto store = open();
            for (int i = 0; i < 2000; ++i)
                store->setString("key" + std::to_string(i), std::string(100, 'v'));
        }
        // The inner scope has closed the store, so all rows are in the file before it is measured.
        // The half that is kept still begins with a valid SQLite header, so the damage lies in the
        // missing pages.
        const auto size = fs::file_size(file);
        fs::resize_file(file, size / 2);
    };
    // The last two cases are sound SQLite databases. One has no prefs table; the other has one
    // with different columns, so finding the table name is not enough to accept a file.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"garbage", [&] { writeBytes(file, "this is not a database at all, just some text\n"); }},
        {"truncated", truncated},
        {"other program's database",
         [&] { makeDatabase(file, "CREATE TABLE scores (name TEXT, points INT)"); }},
        {"other layout",
         [&] { makeDatabase(file, "CREATE TABLE prefs (name TEXT PRIMARY KEY, data BLOB)"); }},
    };
    const auto when = platform::parseDate("2024-03-05 14:07:09");
    ASSERT_TRUE(when);
    // Pins the clock so the name of the moved file is known beforehand: 14:07:09 becomes T140709Z.
    platform::ScopedWallClock clock(*when);
    const fs::path aside = dir / "prefs.db.corrupt-20240305T140709Z";
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        make();
        // Taken before opening, because open() moves the file away and puts a fresh one at the
        // same path.
        const std::string original = readBytes(file);
        LogCapture cap;
        auto store = open();
        EXPECT_EQ(errorLines(cap), 1);
        EXPECT_TRUE(cap.containsSubstring("cannot read " + file.string()));
        EXPECT_TRUE(cap.containsSubstring("moved it to " + aside.string() + " and starting on defaults"));
        EXPECT_EQ(store->size(), 0u);
        EXPECT_EQ(readBytes(aside), original);

        // The fresh file works.
        ASSERT_TRUE(store->persistent());
        store->setInt("fresh", 1);
        store.reset();
        EXPECT_EQ(open()->getInt("fresh"), 1);
        // The clock stands still, so every case would use the same name for its moved file.
        // Without emptying the folder, the next case would find that name taken and get a numbered
        // one instead.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

TEST_F(PrefsFileTest, JournalsMoveAsideWithTheirFileAndNamesNeverCollide) {
    platform::ScopedWallClock clock(*platform::parseDate("2024-03-05 14:07:09"));
    const std::string stamp = (dir / "prefs.db.corrupt-20240305T140709Z").string();
    writeBytes(file, "garbage one");
    // SQLite looks for a database's write-ahead log under this suffix. Left behind, the old log
    // would sit beside the fresh database that takes over the name.
    writeBytes(file.string() + "-wal", "old journal");
    // Opening moves the first pair aside and creates a fresh store; the reset closes it at once,
    // so the file can be overwritten with garbage again.
    open().reset();
    writeBytes(file, "garbage two");
    LogCapture cap;
    auto store = open();
    EXPECT_EQ(errorLines(cap), 1);
    EXPECT_EQ(readBytes(stamp), "garbage one");
    EXPECT_EQ(readBytes(stamp + "-wal"), "old journal");
    // The second move happens at the same pinned second, so its plain name is taken and it gets
    // "-2". The first file keeps its content.
    EXPECT_EQ(readBytes(stamp + "-2"), "garbage two");
    EXPECT_EQ(store->size(), 0u);
}

TEST_F(PrefsFileTest, UnknownRowsAreSkippedAndKept) {
    // Only 'good' can be loaded. 'future' has a type code the store does not know, 'mismatch'
    // holds text under the code for integers, and 'wide' holds 5000000000, beyond the int limit of
    // 2147483647.
    makeDatabase(
        file,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES ('good', 1, 5), ('future', 9, 'x'), ('mismatch', 1, 'text'),"
        "('wide', 1, 5000000000);");
    LogCapture cap;
    {
        auto store = open();
        EXPECT_EQ(errorLines(cap), 0);
        EXPECT_TRUE(cap.contains("Stored settings: skipped 3 unreadable entries in " + file.string()));
        EXPECT_EQ(store->size(), 1u);
        EXPECT_EQ(store->getInt("good"), 5);
        store->setInt("new", 1);
    }
    // The message expected next is the same as before, so the old lines must go first. Seeing
    // three skipped rows again shows that the save in between did not delete them.
    cap.clear();
    auto store = open();
    EXPECT_TRUE(cap.contains("Stored settings: skipped 3 unreadable entries in " + file.string()));
    EXPECT_EQ(store->getInt("new"), 1);
}

TEST_F(PrefsFileTest, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    writeBytes(file, "garbage");
    // Only the folder is locked. The garbage file itself stays writable, so it survives because
    // the store refuses to touch it, not because the system stops a write.
    lockFolder();
    LogCapture cap;
    auto store = open();
    EXPECT_EQ(errorLines(cap), 1);
    EXPECT_TRUE(cap.containsSubstring("nor move it aside"));
    EXPECT_FALSE(store->persistent());
    store->setInt("a", 1);
    store->save();
    store.reset();
    EXPECT_EQ(readBytes(file), "garbage");
}

TEST_F(PrefsFileTest, AReadOnlyFileIsReadAndLeftAlone) {
    {
        auto store = open();
        store->setInt("a", 1);
    }
    lockFile(true);
    const std::string before = readBytes(file);
    LogCapture cap;
    auto store = open();
    EXPECT_EQ(errorLines(cap), 1);
    EXPECT_TRUE(cap.containsSubstring("is read-only (the file may not be written"));
    EXPECT_TRUE(cap.containsSubstring("progress will not be saved"));
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->getInt("a"), 1);
    // The change is accepted in memory, and closing drops it without touching the file.
    store->setInt("a", 2);
    store.reset();
    EXPECT_EQ(readBytes(file), before);
}

TEST_F(PrefsFileTest, OpenInDirCreatesMissingFolders) {
    // Two levels are missing here, so creating just the last folder would not be enough.
    const fs::path nested = dir / "a" / "b";
    {
        auto store = PrefsFile::openInDir(nested);
        ASSERT_TRUE(store->persistent());
        store->setInt("k", 1);
    }
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.db"));
    EXPECT_EQ(PrefsFile::openInDir(nested)->getInt("k"), 1);
}

TEST(DataDir, FollowsXdgDataHomeElseHome) {
    // Copies the value, since a later setenv may invalidate the pointer getenv returned. nullopt
    // marks a variable that was not set, which differs from one set to an empty string.
    const auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(platform::defaultDataDir(), fs::path("/data/xdg/topbin"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME counts as not set, so the path falls back to the one under HOME.
    EXPECT_EQ(platform::defaultDataDir(), fs::path("/home/player/.local/share/topbin"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::defaultDataDir(), fs::path("/home/player/.local/share/topbin"));
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            ::setenv(name, v->c_str(), 1);
        else
            ::unsetenv(name);
    };
    // The environment belongs to the whole process, so later tests would otherwise see the made-up
    // folders.
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

TEST_F(PrefsFileTest, AFileWeMayNotOpenIsNotDamagedAndStaysAsItIs) {
    {
        auto store = open();
        store->setInt("a", 1);
    }
    lockFile(false);
    const std::string before = readBytes(file);  // root reads it all the same
    LogCapture cap;
    auto store = open();
    EXPECT_EQ(errorLines(cap), 1);
    EXPECT_TRUE(cap.contains("Stored settings: may not open " + file.string() +
                             " (Permission denied); leaving it as it is and running on defaults in memory"));
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->size(), 0u);
    store->setInt("a", 2);
    store->save();
    // Closing succeeds although "a" was changed: a store in memory has no file that a save could
    // fail on.
    EXPECT_TRUE(store->close());
    store.reset();
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::none);
    // The file is the folder's only entry, so no moved copy, journal or replacement was made.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PrefsFileTest, AStoreInAFolderNothingMayBeWrittenInIsPlayedWithoutSaving) {
    {
        auto store = open();
        store->setInt("a", 1);
        store->setString("b", "kept");
    }
    // The file keeps its own write permission. SQLite also needs to create journal files beside
    // the database, so a locked folder is enough to rule out saving.
    lockFolder();
    const std::string before = readBytes(file);
    LogCapture cap;
    auto store = open();
    EXPECT_EQ(errorLines(cap), 1);
    EXPECT_TRUE(cap.contains("Stored settings: " + file.string() +
                             " is read-only (nothing may be written in " + dir.string() +
                             ": Permission denied); playing on its stored values, progress "
                             "will not be saved"));
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_EQ(store->findString("b"), "kept");
    store->setInt("a", 2);
    store.reset();
    EXPECT_EQ(readBytes(file), before);
    // The count is still one after closing, so dropping the changed value is not reported a second
    // time.
    EXPECT_EQ(errorLines(cap), 1);

    // A fresh store cannot be made there either: defaults, in memory.
    unlockFolder();
    fs::remove(file);
    lockFolder();
    cap.clear();
    store = open();
    EXPECT_EQ(errorLines(cap), 1);
    EXPECT_FALSE(store->persistent());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefsFileTest, ADamagedWriteAheadLogCostsItsLastTransactionSilently) {
    // Each save is a transaction of its own in the write-ahead log. The kill matters here, as a
    // proper close could merge the log into the database and leave nothing to damage.
    ASSERT_NO_FATAL_FAILURE(killedAfter([](PrefsStore& store) {
        store.setInt("a", 1);
        store.save();
        store.setInt("a", 2);
        store.setInt("b", 3);
        store.save();
    }));
    // The last frame of the log is the second save's commit; one changed byte fails its checksum.
    const fs::path wal = file.string() + "-wal";
    std::string log = readBytes(wal);
    // Guards the next step: if the log were missing, readBytes would return an empty string, and
    // back() on that is undefined.
    ASSERT_GT(log.size(), 4096u);
    log.back() = static_cast<char>(log.back() ^ 0x5a);
    writeBytes(wal, log);

    LogCapture cap;
    auto store = open();
    EXPECT_TRUE(cap.lines().empty());
    ASSERT_TRUE(store->persistent());
    // Both writes of the second save are gone together: "a" is back at 1 and "b" was never there.
    // The first save, earlier in the log, is intact.
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_FALSE(store->hasKey("b"));
}

TEST_F(PrefsFileTest, ASaveBlockedByAnotherProgramIsRetriedAndReportedWhenClosing) {
    auto store = open();
    store->setInt("a", 1);
    store->save();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes SQLite's write lock at once without changing anything, so reading still works while
    // every attempt to save fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture cap;
    store->setInt("a", 2);
    store->save();
    store->save();
    // The failed change stays pending, so a later save can try it again.
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(errorLines(cap), 1);  // once, however often it is retried
    EXPECT_TRUE(cap.containsSubstring("Stored settings: cannot save to " + file.string()));
    EXPECT_FALSE(store->close());
    EXPECT_TRUE(cap.contains("Stored settings: closing with 1 changed settings not saved"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The lock is gone by now, so the file can be read freely. It still holds 1: the 2 that
    // close() reported as unsaved never reached it.
    EXPECT_EQ(open()->getInt("a"), 1);
}
