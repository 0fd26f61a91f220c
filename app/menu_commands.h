#pragma once
// The runner's menu commands: the level map as it is shown, the back key and the settings.
#include "runner.h"

namespace app {

CommandResult cmdMap(Runner& r, const ScriptLine& line);
CommandResult cmdBack(Runner& r, const ScriptLine& line);
CommandResult cmdSettings(Runner& r, const ScriptLine& line);

}  // namespace app
