#pragma once
// Animation controllers: named states per layer, each playing a clip, with parameters and simple
// transitions between states. An override controller plays the states of another controller with some
// of its clips replaced (a map from the original clip's name to the replacement).
//
//   auto c = std::make_shared<platform::AnimatorController>("Player1");
//   c->addState("Idle", 2.0f, true);
//   c->addState("Kick", 1.2f).speedParameter = "Speed";
//   c->addBool("Shoot");
//   c->addTransition("Idle", "Kick").when("Shoot");
//   c->addEvent("Kick", 0.4f, "ShootBall");
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/resources.h"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;  // bools and triggers
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Taken when every condition holds (and, with an exit time, once the state's normalised time reached
// it). Triggers it reads are consumed. An empty source means any state other than the target.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;

    AnimatorTransition& when(std::string parameter,
                             AnimatorCondition::Mode mode = AnimatorCondition::Mode::If,
                             float threshold = 0.0f) {
        conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorTransition& exitAt(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed, when set
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty

    const AnimatorState* state(std::string_view name) const;
    const AnimatorState* entryState() const;
};

class AnimatorController;

// What an animator plays: a controller, or an override of one.
class AnimatorControllerBase : public Asset {
  public:
    using Asset::Asset;
    // The state machine played.
    virtual const AnimatorController& source() const = 0;
    // The clip a state plays here.
    virtual std::shared_ptr<AnimationClip> clipFor(const AnimatorState& state) const { return state.clip; }
};

class AnimatorController : public AnimatorControllerBase {
  public:
    explicit AnimatorController(std::string name = {}) : AnimatorControllerBase(std::move(name)) {}
    const AnimatorController& source() const override { return *this; }

    // A state playing its own clip of the state's name; layers are made as needed.
    AnimatorState& addState(std::string name, float length, bool loop = false, int layer = 0);
    AnimatorState& addState(std::string name, std::shared_ptr<AnimationClip> clip, int layer = 0);
    AnimatorTransition& addTransition(std::string from, std::string to, int layer = 0);
    // An event on the clip of a state (in every layer that has the state).
    void addEvent(std::string_view state, float normalizedTime, std::string method);

    void addFloat(std::string name, float value = 0.0f);
    void addInt(std::string name, int value = 0);
    void addBool(std::string name, bool value = false);
    void addTrigger(std::string name);

    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    AnimatorLayer& layer(int index);  // made when missing
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

  private:
    void addParameter(AnimatorParameter p);
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
};

class OverrideController : public AnimatorControllerBase {
  public:
    OverrideController(std::string name, std::shared_ptr<AnimatorControllerBase> base)
        : AnimatorControllerBase(std::move(name)), base_(std::move(base)) {}

    const AnimatorController& source() const override;
    std::shared_ptr<AnimationClip> clipFor(const AnimatorState& state) const override;

    const std::shared_ptr<AnimatorControllerBase>& base() const { return base_; }
    // Replaces the clip named originalClip wherever the base plays it; null restores the original.
    void setOverride(const std::string& originalClip, std::shared_ptr<AnimationClip> replacement);
    std::shared_ptr<AnimationClip> override(std::string_view originalClip) const;
    std::size_t overrideCount() const { return overrides_.size(); }

  private:
    std::shared_ptr<AnimatorControllerBase> base_;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> overrides_;
};

}  // namespace platform
