#pragma once
// The goal zone a finished shot ends in, and the signature of the shot-finished notification.
#include "platform/event.h"

// Stored and compared as these values; None is the zone of every miss, Normal a goal outside the marked zones.
enum class Area { Top = 0, Left, Right, Normal, CornerLeft, CornerRight, None };

// Handlers take (isGoal, area).
using GoalEvent = platform::Event<bool, Area>;
