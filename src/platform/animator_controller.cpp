/*
 * Builds the state machines that animators play and lets an override swap their clips. States and
 * transitions are added through layer(), which creates the layer on demand, and come back as
 * references for the caller to fill in. An override owns no states: source() leads down to the
 * base controller's, while clipFor checks its own replacements before asking the base.
 */
#include "platform/animator_controller.h"

namespace platform {

const AnimatorState* AnimatorLayer::state(std::string_view n) const {
    for (const auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

// A default name that matches no state falls back to the first state; only an empty layer gives
// null.
const AnimatorState* AnimatorLayer::entryState() const {
    if (states.empty()) return nullptr;
    if (const AnimatorState* s = defaultState.empty() ? nullptr : state(defaultState)) return s;
    return &states.front();
}

AnimatorLayer& AnimatorController::layer(int index) {
    if (index < 0) index = 0;
    // On an empty controller, layer(2) makes "Base Layer", "Layer 1" and "Layer 2". Adding layers
    // can move the others, so earlier references may dangle.
    while (static_cast<int>(layers_.size()) <= index)
        layers_.push_back(AnimatorLayer{
            layers_.empty() ? "Base Layer" : "Layer " + std::to_string(layers_.size()), {}, {}, {}});
    return layers_[static_cast<std::size_t>(index)];
}

AnimatorState& AnimatorController::addState(std::string name, float length, bool loop, int layerIndex) {
    // The clip takes the state's name, which is then the key for setOverride.
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    return addState(std::move(name), std::move(clip), layerIndex);
}

AnimatorState& AnimatorController::addState(std::string name, std::shared_ptr<AnimationClip> clip,
                                            int layerIndex) {
    AnimatorLayer& l = layer(layerIndex);
    l.states.push_back(AnimatorState{std::move(name), std::move(clip), 1.0f, {}});
    return l.states.back();
}

// As stored, with no conditions and no exit time, the animator never takes it; the caller must set
// one through the reference before adding another.
AnimatorTransition& AnimatorController::addTransition(std::string from, std::string to, int layerIndex) {
    AnimatorLayer& l = layer(layerIndex);
    l.transitions.push_back(AnimatorTransition{std::move(from), std::move(to), {}, false, 1.0f});
    return l.transitions.back();
}

// The event lands on the clip, so other states using that clip get it too.
void AnimatorController::addEvent(std::string_view stateName, float normalizedTime, std::string method) {
    for (auto& l : layers_)
        for (auto& s : l.states)
            if (s.name == stateName && s.clip) s.clip->addEvent(normalizedTime, method);
}

void AnimatorController::addParameter(AnimatorParameter p) {
    for (auto& q : parameters_)
        if (q.name == p.name) {
            // The same name replaces type and value in place, so names stay unique.
            q = std::move(p);
            return;
        }
    parameters_.push_back(std::move(p));
}

void AnimatorController::addFloat(std::string name, float value) {
    addParameter(AnimatorParameter{std::move(name), AnimatorParameterType::Float, value, 0, false});
}
void AnimatorController::addInt(std::string name, int value) {
    addParameter(AnimatorParameter{std::move(name), AnimatorParameterType::Int, 0.0f, value, false});
}
void AnimatorController::addBool(std::string name, bool value) {
    addParameter(AnimatorParameter{std::move(name), AnimatorParameterType::Bool, 0.0f, 0, value});
}
void AnimatorController::addTrigger(std::string name) {
    addParameter(AnimatorParameter{std::move(name), AnimatorParameterType::Trigger, 0.0f, 0, false});
}

const AnimatorController& OverrideController::source() const {
    static const AnimatorController empty;  // an override made over nothing plays no state
    return base_ ? base_->source() : empty;
}

std::shared_ptr<AnimationClip> OverrideController::clipFor(const AnimatorState& state) const {
    if (state.clip) {
        // Keyed by the original clip's name, so every state using that clip is replaced; a
        // replacement is not looked up again.
        auto it = overrides_.find(state.clip->name());
        if (it != overrides_.end()) return it->second;
    }
    return base_ ? base_->clipFor(state) : state.clip;
}

// A null replacement removes the override.
void OverrideController::setOverride(const std::string& originalClip,
                                     std::shared_ptr<AnimationClip> replacement) {
    if (replacement)
        overrides_[originalClip] = std::move(replacement);
    else if (auto it = overrides_.find(originalClip); it != overrides_.end())
        overrides_.erase(it);
}

std::shared_ptr<AnimationClip> OverrideController::override(std::string_view originalClip) const {
    auto it = overrides_.find(originalClip);
    return it == overrides_.end() ? nullptr : it->second;
}

}  // namespace platform
