#pragma once
// The goal zone a finished shot ends in, and the signature of the shot-finished notification.
#include "platform/event.h"

// Stored and compared as these values; None is the zone of every miss, Normal a goal outside the marked
// zones.
enum class Area { Top = 0, Left, Right, Normal, CornerLeft, CornerRight, None };

// The zone's name as the game writes it.
constexpr const char* areaName(Area area) {
    switch (area) {
        case Area::Top:
            return "Top";
        case Area::Left:
            return "Left";
        case Area::Right:
            return "Right";
        case Area::Normal:
            return "Normal";
        case Area::CornerLeft:
            return "CornerLeft";
        case Area::CornerRight:
            return "CornerRight";
        case Area::None:
            return "None";
    }
    return "None";
}

// Handlers take (isGoal, area).
using GoalEvent = platform::Event<bool, Area>;
