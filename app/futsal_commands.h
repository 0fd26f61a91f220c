#pragma once
// The runner's futsal command and its typing into input fields.
#include "runner.h"

namespace app {

CommandResult cmdFutsalPlay(Runner& r, const ScriptLine& line);
CommandResult cmdInput(Runner& r, const ScriptLine& line);

}  // namespace app
