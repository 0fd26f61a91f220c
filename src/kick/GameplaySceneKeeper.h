#pragma once
// The keeper's part of the gameplay scene: the keeper with its body colliders, animator and dive, its
// hidden timing twin, the difficulty table with the animation controllers per level, and the target
// marker the keeper defends.
#include <memory>

namespace platform {
class Animator;
class AnimatorController;
class GameObject;
class World;
}  // namespace platform

class BallTarget;
class GoalKeeper;
class GoalKeeperBody;
class GoalKeeperClone;
class GoalKeeperHorizontalFly;
class GoalKeeperLevel;

namespace kickscene {

struct KickScene;

// Seconds of the save states; the full reach comes at their end.
inline constexpr float kSaveLength = 1.0f;
inline constexpr float kKeeperZ = -0.5f;

struct KeeperPieces {
    platform::GameObject* keeper = nullptr;  // "GoalKeeper"
    GoalKeeper* goalKeeper = nullptr;
    GoalKeeperHorizontalFly* fly = nullptr;
    GoalKeeperBody* body = nullptr;
    platform::Animator* animator = nullptr;
    platform::GameObject* trunk = nullptr;  // capsule
    platform::GameObject* head = nullptr;
    platform::GameObject* leftGlove = nullptr;  // the keeper's left: world +x
    platform::GameObject* rightGlove = nullptr;
    platform::GameObject* twin = nullptr;  // "GoalKeeperClone"
    GoalKeeperClone* clone = nullptr;
    platform::Animator* twinAnimator = nullptr;
    platform::GameObject* levelObject = nullptr;  // "GoalKeeperLevel"
    GoalKeeperLevel* level = nullptr;
    BallTarget* ballTarget = nullptr;
    platform::GameObject* endPoint = nullptr;
};

// States "idle", "move left", "move right", "save", "save center"; floats "direction", "distance", "height",
// integer "move". The twin's version rests in a looping "save".
std::shared_ptr<platform::AnimatorController> makeKeeperController(int level);
std::shared_ptr<platform::AnimatorController> makeKeeperTwinController(int level);

// Needs the kick scene's goal and ball; wires the ball's shot controller to the keeper.
KeeperPieces buildGoalKeeper(platform::World& world, const KickScene& kick);

}  // namespace kickscene
