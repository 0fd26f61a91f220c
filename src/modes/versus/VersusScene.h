#pragma once
// The shoot-outs' part of the gameplay scene: the match logic, the result hand-off, the camera behind the
// goal and the light switched on while the player keeps goal.
namespace platform {
class World;
}
class MultiplayerMatchLogic;
class MultiplayerGameOverManager;

namespace versusscene {

struct MatchPieces {
    MultiplayerMatchLogic* match = nullptr;
    MultiplayerGameOverManager* gameOver = nullptr;
};

MatchPieces buildMatch(platform::World& world);

}  // namespace versusscene
