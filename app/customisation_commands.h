#pragma once
// The runner's customisation commands: one kind's unlock statuses and selection, and what the menu
// character and the kicker in play wear, read from their models.
#include "runner.h"

namespace app {

CommandResult cmdItems(Runner& r, const ScriptLine& line);
CommandResult cmdDress(Runner& r, const ScriptLine& line);

}  // namespace app
