#pragma once
// `autoplay N`: plays N level ends from the stored level with a fixed, seeded pattern of firm shots.
#include <string>

#include "runner.h"

namespace app {

CommandResult autoplay(Runner& runner, int levels);

}  // namespace app
