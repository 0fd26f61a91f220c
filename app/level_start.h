#pragma once
// Starting a level as the game does, for every front end.
#include "game_app.h"

namespace app {

// Runs the level catalogue for the stored level (its type decides where the ball is placed), then loads
// the gameplay scene.
void startGameplay(GameApp& app);

// Loads the menus scene at once while the start-up has not reached it (the splash is up, or nothing is
// loaded); true when it did.
bool finishStartUp(GameApp& app);

// The level-start path of the screens: the catalogue for the stored level, a clear score, then the menu hub
// loads the gameplay scene or advances in place (without a hub, the scene is loaded).
void startStoredLevel(GameApp& app);

}  // namespace app
