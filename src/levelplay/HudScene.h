#pragma once
// The head-up display's part of the gameplay scene: its canvas, panels, labels, bars, markers and
// buttons, each object named after the display field that holds it, wired into a new HudManager.
#include "devtools/DevTools.h"

namespace platform {
class World;
}

class HudManager;
class HudManagerMultiplayer;

// Row lengths of the scene.
inline constexpr int kHudPenaltyMarkers = 5;
inline constexpr int kHudRewardKeys = 3;

// The win and lose buttons exist only where devTools is set: a player's build never makes them, so no
// installed package can bring them up.
HudManager& buildHud(platform::World& world, bool devTools = kDevToolsBuild);

// The versus display on its own canvas, hidden until a shoot-out shows it.
HudManagerMultiplayer& buildVersusHud(platform::World& world);
