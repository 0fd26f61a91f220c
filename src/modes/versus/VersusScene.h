#pragma once
// The shoot-outs' part of the gameplay scene: the match logic, the result hand-off, the camera behind the
// goal and the light switched on while the player keeps goal; the quick-shoot race.
namespace platform {
class World;
}
namespace kickscene {
struct SecondBallPieces;
}
class MultiplayerMatchLogic;
class QuickShootsMultiplayerManager;
class MultiplayerGameOverManager;

namespace versusscene {

struct MatchPieces {
    MultiplayerMatchLogic* match = nullptr;
    MultiplayerGameOverManager* gameOver = nullptr;
};

MatchPieces buildMatch(platform::World& world);
// The quick-shoot race with its display, the opponent's stand and the second ball it switches.
QuickShootsMultiplayerManager& buildRace(platform::World& world, const kickscene::SecondBallPieces& ball);

}  // namespace versusscene
