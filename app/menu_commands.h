#pragma once
// The runner's menu commands: the level map as it is shown, the back key, function keys, the settings and
// the developer menu.
#include "runner.h"

namespace app {

CommandResult cmdMap(Runner& r, const ScriptLine& line);
CommandResult cmdBack(Runner& r, const ScriptLine& line);
CommandResult cmdSettings(Runner& r, const ScriptLine& line);
// The developer menu opened as a tool opens it; a release build has none and says so.
CommandResult cmdDeveloperMenu(Runner& r, const ScriptLine& line);
CommandResult cmdKey(Runner& r, const ScriptLine& line);

}  // namespace app
