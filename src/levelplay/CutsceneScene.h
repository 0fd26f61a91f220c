#pragma once
// The cutscenes' part of the gameplay scene: the introduction of the first level with its camera, ball,
// set and skip buttons, and the level-start cutscenes (32 short timelines of 3 s, each with its own camera,
// and 5 long ones of 12 s with two cameras, the teams' mounts, a ball and the far goal), wired into a new
// TimelineCutscene and LevelStartCutscenesManager. Their content is plain moves of cameras and actors.
namespace platform {
class World;
}
namespace kickscene {
struct KickScene;
}

class HudManager;
class LevelStartCutscenesManager;
class TimelineCutscene;

namespace cutscenescene {

inline constexpr float kIntroSeconds = 50.0f;
inline constexpr float kShortSeconds = 3.0f;
inline constexpr float kLongSeconds = 12.0f;

struct CutscenePieces {
    TimelineCutscene* intro = nullptr;
    LevelStartCutscenesManager* levelStart = nullptr;
};

// The introduction is made first: its first start puts the main camera in place before a short cutscene's
// first start takes it away.
CutscenePieces buildCutscenes(platform::World& world, const kickscene::KickScene& kick, HudManager& hud);

}  // namespace cutscenescene
