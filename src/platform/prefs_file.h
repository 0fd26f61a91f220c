#pragma once
// Stored settings kept in one SQLite file. The store reads the file once when opened and then works in
// memory; save() writes the changed keys in one transaction (WAL journal), so a crash loses at most the
// writes made since the last save, which autosave() keeps to about a second.
//
// A file that cannot be read is never written over: it is moved aside to "<name>.corrupt-<UTC time>" (its
// -wal and -shm companions with it) and the game starts on defaults; if even that fails, the settings stay in
// memory only. A file we may not open is not damaged: it stays as it is and the game runs on defaults in
// memory. A file we may read but not write (nor create its journal beside it) is read, and the game plays on
// its values in memory without saving.
//
// Table prefs(key TEXT PRIMARY KEY, type INTEGER, value): type 1 int (value INTEGER), 2 float (value INTEGER
// holding the float's 32 bits, so every float comes back bit for bit), 3 string (value TEXT).
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/prefs.h"

namespace platform {

// $XDG_DATA_HOME/topbin, else ~/.local/share/topbin, else ./topbin-data when neither is known.
std::filesystem::path defaultDataDir();

// What the store asks of the file system besides what SQLite does itself. Tests put a fake in its place to
// refuse access as a locked-down device would, which works when they run as root too.
class FileLayer {
  public:
    virtual ~FileLayer() = default;
    // 0 when this program may use the path as asked (R_OK, W_OK, X_OK of <unistd.h>), else the errno saying
    // why not.
    virtual int access(const std::filesystem::path& path, int mode) const;
    virtual std::error_code rename(const std::filesystem::path& from, const std::filesystem::path& to) const;

    // The operating system's.
    static const FileLayer& system();
};

class PrefsFile {
  public:
    static constexpr const char* fileName = "prefs.db";

    // Opens or creates the store file, creating its folder when missing. Always gives a usable store: when
    // the file cannot be used it logs an error and the store runs in memory only (persistent() false).
    static std::unique_ptr<PrefsStore> open(const std::filesystem::path& path,
                                            const FileLayer& files = FileLayer::system());
    // The store file inside a data folder.
    static std::unique_ptr<PrefsStore> openInDir(const std::filesystem::path& dataDir) {
        return open(dataDir / fileName);
    }
};

}  // namespace platform
