#pragma once
// The head-up display's part of the gameplay scene: its canvas, panels, labels, bars, markers and
// buttons, each object named after the display field that holds it, wired into a new HudManager.
namespace platform {
class World;
}

class HudManager;

// Row lengths of the scene.
inline constexpr int kHudPenaltyMarkers = 5;
inline constexpr int kHudRewardKeys = 3;

HudManager& buildHud(platform::World& world);
