#pragma once
// Pictures to PNG files.
#include <string>

#include "platform/window/window.h"

namespace platform::window {

// False with the reason in `error` when the file cannot be written.
bool writePng(const Picture& picture, const std::string& path, std::string& error);

}  // namespace platform::window
