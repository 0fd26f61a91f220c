#pragma once
// A person for the window to draw: jointed parts (head, torso, upper and lower arms and legs, hands,
// boots) in a kit, posed from an animator's current state and its normalised time. Scene builders say
// which motion each state plays; the pose is worked out here, so tests can ask where a figure's head or
// hands are without drawing it.
//
// The figure's own frame: feet at the origin, +y up, +z the way it faces, +x its right.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/object.h"
#include "platform/renderer.h"

namespace platform {

class Animator;
class Transform;

enum class Motion {
    Stand,          // at ease
    Ready,          // a keeper's crouch, gloves up
    Shuffle,        // the keeper's side step
    RunUp,          // the strides to the ball
    Kick,           // the kicking leg swings through
    FollowThrough,  // after the kick
    Dive,           // a keeper's dive; the game leans the body, the arms stretch out
    Catch,          // a keeper gathering a ball straight at him
    Celebrate,      // arms up, hopping
    Dejected,       // head down
    Walk,
    Run,
    Jump,  // arms up, off the ground
};

enum class KitPattern { Plain, Stripes, Hoops, Halves, Sleeves };

struct Kit {
    Color shirt{0.8f, 0.1f, 0.12f, 1.0f};
    Color second{1.0f, 1.0f, 1.0f, 1.0f};  // stripes, hoops, the other half or the sleeves
    KitPattern pattern = KitPattern::Plain;
    Color shorts{1.0f, 1.0f, 1.0f, 1.0f};
    Color socks{0.8f, 0.1f, 0.12f, 1.0f};
    Color boots{0.1f, 0.1f, 0.1f, 1.0f};
    int number = 0;  // on the back; 0 for none
    bool gloves = false;
    Color gloveColor{0.95f, 0.95f, 0.95f, 1.0f};
    Color numberColor() const;  // light on a dark shirt, dark on a light one
};

struct Face {
    Color skin{0.86f, 0.66f, 0.5f, 1.0f};
    Color hair{0.2f, 0.13f, 0.08f, 1.0f};
    bool longHair = false;
};

// The kit a kit picture stands for, made from the picture's name (its item number when it ends in one):
// the same picture is the same kit every run, and neighbouring items differ.
Kit kitFromPicture(std::string_view name);
Face faceFromPicture(std::string_view name);

enum class Joint : std::size_t {
    Pelvis,
    Chest,  // the middle of the shoulder line
    Head,   // the head's centre
    ShoulderL,
    ElbowL,
    HandL,
    ShoulderR,
    ElbowR,
    HandR,
    HipL,
    KneeL,
    AnkleL,
    ToeL,
    HipR,
    KneeR,
    AnkleR,
    ToeR,
    Count
};

struct FigurePose {
    std::array<glm::vec3, static_cast<std::size_t>(Joint::Count)> joints{};
    glm::vec3& operator[](Joint j) { return joints[static_cast<std::size_t>(j)]; }
    const glm::vec3& operator[](Joint j) const { return joints[static_cast<std::size_t>(j)]; }
    float height = 1.8f;
};

// Sizes of the parts for a figure of a given height.
namespace figurebody {
inline constexpr float kHeadRadius = 0.065f;  // all times the height
inline constexpr float kLimbRadius = 0.028f;
inline constexpr float kTorsoHalfWidth = 0.1f;
inline constexpr float kUpperArm = 0.175f, kForearm = 0.16f;
}  // namespace figurebody

// The pose of a motion at a normalised time (looping motions repeat each whole pass).
// `approach` is where the run-up takes the figure (in its frame), where it kicks.
FigurePose poseFigure(Motion motion, float normalizedTime, float height,
                      const glm::vec3& approach = glm::vec3(0.0f, 0.0f, 0.45f));
// Bends an arm so that its hand reaches towards a point in the figure's frame, as far as the arm goes.
void reachFor(FigurePose& pose, bool left, const glm::vec3& goal);

class FigureRenderer : public Renderer {
  public:
    FigureRenderer();

    float height() const { return height_; }
    void setHeight(float h);  // also the local bounds

    Kit kit;
    Face face;
    // The renderers the game dresses (their material's main picture is the kit or the face): the figure
    // wears what they carry and they are not drawn themselves while it is.
    Ref<Renderer> kitFrom, faceFrom;
    // Which of kitFrom's materials carries the kit, and which (if any) a number picture ending in the
    // number worn on the back.
    int kitSlot = 0;
    int numberSlot = -1;
    // Whose state poses the figure; unset, the nearest animator on its object or above it.
    Ref<Animator> animator;
    // Animator state name to motion; any other state (or no animator) plays `rest`.
    std::vector<std::pair<std::string, Motion>> motions;
    Motion rest = Motion::Stand;
    glm::vec3 approach{0.0f, 0.0f, 0.45f};
    // Worn on the head: the first of headWear shown is drawn as a hat by its renderer's shape and colour;
    // when hairFrom is set the long hair shows only while one of them is shown. Neither is drawn by itself.
    std::vector<Ref<GameObject>> headWear, hairFrom;
    const Renderer* shownHeadWear() const;
    // Hands reach for these when set (a keeper's gloves).
    Ref<Transform> leftHandGoal, rightHandGoal;

    void remapReferences(const CloneMap& map) override;

    Kit currentKit() const;
    float opacity() const;  // the kit material's alpha
    Face currentFace() const;
    Motion currentMotion(float& normalizedTime) const;
    FigurePose pose() const;  // in the figure's frame, hand goals included
    glm::vec3 worldPoint(Joint j) const;

  private:
    const Animator* findAnimator() const;
    float height_ = 1.8f;
};

}  // namespace platform
