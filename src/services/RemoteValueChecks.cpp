/*
 * Turns a fetched number into an int, checking the range before the cast because casting an
 * out-of-range double is undefined.
 */
#include "services/RemoteValueChecks.h"

#include <cmath>
#include <limits>

namespace remotechecks {

std::optional<int> wholeNumber(const platform::RemoteValue& value) {
    const std::optional<double> number = value.number();
    if (!number || !std::isfinite(*number)) return std::nullopt;
    // Truncating before the range check lets 2147483647.9 pass as 2147483647.
    const double whole = std::trunc(*number);
    if (whole < static_cast<double>(std::numeric_limits<int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace remotechecks
