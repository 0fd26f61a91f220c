#pragma once
// `autoplay N`: plays N level ends from the stored level with a fixed, seeded pattern of firm shots.
#include <string>

#include "runner.h"

namespace app {

CommandResult autoplay(Runner& runner, int levels);

// Starts the stored level as the level-start screens do: its design, a clear score, then the hub loads the
// gameplay scene or advances in place.
void startStoredLevel(Runner& runner);

}  // namespace app
