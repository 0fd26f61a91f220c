#pragma once
// Rows of kick markers on the play displays: one shown by its kick number, all hidden at a reset.
#include <string>
#include <string_view>
#include <vector>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/object.h"

namespace markerrows {

using Row = std::vector<platform::Ref<platform::GameObject>>;

// An index past the row's end is ignored, with a line naming the display.
inline void showMarker(const Row& row, int index, std::string_view display) {
    if (index < 0 || index >= static_cast<int>(row.size())) {
        platform::Log::warning(std::string(display) + ": marker index outside its row; ignored");
        return;
    }
    if (const auto& marker = row[static_cast<std::size_t>(index)]) marker->setActive(true);
}

// Each row by its own length.
inline void hideRow(const Row& row) {
    for (const auto& marker : row)
        if (marker) marker->setActive(false);
}

}  // namespace markerrows
