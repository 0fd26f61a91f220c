#pragma once
// Authoring exports: a JSON text written to Resources/<name> under the app's data folder, replacing any
// file there.
#include <filesystem>
#include <string_view>

// False, with an error line naming `who`, when the file could not be written.
bool writeResourceFile(const std::filesystem::path& dataPath, std::string_view name, std::string_view text,
                       std::string_view who);
