/*
 * Draws the keeper as a trunk and two gloves, posed by calculation from the animator's parameters
 * and state. Each inverse-kinematics pass gathers those values, computes a pose in the keeper's
 * own space and writes it to the scene objects in world space. The pose function reads nothing but
 * its input, so equal inputs give equal poses. An attached look replaces the trunk's shape and
 * follows the same pose.
 */
#include "kick/GoalKeeperBody.h"

#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/clone.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/math.h"
#include "platform/renderer.h"
#include "platform/transform.h"

namespace keeperbody {

// Eases in and out: a quarter of the way through gives 0.156, half gives 0.5. The clamp holds the
// full stretch after the animation's end, when the normalised time runs past 1.
float saveExtension(float normalizedTime) {
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace keeperbody

namespace {

using namespace keeperbody;

// Gloves held in front of the chest, ready.
constexpr glm::vec3 kRestRight{0.25f, 1.1f, 0.3f};
// Both rest points are in the keeper's space, with x to his right and z to his front.
constexpr glm::vec3 kRestLeft{-0.25f, 1.1f, 0.3f};
constexpr float kMaxLean = 1.05f;  // radians, about 60 degrees from upright
// Offset of each glove from the shared aim, so their centres end up 0.18 apart.
constexpr float kGloveGap = 0.09f;

glm::vec3 clampLength(const glm::vec3& v, float maxLength) {
    const float l = glm::length(v);
    return l > maxLength && l > 0.0f ? v * (maxLength / l) : v;
}

// Limits the arm first and lifts the glove to its lowest height second, so an aim below the ground
// ends on the grass.
glm::vec3 reach(const glm::vec3& shoulder, const glm::vec3& aim) {
    glm::vec3 hand = shoulder + clampLength(aim - shoulder, kArmLength);
    hand.y = std::max(hand.y, kHandRadius);
    return hand;
}

}  // namespace

KeeperPose keeperPose(const KeeperPoseInput& in) {
    const float e = std::clamp(in.extension, 0.0f, 1.0f);
    const float s = in.side >= 0.0f ? 1.0f : -1.0f;
    const float h = std::clamp(in.height, 0.0f, 1.0f);
    // Turns the 0 to 1 blend values back into metres-like offsets: 0 gives the minimum, 1 the
    // maximum, and the clamps stop stray values from stretching the pose.
    const float x = kMinDistance + std::clamp(in.distance, 0.0f, 1.0f) * (kMaxDistance - kMinDistance);
    const float y = kMinHeight + h * (kMaxHeight - kMinHeight);

    glm::vec3 feet(0.0f);
    float lean = 0.0f;
    glm::vec3 aimRight = kRestRight, aimLeft = kRestLeft;
    bool reachOut = false;
    switch (in.stance) {
        case KeeperPoseInput::Stance::Stand:
            break;
        case KeeperPoseInput::Stance::Centre: {
            // Up on the toes for a high ball, down on the knees for a low one, gloves together at its height.
            const float crouch = std::max(0.0f, kShoulderHeight - std::max(y + 0.3f, 0.8f));
            feet.y = e * (std::max(0.0f, y - 1.2f) * 0.8f - crouch);
            const glm::vec3 p(0.0f, y, 0.3f);
            aimRight = p + glm::vec3(kGloveGap, 0.0f, 0.0f);
            aimLeft = p - glm::vec3(kGloveGap, 0.0f, 0.0f);
            reachOut = true;
            break;
        }
        case KeeperPoseInput::Stance::Dive: {
            // The trunk tips over from the feet towards the blend point, springing up for a high ball; the
            // sideways flight itself is the dive's (GoalKeeperHorizontalFly).
            const float lift = 0.3f * h;
            feet = glm::vec3(0.0f, lift * e, 0.0f);
            // The angle is measured from the lifted feet, hence y less the lift. A sideways 1 over
            // a height of 1 leans 0.785, or 45 degrees; 2 over 1 would be 1.107 and is cut to
            // 1.05. The floor of 0.05 keeps the height positive for very low balls.
            lean = e * std::clamp(std::atan2(x, std::max(y - lift, 0.05f)), 0.0f, kMaxLean);
            const glm::vec3 p(s * x, y, 0.15f);
            aimRight = p;
            aimLeft = p;
            reachOut = true;
            break;
        }
    }

    // A positive turn about z tips the trunk towards -x, so the sign is reversed to lean to the
    // chosen side.
    const glm::quat rot = glm::angleAxis(-s * lean, glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec3 axis = rot * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 across = rot * glm::vec3(1.0f, 0.0f, 0.0f);
    KeeperPose pose;
    pose.bodyRotation = rot;
    pose.bodyCenter = feet + axis * (kHeight * 0.5f);
    // A flat dive lies on the grass, not in it.
    if (pose.bodyCenter.y < kBodyRadius) {
        const float up = kBodyRadius - pose.bodyCenter.y;
        feet.y += up;
        pose.bodyCenter.y += up;
    }
    const glm::vec3 shoulder = feet + axis * kShoulderHeight;
    const glm::vec3 shoulderRight = shoulder + across * kShoulderHalfWidth;
    const glm::vec3 shoulderLeft = shoulder - across * kShoulderHalfWidth;
    const glm::vec3 restRight = feet + rot * kRestRight;
    const glm::vec3 restLeft = feet + rot * kRestLeft;
    // The dive's gloves are spread along the tilted shoulder line, which is known only after the
    // lean; the centre stance has no tilt and spread them along x already.
    if (in.stance == KeeperPoseInput::Stance::Dive) {
        aimRight += across * kGloveGap;
        aimLeft -= across * kGloveGap;
    }
    // The extension blends from the resting glove, which tilts with the trunk, to the aim, which
    // does not. Standing skips the arm limit and keeps the resting place.
    glm::vec3 right = reachOut ? reach(shoulderRight, platform::lerp(restRight, aimRight, e)) : restRight;
    glm::vec3 left = reachOut ? reach(shoulderLeft, platform::lerp(restLeft, aimLeft, e)) : restLeft;

    // The inverse-kinematics pass pulls each glove from the animated pose towards its goal.
    const float wr = std::clamp(in.rightWeight, 0.0f, 1.0f);
    const float wl = std::clamp(in.leftWeight, 0.0f, 1.0f);
    if (wr > 0.0f) right = reach(shoulderRight, platform::lerp(right, in.rightGoal, wr));
    if (wl > 0.0f) left = reach(shoulderLeft, platform::lerp(left, in.leftGoal, wl));
    pose.rightHand = right;
    pose.leftHand = left;
    return pose;
}

void GoalKeeperBody::awake() {
    if (!_animator) _animator = getComponent<platform::Animator>();
}

void GoalKeeperBody::start() {
    if (platform::Animator* animator = _animator.get())
        animator->onIK(this, [this](int layer) { onAnimatorIK(layer); });
    // Gives the figure a pose before the first animator pass.
    apply();
}

void GoalKeeperBody::onDestroy() {
    if (platform::Animator* animator = _animator.get()) animator->removeIKHandlers(this);
}

void GoalKeeperBody::remapReferences(const platform::CloneMap& map) {
    map.remap(_animator);
    map.remap(_body);
    map.remap(_leftHand);
    map.remap(_rightHand);
    map.remap(_look);
}

void GoalKeeperBody::onAnimatorIK(int layer) {
    // The callback comes with a layer number; one layer is enough to pose the whole body.
    if (layer == 0) apply();
}

KeeperPoseInput GoalKeeperBody::currentInput() const {
    KeeperPoseInput in;
    const platform::Animator* animator = _animator.get();
    // Without an animator the pose is built from the input's default values.
    if (!animator) return in;
    in.distance = animator->getFloat("distance");
    in.height = animator->getFloat("height");
    // "direction" is the world side of the target (1 towards +x); the pose wants the keeper's own side.
    const float worldSide = animator->getFloat("direction") >= 0.5f ? 1.0f : -1.0f;
    // A keeper facing the other way has a right of -x, so a target towards +x gives -1 and lies on
    // his left.
    in.side = transform().right().x * worldSide >= 0.0f ? 1.0f : -1.0f;
    // In this mode the animator's state is ignored: the stretch is full from the start, the hand
    // goals are not read, and the same 0.1 limit as GoalKeeper's choice of save picks the stance.
    if (_reachOnly) {
        in.stance = in.distance < 0.1f ? KeeperPoseInput::Stance::Centre : KeeperPoseInput::Stance::Dive;
        in.extension = 1.0f;
        return in;
    }
    const platform::AnimatorStateInfo state = animator->currentState();
    if (state.isName("save")) {
        in.stance = KeeperPoseInput::Stance::Dive;
    } else if (state.isName("save center")) {
        in.stance = KeeperPoseInput::Stance::Centre;
    } else {
        // Any other state keeps the default stance and hand weights.
        return in;
    }
    in.extension = keeperbody::saveExtension(state.normalizedTime);
    const platform::Transform& self = transform();
    // GoalKeeper sets the hand goals in world space, while the pose is computed in the keeper's,
    // so they are converted here.
    in.leftGoal = self.inverseTransformPoint(animator->ikPosition(platform::AvatarIKGoal::LeftHand));
    in.rightGoal = self.inverseTransformPoint(animator->ikPosition(platform::AvatarIKGoal::RightHand));
    in.leftWeight = animator->ikPositionWeight(platform::AvatarIKGoal::LeftHand);
    in.rightWeight = animator->ikPositionWeight(platform::AvatarIKGoal::RightHand);
    return in;
}

void GoalKeeperBody::wearLook(platform::Transform& look) {
    _look = &look;
    // The look's hands are drawn where the gloves are.
    if (auto* figure = look.gameObject().getComponent<platform::FigureRenderer>()) {
        figure->leftHandGoal = _leftHand;
        figure->rightHandGoal = _rightHand;
    }
    if (platform::Transform* body = _body.get())
        if (auto* shape = body->gameObject().getComponent<platform::Renderer>()) shape->setEnabled(false);
    apply();
}

void GoalKeeperBody::apply() {
    const KeeperPose pose = keeperPose(currentInput());
    const platform::Transform& self = transform();
    if (platform::Transform* body = _body.get())
        body->setPositionAndRotation(self.transformPoint(pose.bodyCenter),
                                     self.rotation() * pose.bodyRotation);
    // The look stands on the trunk's feet: the trunk's centre less half its height along its own axis.
    if (platform::Transform* look = _look.get(); look && look->parent() == &self) {
        look->setLocalPosition(pose.bodyCenter - pose.bodyRotation * glm::vec3(0.0f, kHeight * 0.5f, 0.0f));
        look->setLocalRotation(pose.bodyRotation);
    }
    // The gloves get a position only and keep their own rotation.
    if (platform::Transform* hand = _leftHand.get()) hand->setPosition(self.transformPoint(pose.leftHand));
    if (platform::Transform* hand = _rightHand.get()) hand->setPosition(self.transformPoint(pose.rightHand));
}
