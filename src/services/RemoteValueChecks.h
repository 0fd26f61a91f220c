#pragma once
// The checks a fetched value passes before the game keeps it: remote text is outside input.
#include <optional>

#include "platform/services/remote_config.h"

namespace remotechecks {

// A finite number whose whole part fits a 32-bit int, truncated towards zero (7.9 gives 7); nullopt for
// anything else (text, NaN, infinity, 1e12).
std::optional<int> wholeNumber(const platform::RemoteValue& value);

}  // namespace remotechecks
