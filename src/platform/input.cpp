/*
 * Turns raw finger, key and wheel events into a stable per-frame input state. Events queue up
 * between frames, and update() replays them onto the touch list, letting a finger begin or end at
 * most once per update so that game code polling each frame sees both phases. Back, key and wheel
 * input accumulates in pending fields that update() publishes and resets. Input::current() picks
 * which state callers read: an override first, then the current engine's service, then a
 * process-wide default.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {
InputState gDefaultInput;
InputState* gOverride = nullptr;

bool isOver(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

bool isFinite(glm::vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Every screen point game code sees is a number: a device that reports anything else is dropped.
bool finite(glm::vec2 p, const char* what) {
    if (isFinite(p)) return true;
    Log::warning(std::string("Input: dropped a touch ") + what + " at a point that is not a number");
    return false;
}
}  // namespace

InputState& Input::current() {
    if (gOverride) return *gOverride;
    if (Engine* engine = Engine::currentOrNull()) {
        if (InputState* s = engine->service<InputState>()) return *s;
        // The first request under an engine creates its state; later ones find it above.
        return engine->emplaceService<InputState>();
    }
    return gDefaultInput;
}

void Input::use(InputState* input) {
    gOverride = input;
}

InputState* Input::overriding() {
    return gOverride;
}

void InputState::fingerDown(int fingerId, glm::vec2 position) {
    if (!finite(position, "down")) return;
    pending_.push_back({EventKind::Down, fingerId, position});
}

void InputState::fingerMove(int fingerId, glm::vec2 position) {
    if (!finite(position, "move")) return;
    pending_.push_back({EventKind::Move, fingerId, position});
}

void InputState::fingerUp(int fingerId, glm::vec2 position) {
    // Queued without the finite check, since dropping a lift would leave the finger held down;
    // update() deals with a bad point.
    pending_.push_back({EventKind::Up, fingerId, position});
}

void InputState::fingerCancel(int fingerId) {
    pending_.push_back({EventKind::Cancel, fingerId, glm::vec2(0.0f)});
}

void InputState::backKey() {
    backPending_ = true;
}

void InputState::keyPress(KeyCode key) {
    // One bit per key, so repeated presses of a key before the next update merge into one.
    keysPending_ |= 1u << static_cast<int>(key);
}

void InputState::wheel(glm::vec2 position, float steps) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(steps)) return;
    // Steps add up until the next update, while only the latest position is kept.
    wheelPending_ += steps;
    wheelPosition_ = position;
}

Touch* InputState::find(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

const Touch* InputState::find(int fingerId) const {
    return const_cast<InputState*>(this)->find(fingerId);
}

void InputState::update() {
    // Polled before the queue is read, so events the provider adds now count in this frame.
    if (provider_) provider_->poll(*this);

    // Last frame's ended touches leave; the rest rest until an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return isOver(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }

    // Fingers that began or ended this frame; their later events wait for the next frame, in order.
    std::vector<int> changed;
    std::vector<int> deferred;
    std::vector<Event> later;
    auto contains = [](const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Where the finger was when this update began. Measuring from it makes the delta cover the
    // whole frame: from x = 10, moves to 14 and then 11 give deltas of 4 and then 1, not -3.
    auto startOf = [&](const Touch& t) { return t.position - t.deltaPosition; };

    for (const Event& e : pending_) {
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it.
        if (contains(deferred, e.fingerId)) {
            later.push_back(e);
            continue;
        }
        Touch* t = find(e.fingerId);
        switch (e.kind) {
            case EventKind::Down:
                // A finger that ended in this update may press again only in the next one,
                // otherwise its Ended phase would never be seen.
                if (contains(changed, e.fingerId)) {
                    deferred.push_back(e.fingerId);
                    later.push_back(e);
                    break;
                }
                if (t) break;  // already down: a repeated press changes nothing
                touches_.push_back(Touch{e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began});
                changed.push_back(e.fingerId);
                break;
            case EventKind::Move:
                if (!t) break;
                // A new touch keeps its Began phase and zero delta, and simply starts at the
                // latest point.
                if (t->phase == TouchPhase::Began) {
                    t->position = e.position;
                } else {
                    const glm::vec2 start = startOf(*t);
                    t->position = e.position;
                    t->deltaPosition = e.position - start;
                    t->phase =
                        t->deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
                }
                break;
            case EventKind::Up:
            case EventKind::Cancel:
                if (!t) break;
                // A tap that goes down and up between two updates shows Began now and Ended in the
                // next update. Down, up, down takes three updates to play out.
                if (contains(changed, e.fingerId)) {
                    deferred.push_back(e.fingerId);
                    later.push_back(e);
                    break;
                }
                // A lift at a point that is not a number lifts the finger where it was.
                if (e.kind == EventKind::Up && isFinite(e.position)) {
                    // The delta comes first because startOf reads the position that the next line
                    // overwrites.
                    t->deltaPosition = e.position - startOf(*t);
                    t->position = e.position;
                }
                t->phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                changed.push_back(e.fingerId);
                break;
        }
    }
    // Deferred events go back in arrival order, ahead of whatever is queued before the next
    // update.
    pending_ = std::move(later);

    // Each press is published for one update only, because its pending value is reset as it is
    // copied.
    backPressed_ = backPending_;
    backPending_ = false;
    keysPressed_ = keysPending_;
    keysPending_ = 0;
    wheelSteps_ = wheelPending_;
    wheelPending_ = 0.0f;
    // With no primary touch the last known position stays readable.
    if (const Touch* primary = find(kPrimaryFinger)) primaryPosition_ = primary->position;
}

void InputState::clear() {
    touches_.clear();
    pending_.clear();
    backPending_ = false;
    backPressed_ = false;
    keysPending_ = keysPressed_ = 0;
    wheelPending_ = 0.0f;
    wheelSteps_ = 0.0f;
}

Touch InputState::touch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::error("Input.GetTouch: index out of range");
        return Touch{};
    }
    return touches_[static_cast<size_t>(index)];
}

bool InputState::primaryDown() const {
    const Touch* t = find(kPrimaryFinger);
    return t && t->phase == TouchPhase::Began;
}

bool InputState::primaryHeld() const {
    const Touch* t = find(kPrimaryFinger);
    return t && !isOver(t->phase);
}

// Also true for a cancelled touch, and only until the next update removes it.
bool InputState::primaryUp() const {
    const Touch* t = find(kPrimaryFinger);
    return t && isOver(t->phase);
}

}  // namespace platform
