#pragma once
// The kick core's part of the gameplay scene: pitch, goal with its posts, net and goal detection, the ball
// under its pivot, the main camera with the kick area, and the quick-shoot race's second ball, hidden. Each builder returns handles to what it made so
// that the top-level scene builder and test fixtures can wire and drive the pieces.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "kick/GameplaySceneSecondBall.h"
#include "platform/animation_curve.h"

namespace platform {
class Camera;
class GameObject;
class Rigidbody;
class TrailRenderer;
class World;
}  // namespace platform

class GoalDetermine;
class HurdlesSetter;
class Pole;
class ShootAI;
class Wall;

namespace kickscene {

// The goal stands on the plane z = 0 centred on x = 0; the ball pivot sits at its centre.
inline constexpr float kGoalWidth = 7.32f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kNetDepth = 2.0f;
inline constexpr float kPostRadius = 0.06f;
inline constexpr float kBallRadius = 0.11f;
inline constexpr float kBallMass = 0.43f;
// The ball bends only while it is more than this before the goal line.
inline constexpr float kBallControlLimit = 8.0f;
// Zone bands: the outer 1.5 units of either side and the top 0.8 units under the bar.
inline constexpr float kSideZoneX = kGoalWidth * 0.5f - 1.5f;
inline constexpr float kTopZoneY = kGoalHeight - 0.8f;

struct GoalPieces {
    platform::GameObject* root = nullptr;              // "Goal"
    platform::GameObject* posts = nullptr;             // "GoalPost": woodwork and net
    platform::GameObject* determineObject = nullptr;   // "GoalDetermine": its reference points
    platform::GameObject* determineVisuals = nullptr;  // "GoalDetermineComponents": markers, icon, highlights
    GoalDetermine* determine = nullptr;
    Pole* leftPost = nullptr;
    Pole* rightPost = nullptr;
    std::array<Pole*, 3> crossbar{};  // left, middle, right
    platform::GameObject* successIcon = nullptr;
};

struct BallPieces {
    platform::GameObject* pivot = nullptr;  // "BallPivot", at the goal centre
    platform::GameObject* ball = nullptr;   // "Football", tagged "Ball"
    platform::Rigidbody* body = nullptr;
    ShootAI* shoot = nullptr;
    platform::GameObject* shadow = nullptr;
    platform::GameObject* trail = nullptr;
    platform::GameObject* render = nullptr;
    platform::GameObject* levelHurdles = nullptr;  // parent of the objects built per turn
    platform::GameObject* ballTarget = nullptr;
};

// A ball as both balls are made: the body with its collider, the spinning look, the trail and the shadow.
struct BallBody {
    platform::GameObject* ball = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::GameObject* render = nullptr;
    platform::GameObject* trail = nullptr;
    platform::TrailRenderer* trailRenderer = nullptr;
    platform::GameObject* shadow = nullptr;
};
struct BallNames {
    std::string ball, render, trail, shadow;
};

struct CameraPieces {
    platform::GameObject* camera = nullptr;  // "Main Camera"
    platform::Camera* component = nullptr;
    platform::GameObject* kickArea = nullptr;  // "kickArea"
};

struct WallPieces {
    platform::GameObject* root = nullptr;  // "Wall"
    Wall* wall = nullptr;
    std::array<platform::GameObject*, 6> members{};  // named "1" to "6"
};

struct HurdlePieces {
    platform::GameObject* root = nullptr;  // "HurdlesSetter"
    HurdlesSetter* setter = nullptr;
    platform::GameObject* marker = nullptr;  // "OrginalInterectionCalculated"
};

struct KickScene {
    platform::GameObject* ground = nullptr;
    platform::GameObject* turnReset = nullptr;  // "KickCore": next-turn reset
    platform::GameObject* sounds = nullptr;     // "SoundManager": the effects of the kick core's events
    GoalPieces goal;
    BallPieces ball;
    CameraPieces camera;
    WallPieces wall;
    HurdlePieces hurdles;
    SecondBallPieces secondBall;  // hidden until the quick-shoot race shows it
};

platform::GameObject& buildGround(platform::World& world);
GoalPieces buildGoal(platform::World& world);
// The ball stands on its default spot, 22 units before the goal centre.
BallPieces buildBall(platform::World& world, const GoalPieces& goal);
// A ball under the pivot on the default spot; its shadow under shadowParent, or at the top level.
BallBody buildBallBody(platform::World& world, platform::GameObject& pivot, const BallNames& names,
                       platform::GameObject* shadowParent);
// Curve strength by the distance fraction from 16.5 to 32 units out: 0 to 1 in a straight line.
platform::AnimationCurve curveStrengthByDistance();
CameraPieces buildMainCamera(platform::World& world);
// The next-turn reset that prepares each turn after a result.
platform::GameObject& buildTurnReset(platform::World& world);
// The simple sound player with its clips, following the player's stored sound switch.
platform::GameObject& buildSoundPlayer(platform::World& world);
// The defensive wall: six members about 1.8 units tall, all hidden until a wall kick.
WallPieces buildWall(platform::World& world, const GoalPieces& goal);
// The obstacle layouts with their templates, and the templates ball placement builds from.
HurdlePieces buildHurdles(platform::World& world, const GoalPieces& goal, const BallPieces& ball);
KickScene buildKickScene(platform::World& world);

}  // namespace kickscene
