#pragma once
// The runner's cup commands and the cups' event lines.
#include "event_out.h"
#include "runner.h"

namespace app {

CommandResult cmdStandings(Runner& r, const ScriptLine& line);
CommandResult cmdCup(Runner& r, const ScriptLine& line);
CommandResult cmdCupPlay(Runner& r, const ScriptLine& line);
// The `standings` line of the active cup, read from storage.
EventJson standingsFields();

}  // namespace app
