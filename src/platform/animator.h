#pragma once
// State-machine animator: plays the states of a controller, one per layer, with parameters, simple
// transitions and animation events. Playback advances in game time (or real time in UnscaledTime mode)
// in the animator's late step, after the game's frame step and routines, as the engine's animation pass
// does; play() takes effect at once, so the new state is readable in the same frame.
//
//   animator.play("save", 0, startTime);
//   animator.setBool("Shoot", true);
//   if (animator.currentState().isName("idle")) ...
//   animator.onEvent("onAnimEnd_Idle", this, &GoalKeeper::reset);   // in awake; a copy keeps no handlers
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animator_controller.h"
#include "platform/component.h"
#include "platform/event.h"

namespace platform {

struct AnimatorStateInfo {
    std::string name;          // empty without a controller
    float normalizedTime = 0;  // whole part: completed passes (goes on growing after a clip's end)
    float length = 0;          // seconds of one pass at the state's own speed
    float speed = 1;           // the state's speed (its multiplier parameter included)
    bool loop = false;
    bool isName(std::string_view n) const { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

class Animator : public Component {
  public:
    // Play's default time: restart the state only when switching to it, keep the time when it plays.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorControllerBase> controller);

    // Enters each layer's default state and resets the parameters to the controller's defaults. The same
    // controller again changes nothing.
    void setController(std::shared_ptr<AnimatorControllerBase> controller);
    const std::shared_ptr<AnimatorControllerBase>& controller() const { return controller_; }
    // Back to the default states and parameter values.
    void rebind();

    // layer -1: the first layer that has the state. An unknown state logs a warning and changes nothing.
    void play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void crossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = kKeepTime) {
        (void)duration;
        play(state, layer, normalizedTime);
    }

    // Parameters. Setting an unknown one adds it with that type; setting one as another type logs a
    // warning and is skipped; reading an unknown one gives 0 / false.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;  // also a trigger's state
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name) const { return findParameter(name) != nullptr; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    AnimatorStateInfo currentState(int layer = 0) const;
    std::shared_ptr<AnimationClip> currentClip(int layer = 0) const;
    bool isInState(std::string_view state, int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    // A state that does not loop has played to its end.
    bool stateFinished(int layer = 0) const;
    bool isInTransition(int layer = 0) const {
        (void)layer;
        return false;
    }
    int layerCount() const { return static_cast<int>(layers_.size()); }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Animation events by method name. Handlers run in registration order; an event nobody handles logs a
    // warning. A handler owned by an engine object is dropped once that object is destroyed.
    template <class Owner, class F>
    void onEvent(std::string method, Owner* owner, F&& fn) {
        handlers_.eventFor(std::move(method)).add(owner, std::forward<F>(fn));
    }
    void removeEventHandlers(const void* owner);
    bool hasEventHandler(std::string_view method) const;

    // Inverse kinematics goals the game sets in its IK pass (onIK), for the renderer to apply.
    template <class Owner, class F>
    void onIK(Owner* owner, F&& fn) {
        handlers_.ik.add(owner, std::forward<F>(fn));
    }
    void removeIKHandlers(const void* owner) { handlers_.ik.remove(owner); }
    void setIKPosition(AvatarIKGoal goal, const glm::vec3& position) { ik_[index(goal)].position = position; }
    void setIKPositionWeight(AvatarIKGoal goal, float weight) { ik_[index(goal)].weight = weight; }
    glm::vec3 ikPosition(AvatarIKGoal goal) const { return ik_[index(goal)].position; }
    float ikPositionWeight(AvatarIKGoal goal) const { return ik_[index(goal)].weight; }

    // Advances playback by dt seconds: what the late step does with the frame's time.
    void advance(float dt);

    // Hiding the object resets the animator to its default states and parameters when it is shown again,
    // unless the state is kept.
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override;

  private:
    struct Playback {
        int state = -1;     // index in the controller's layer
        float time = 0;     // normalised
        bool fresh = true;  // the next advance includes its start point
    };
    struct IKGoal {
        glm::vec3 position{0.0f};
        float weight = 0;
    };
    // Handlers are not copied with the animator: they belong to the original's neighbours.
    struct Handlers {
        Handlers() = default;
        Handlers(const Handlers&) {}
        Handlers& operator=(const Handlers&) { return *this; }
        Event<>& eventFor(std::string method);
        std::map<std::string, std::unique_ptr<Event<>>, std::less<>> events;
        Event<int> ik;  // layer
    };
    static std::size_t index(AvatarIKGoal g) { return static_cast<std::size_t>(g); }

    AnimatorParameter* findParameter(std::string_view name);
    const AnimatorParameter* findParameter(std::string_view name) const;
    AnimatorParameter* parameterForSet(std::string_view name, AnimatorParameterType type);
    const AnimatorState* stateOf(int layer) const;
    float stateSpeed(const AnimatorState& s) const;
    float clipLength(const AnimatorState& s) const;
    bool clipLoops(const AnimatorState& s) const;
    void enter(int layer, int state, float normalizedTime);
    void advanceLayer(int layer, float dt);
    bool conditionsHold(const AnimatorTransition& t) const;
    void tryTransition(int layer);
    void fire(const std::string& method);

    std::shared_ptr<AnimatorControllerBase> controller_;
    std::vector<Playback> layers_;
    std::vector<AnimatorParameter> parameters_;
    std::array<IKGoal, 4> ik_{};
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    bool resetOnEnable_ = false;
    Handlers handlers_;
};

}  // namespace platform
