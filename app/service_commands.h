#pragma once
// The runner's commands on the outside services' stand-ins (the network, the store's review answers) and
// the authoring export of the rewarded-advert sequence.
#include "runner.h"

namespace app {

CommandResult cmdNet(Runner& r, const ScriptLine& line);
CommandResult cmdReview(Runner& r, const ScriptLine& line);
CommandResult cmdExport(Runner& r, const ScriptLine& line);

}  // namespace app
