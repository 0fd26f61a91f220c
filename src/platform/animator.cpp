/*
 * Runs a controller's states in time and calls the handlers of the animation events passed on the
 * way. The controller is shared and only read here; an animator keeps its own playback position
 * per layer and its own copy of the parameters, both refilled by rebind. Each frame lateUpdate
 * feeds advance, which for each layer moves the time, fires the events crossed, then tries one
 * transition, and raises the IK handlers last. Both play and transitions change state through
 * enter, and state queries go through stateOf, which gives null when there is nothing to read.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

namespace {
const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator(std::shared_ptr<AnimatorControllerBase> controller) : controller_(std::move(controller)) {
    rebind();
}

Event<>& Animator::Handlers::eventFor(std::string method) {
    auto it = events.find(method);
    if (it == events.end()) it = events.emplace(std::move(method), std::make_unique<Event<>>()).first;
    return *it->second;
}

void Animator::setController(std::shared_ptr<AnimatorControllerBase> controller) {
    if (controller == controller_) return;
    controller_ = std::move(controller);
    rebind();
}

void Animator::rebind() {
    layers_.clear();
    parameters_.clear();
    if (!controller_) return;
    const AnimatorController& src = controller_->source();
    parameters_ = src.parameters();
    layers_.resize(src.layers().size());
    // A layer without states keeps state -1, which stateOf reports as null.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& l = src.layers()[i];
        if (const AnimatorState* s = l.entryState())
            enter(static_cast<int>(i), static_cast<int>(s - l.states.data()), 0.0f);
    }
}

// Indices must already be valid for the layer. Marking it fresh lets the next advance fire an
// event sitting exactly at the start time.
void Animator::enter(int layer, int state, float normalizedTime) {
    Playback& p = layers_[static_cast<std::size_t>(layer)];
    p.state = state;
    p.time = normalizedTime;
    p.fresh = true;
}

// Checks against both the playback list and the controller, whose layers can change in number
// after rebind. The pointer leads into the controller's own state list, so don't keep it while
// states are added.
const AnimatorState* Animator::stateOf(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    const auto& layers = controller_->source().layers();
    if (layer >= static_cast<int>(layers.size())) return nullptr;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    const int i = layers_[static_cast<std::size_t>(layer)].state;
    return i >= 0 && i < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(i)] : nullptr;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        Log::warning("Animator.Play: no controller on \"" + gameObject().name() + "\"");
        return;
    }
    const auto& layers = controller_->source().layers();
    if (layers_.size() < layers.size()) layers_.resize(layers.size());  // the controller grew
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        if (layer >= 0 && i != layer) continue;
        const AnimatorLayer& l = layers[static_cast<std::size_t>(i)];
        const AnimatorState* s = l.state(state);
        if (!s) continue;
        const int index = static_cast<int>(s - l.states.data());
        if (normalizedTime == kKeepTime) {
            // The default time leaves a state that is already current alone, even one that has
            // finished; pass 0 to replay it.
            if (layers_[static_cast<std::size_t>(i)].state == index) return;
            normalizedTime = 0.0f;
        }
        enter(i, index, normalizedTime);
        return;
    }
    Log::warning("Animator.Play: state \"" + std::string(state) + "\" not found on \"" + gameObject().name() +
                 "\"");
}

// ---- Parameters ---------------------------------------------------------------------------------------

AnimatorParameter* Animator::findParameter(std::string_view name) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::findParameter(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// Callers write through the pointer at once, as a later push_back may move the parameters. A
// parameter added here is gone after rebind.
AnimatorParameter* Animator::parameterForSet(std::string_view name, AnimatorParameterType type) {
    AnimatorParameter* p = findParameter(name);
    if (!p) {
        parameters_.push_back(AnimatorParameter{std::string(name), type, 0.0f, 0, false});
        return &parameters_.back();
    }
    if (p->type != type) {
        Log::warning("Animator: parameter \"" + std::string(name) + "\" is a " + typeName(p->type) +
                     ", not a " + typeName(type));
        return nullptr;
    }
    return p;
}

void Animator::setBool(std::string_view name, bool value) {
    if (auto* p = parameterForSet(name, AnimatorParameterType::Bool)) p->boolValue = value;
}
bool Animator::getBool(std::string_view name) const {
    const auto* p = findParameter(name);
    return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) &&
           p->boolValue;
}
void Animator::setInteger(std::string_view name, int value) {
    if (auto* p = parameterForSet(name, AnimatorParameterType::Int)) p->intValue = value;
}
int Animator::getInteger(std::string_view name) const {
    const auto* p = findParameter(name);
    return p && p->type == AnimatorParameterType::Int ? p->intValue : 0;
}
void Animator::setFloat(std::string_view name, float value) {
    if (auto* p = parameterForSet(name, AnimatorParameterType::Float)) p->floatValue = value;
}
float Animator::getFloat(std::string_view name) const {
    const auto* p = findParameter(name);
    return p && p->type == AnimatorParameterType::Float ? p->floatValue : 0.0f;
}
// Stays set until a taken transition that tests it clears it, or until resetTrigger or rebind.
void Animator::setTrigger(std::string_view name) {
    if (auto* p = parameterForSet(name, AnimatorParameterType::Trigger)) p->boolValue = true;
}
void Animator::resetTrigger(std::string_view name) {
    if (auto* p = parameterForSet(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}

// ---- State queries ------------------------------------------------------------------------------------

float Animator::stateSpeed(const AnimatorState& s) const {
    // A speed parameter that is missing or not a float reads as 0 and holds the state still.
    return s.speedParameter.empty() ? s.speed : s.speed * getFloat(s.speedParameter);
}

float Animator::clipLength(const AnimatorState& s) const {
    auto clip = controller_->clipFor(s);
    return clip ? clip->length() : 0.0f;
}

bool Animator::clipLoops(const AnimatorState& s) const {
    auto clip = controller_->clipFor(s);
    return clip && clip->loop();
}

AnimatorStateInfo Animator::currentState(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = stateOf(layer);
    if (!s) return info;
    info.name = s->name;
    info.normalizedTime = layers_[static_cast<std::size_t>(layer)].time;
    info.speed = stateSpeed(*s);
    const float len = clipLength(*s);
    // A 2 second clip at speed 4 lasts 0.5 seconds; at speed 0 or below the plain clip length is
    // given. The animator's own speed_ is left out.
    info.length = info.speed > 0.0f ? len / info.speed : len;
    info.loop = clipLoops(*s);
    return info;
}

std::shared_ptr<AnimationClip> Animator::currentClip(int layer) const {
    const AnimatorState* s = stateOf(layer);
    return s ? controller_->clipFor(*s) : nullptr;
}

bool Animator::isInState(std::string_view state, int layer) const {
    const AnimatorState* s = stateOf(layer);
    return s && s->name == state;
}

float Animator::normalizedTime(int layer) const {
    return stateOf(layer) ? layers_[static_cast<std::size_t>(layer)].time : 0.0f;
}

bool Animator::stateFinished(int layer) const {
    const AnimatorState* s = stateOf(layer);
    return s && !clipLoops(*s) && layers_[static_cast<std::size_t>(layer)].time >= 1.0f;
}

// ---- Playback -----------------------------------------------------------------------------------------

void Animator::advance(float dt) {
    if (!controller_) return;
    // The size is read again each round, since an event handler may change the controller or the
    // layers.
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i)
        advanceLayer(i, dt);
    if (handlers_.ik.hasSubscribers()) handlers_.ik.raise(0);
}

void Animator::advanceLayer(int layer, float dt) {
    const AnimatorState* s = stateOf(layer);
    if (!s) return;
    Playback& p = layers_[static_cast<std::size_t>(layer)];
    const float len = clipLength(*s);
    const float rate = dt * stateSpeed(*s) * speed_;
    bool loop = clipLoops(*s);
    const float from = p.time;
    float to = from;
    if (len > 0.0f)
        to = from + rate / len;
    else if (rate > 0.0f) {
        to = std::max(from, 1.0f);  // an empty clip is over at once
        loop = false;
    }
    const bool fresh = p.fresh;
    // Stored before any handler runs, so handlers read the new time and their own play call is not
    // overwritten.
    p.time = to;
    p.fresh = false;

    // Events whose point this step passed, once per pass, in playback order.
    std::vector<std::pair<float, std::string>> crossed;
    const auto clip = controller_->clipFor(*s);
    // Playing backwards or standing still fires nothing, except that a fresh state with dt 0 still
    // fires events at its start point.
    if (clip && (to > from || (fresh && to >= from))) {
        for (const auto& e : clip->events()) {
            const float t = std::clamp(e.time, 0.0f, 1.0f);
            if (!loop) {
                // A fresh step includes its start and later steps exclude it, so an event on the
                // border of two steps fires once.
                if ((fresh ? from <= t : from < t) && t <= to) crossed.emplace_back(t, e.method);
                continue;
            }
            // k is the pass number. Going from 0.8 to 1.3 with an event at 0.1, k is floor(0.7) +
            // 1 = 1 and last is floor(1.2) = 1, so it fires once, at 1.1.
            double k = fresh ? std::ceil(from - t) : std::floor(from - t) + 1.0;
            // From a fresh 0 to 0.2, an event at 1 gives k = -1 and last = -1; raising k to 0
            // keeps the event from firing before the pass has been played.
            k = std::max(k, 0.0);
            const double last = std::floor(to - t);
            for (int n = 0; k <= last && n < 1000; k += 1.0, ++n)
                crossed.emplace_back(static_cast<float>(k + t), e.method);
        }
        // From 0.8 to 1.3, events at 0.2 and 0.9 must run as 0.9, then 1.2. Equal times keep the
        // clip's order.
        std::stable_sort(crossed.begin(), crossed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // The names are copies because a handler may play another state or change the controller; s
    // and p must not be used from here on. The remaining events still fire after such a change.
    for (const auto& c : crossed)
        fire(c.second);
    tryTransition(layer);
}

// All conditions must hold, and an empty list does. A missing parameter fails the transition, even
// for IfNot.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    using Mode = AnimatorCondition::Mode;
    for (const auto& c : t.conditions) {
        const AnimatorParameter* p = findParameter(c.parameter);
        if (!p) return false;
        const float v = p->type == AnimatorParameterType::Float ? p->floatValue
                        : p->type == AnimatorParameterType::Int ? static_cast<float>(p->intValue)
                                                                : (p->boolValue ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = p->boolValue;
                break;
            case Mode::IfNot:
                ok = !p->boolValue;
                break;
            case Mode::Greater:
                ok = v > c.threshold;
                break;
            case Mode::Less:
                ok = v < c.threshold;
                break;
            case Mode::Equals:
                ok = v == c.threshold;
                break;
            case Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::tryTransition(int layer) {
    const AnimatorState* s = stateOf(layer);
    if (!s) return;
    const AnimatorLayer& l = controller_->source().layers()[static_cast<std::size_t>(layer)];
    const Playback& p = layers_[static_cast<std::size_t>(layer)];
    for (const auto& t : l.transitions) {
        // An empty from matches any state but the target itself; only a named from can lead a
        // state back to itself.
        if (t.from.empty() ? t.to == s->name : t.from != s->name) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;
        // Time goes on counting over loops, so with exitTime 0.75 a looping state at 1.2 passes.
        if (t.hasExitTime && p.time < t.exitTime) continue;
        if (!conditionsHold(t)) continue;
        const AnimatorState* target = l.state(t.to);
        if (!target) continue;
        // Triggers are used up only once the transition is certain to be taken; a failed one
        // leaves them set for later.
        for (const auto& c : t.conditions)
            if (auto* q = findParameter(c.parameter); q && q->type == AnimatorParameterType::Trigger)
                q->boolValue = false;
        // The new state starts at 0, without the time left over from this step; at most one
        // transition is taken per layer and step.
        enter(layer, static_cast<int>(target - l.states.data()), 0.0f);
        return;
    }
}

void Animator::fire(const std::string& method) {
    auto it = handlers_.events.find(method);
    if (it == handlers_.events.end() || !it->second->hasSubscribers()) {
        Log::warning("AnimationEvent \"" + method + "\" on \"" + gameObject().name() + "\" has no receiver");
        return;
    }
    it->second->raise();
}

void Animator::removeEventHandlers(const void* owner) {
    for (auto& [name, e] : handlers_.events)
        e->remove(owner);
    handlers_.ik.remove(owner);
}

bool Animator::hasEventHandler(std::string_view method) const {
    auto it = handlers_.events.find(method);
    return it != handlers_.events.end() && it->second->hasSubscribers();
}

// The flag starts false, so values set before the first enable survive; only a previous disable
// causes a reset.
void Animator::onEnable() {
    if (resetOnEnable_) rebind();
    resetOnEnable_ = false;
}

void Animator::lateUpdate() {
    advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::onDisable() {
    resetOnEnable_ = !keepStateOnDisable_;
}

}  // namespace platform
