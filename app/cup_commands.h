#pragma once
// The runner's cup commands and the cups' event lines.
#include <string_view>

#include "event_out.h"
#include "runner.h"

namespace app {

CommandResult cmdStandings(Runner& r, const ScriptLine& line);
CommandResult cmdCup(Runner& r, const ScriptLine& line);
CommandResult cmdCupPlay(Runner& r, const ScriptLine& line);
// Before `open` shows a cup's offer dialog: that cup becomes the active one, as the level's offer sequence
// makes it. Other names change nothing.
void selectOfferedCup(std::string_view openName);
// The `standings` line of the active cup, read from storage.
EventJson standingsFields();

}  // namespace app
