#pragma once
// The runner's commands for the simulated store: the outcome of the next buys and the products on sale.
#include "runner.h"

namespace app {

CommandResult cmdStore(Runner& r, const ScriptLine& line);

}  // namespace app
