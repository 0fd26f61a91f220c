#pragma once
// The runner's commands for the versus modes and for waiting on an event.
#include "runner.h"

namespace app {

CommandResult cmdVersus(Runner& r, const ScriptLine& line);
CommandResult cmdUntil(Runner& r, const ScriptLine& line);
// The versus modes, which start from their matchmaking, not from a level.
bool isVersusMode(std::string_view mode);

}  // namespace app
