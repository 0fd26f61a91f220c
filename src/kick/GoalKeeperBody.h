#pragma once
// The keeper's body as the physics sees it: a capsule for the trunk and a sphere per glove, placed every
// animation pass from the animator's state, its normalised time and the blend parameters "direction",
// "distance" and "height", with the gloves pulled towards the inverse-kinematics goals the keeper sets.
// This is the save animation's motion: a dive leans the trunk towards the side and the target height and
// carries the gloves out to the point the blend parameters name, so saves are real contacts.
//
// On the keeper's timing twin the same component runs in reach mode: it holds the save's end pose for the
// current parameters and places the twin's reach markers at the gloves, which the sideways dive measures.
//
// Poses are in the keeper's own frame: +z towards the kicker, +x the keeper's right, feet at the origin.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

struct KeeperPoseInput {
    enum class Stance { Stand, Dive, Centre };
    Stance stance = Stance::Stand;
    float extension = 0.0f;  // 0 standing .. 1 the save's full reach
    float side = 1.0f;       // +1 the dive goes to the keeper's right (+x), -1 to its left
    float distance = 0.0f;   // blend parameters, 0..1
    float height = 0.0f;
    glm::vec3 leftGoal{0.0f}, rightGoal{0.0f};  // glove goals
    float leftWeight = 0.0f, rightWeight = 0.0f;
};

struct KeeperPose {
    glm::vec3 bodyCenter{0.0f};
    glm::quat bodyRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the trunk's +y runs feet to head
    glm::vec3 leftHand{0.0f}, rightHand{0.0f};
};

// Sizes of a keeper about 1.85 m tall.
namespace keeperbody {
inline constexpr float kHeight = 1.85f;
inline constexpr float kBodyRadius = 0.2f;
inline constexpr float kHandRadius = 0.11f;
inline constexpr float kShoulderHeight = 1.5f;
inline constexpr float kShoulderHalfWidth = 0.2f;
inline constexpr float kArmLength = 0.7f;
// Sideways and height ranges the save's blend parameters span (the keeper's own ranges).
inline constexpr float kMinDistance = 0.4f, kMaxDistance = 2.4f;
inline constexpr float kMinHeight = 0.3f, kMaxHeight = 1.8f;
// Extension over the save's normalised time: the full reach comes at the clip's end.
float saveExtension(float normalizedTime);
}  // namespace keeperbody

KeeperPose keeperPose(const KeeperPoseInput& in);

class GoalKeeperBody : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Transform> _body;  // trunk capsule (and the head under it)
    platform::Ref<platform::Transform> _leftHand, _rightHand;
    // Twin mode: always the save's end pose, without glove goals.
    bool _reachOnly = false;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    // The keeper's look model, mounted on the keeper: from now on it takes the trunk's pose (lean and dive
    // included) and the trunk's own stand-in shape is no longer drawn. A look moved off the keeper (the
    // level-end staging) is left where it was put.
    void wearLook(platform::Transform& look);
    platform::Ref<platform::Transform> _look;

    // Places the parts for the animator's current state; the animation pass calls it.
    void apply();
    KeeperPoseInput currentInput() const;

  private:
    void onAnimatorIK(int layer);
};
