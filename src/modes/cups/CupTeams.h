#pragma once
// The teams of the three cups: sixteen made-up names each, with a plain flag per team.
class WorldCupManager;

namespace cupteams {

// Fills the manager's team numbers, the three cups' names and flags, and empty active lists of the same size.
void fill(WorldCupManager& cups);

}  // namespace cupteams
