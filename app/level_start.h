#pragma once
// Starting a level as the game does, for every front end.
#include "game_app.h"

namespace app {

// Runs the level catalogue for the stored level (its type decides where the ball is placed), then loads
// the gameplay scene.
void startGameplay(GameApp& app);

}  // namespace app
