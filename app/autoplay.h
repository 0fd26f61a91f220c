#pragma once
// `autoplay N`: plays N level ends from the stored level with a fixed, seeded pattern of firm shots.
#include <string>

#include "platform/random.h"
#include "runner.h"

namespace app {

CommandResult autoplay(Runner& runner, int levels);
// A penalty turn waits for its kick; the kick is one of autoplay's penalty shots, drawn from `pattern`.
bool penaltyTurnReady();
// False with no ball on screen.
bool kickPenalty(Runner& runner, platform::RandomSource& pattern);

}  // namespace app
