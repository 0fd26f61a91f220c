#pragma once
// The quick-shoot race's second ball in the gameplay scene: its own pivot and ball with the computer
// shooter, its goal detection on the player's goal box and zones, its flight markers, the computer kicker
// and the next-turn reset. The six objects the race switches are built hidden; showing them starts the
// second ball's turns.
#include <array>
#include <vector>

namespace platform {
class GameObject;
class Rigidbody;
class World;
}  // namespace platform

class BallTarget2;
class GoalDetermine2;
class ShootAIForBall2;

namespace kickscene {

struct GoalPieces;
struct CameraPieces;

struct SecondBallPieces {
    platform::GameObject* pivot = nullptr;  // "aiBallPivot", at the goal centre
    platform::GameObject* aiBall = nullptr;
    platform::Rigidbody* body = nullptr;
    ShootAIForBall2* shoot = nullptr;
    platform::GameObject* shadow = nullptr;
    platform::GameObject* demoShootAI = nullptr;
    platform::GameObject* goal = nullptr;  // its goal detection
    GoalDetermine2* determine = nullptr;
    platform::GameObject* successIcon = nullptr;
    platform::GameObject* endPoint = nullptr;
    platform::GameObject* intersectionPoint = nullptr;  // the flight marker, with BallTarget2
    BallTarget2* target = nullptr;
    platform::GameObject* ballTargetPrevious = nullptr;
    platform::GameObject* turnReset = nullptr;  // "AutoResetAfterShootFinish2"
    platform::GameObject* demoShoot = nullptr;  // "DemoShoot2"
};

// The six objects in the order the race shows and hides them.
using SecondBallObjects = std::array<platform::GameObject*, 6>;

SecondBallPieces buildSecondBall(platform::World& world, const GoalPieces& goal, const CameraPieces& camera);
SecondBallObjects raceObjects(const SecondBallPieces& pieces);
// The six of the current scene, shown or hidden; none when the scene has no second ball.
std::vector<platform::GameObject*> findSecondBallObjects();

}  // namespace kickscene
