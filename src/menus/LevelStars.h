#pragma once
// The three star marks of one level button, shared by the home panel's strip and the level map.
#include <array>

#include "platform/gameobject.h"
#include "platform/object.h"

namespace levelstars {

using Marks = std::array<platform::Ref<platform::GameObject>, 3>;

// A refresh never takes away a higher star already shown: a lowered rating keeps its marks.
inline void apply(const Marks& marks, int stars) {
    auto set = [&](std::size_t i, bool on) {
        if (marks[i]) marks[i]->setActive(on);
    };
    auto shown = [&](std::size_t i) { return marks[i] && marks[i]->activeSelf(); };
    switch (stars) {
        case 0:
            set(0, false), set(1, false), set(2, false);
            break;
        case 1:
            if (!shown(1)) set(0, true), set(1, false), set(2, false);
            break;
        case 2:
            if (!shown(2)) set(0, true), set(1, true), set(2, false);
            break;
        case 3:
            set(0, true), set(1, true), set(2, true);
            break;
        default:
            break;
    }
}

inline int shownCount(const Marks& marks) {
    int n = 0;
    for (const auto& m : marks)
        if (m && m->activeSelf()) ++n;
    return n;
}

}  // namespace levelstars
