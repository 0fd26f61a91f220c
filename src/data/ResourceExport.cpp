/*
 * Writes a text as one file below the Resources folder of a data path, making the folders on the
 * way, and reports failure by a log line and the return value.
 */
#include "data/ResourceExport.h"

#include <fstream>
#include <string>
#include <system_error>

#include "platform/log.h"

bool writeResourceFile(const std::filesystem::path& dataPath, std::string_view name, std::string_view text,
                       std::string_view who) {
    const std::filesystem::path file = dataPath / "Resources" / name;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a late write error still reaches the test below.
    out.close();
    if (!out) {
        platform::Log::error(std::string(who) + ".CreateJasonOfLocalSettings: could not write " +
                             file.string());
        return false;
    }
    return true;
}
