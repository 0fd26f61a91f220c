#pragma once
// The kick core's cameras and kicker in the gameplay scene: the main camera's manager wired to the ball,
// its look-at and the slow motion at the goal centre; the kicker model standing on its kick spot beside
// the ball, with its three animation sets.
#include <array>

#include "kick/GameplaySceneKick.h"

namespace platform {
class Animator;
class GameObject;
class World;
}  // namespace platform

class CameraManager;
class PlayerAttributeController;
class PlayerScript;
class SlowMotion;
class SmoothLookAt;

namespace kickscene {

// Where the kicker stands, in the ball's frame (x sideways, z towards the goal): left of and behind it,
// far enough aside that the camera behind the ball sees past him into the goal.
inline constexpr float kKickSpotX = -1.3f;
inline constexpr float kKickSpotZ = -0.8f;
// Where his run-up takes him (his hips, in the ball's frame): the right foot swings through the ball while
// his body stays left of the camera's line over the ball.
inline constexpr float kStrikeX = -0.42f;
inline constexpr float kStrikeZ = -0.38f;
// A person-sized body: a capsule trunk and legs, a head on top.
inline constexpr float kKickerBodyRadius = 0.22f;
inline constexpr float kKickerBodyHeight = 1.5f;
inline constexpr float kKickerHeadRadius = 0.12f;

// The animation sets' timings in seconds, before the "Speed" multiplier of the run-up.
struct KickerAnimationTiming {
    float idle;
    float runUp;
    float shot;
};
inline constexpr std::array<KickerAnimationTiming, 3> kKickerAnimations{{
    {2.0f, 0.30f, 0.50f},  // "Player1"
    {2.4f, 0.36f, 0.55f},  // "Player2"
    {1.8f, 0.42f, 0.60f},  // "Player3"
}};

struct CameraRigPieces {
    CameraManager* manager = nullptr;
    SmoothLookAt* lookAt = nullptr;
    platform::GameObject* slowMotionObject = nullptr;  // "SlowMotion", at the goal centre
    SlowMotion* slowMotion = nullptr;
};

struct KickerPieces {
    platform::GameObject* kicker = nullptr;    // "Player"
    platform::GameObject* kickSpot = nullptr;  // "KickSpot", under the ball
    platform::GameObject* body = nullptr;
    platform::GameObject* head = nullptr;
    PlayerScript* script = nullptr;
    PlayerAttributeController* attributes = nullptr;
    platform::Animator* animator = nullptr;
};

// Wires the main camera's manager to the ball and adds the look-at and the slow motion.
CameraRigPieces buildCameraRig(platform::World& world, const CameraPieces& camera, const BallPieces& ball);
// Registers "Player1" to "Player3" in the current engine's resources, unless they are there already.
void registerKickerAnimations();
KickerPieces buildKicker(platform::World& world, const BallPieces& ball);

}  // namespace kickscene
