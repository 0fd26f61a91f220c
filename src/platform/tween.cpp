/*
 * Animates transforms and plain numbers over time. The manager's factory functions fill a shared
 * TweenState and pass it to add(), which returns a weak handle for setting options. advance() then
 * takes the states that are due through advanceOne(): delay, capture of the start value, loop
 * counting, easing, writing the value and callbacks. Killing sets a flag, and advance() erases
 * flagged states after its walk, so callbacks may start or kill tweens while it runs. The static
 * facade at the end forwards to the current engine's manager.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace platform {

namespace detail {
// Settings, captured start and progress of one tween. The kind decides which values count: the V
// pair for moves and scale, the Q pair for rotations, points for a path, the F pair and setter for
// Value.
struct TweenState {
    enum class Kind { Move, LocalMove, Scale, Rotate, LocalRotate, Path, Value };
    Kind kind = Kind::Value;
    Ref<Transform> transform;
    Ref<GameObject> target;
    // Tells a tween that never had a target from one whose target is gone, since the reference is
    // empty in both cases.
    bool hasTarget = false;
    glm::vec3 fromV{0.0f}, toV{0.0f};
    glm::quat fromQ{1, 0, 0, 0}, toQ{1, 0, 0, 0};
    float fromF = 0.0f, toF = 0.0f;
    std::vector<glm::vec3> points;
    PathType pathType = PathType::CatmullRom;
    std::function<void(float)> setter;
    std::function<void()> onUpdate, onComplete;
    float duration = 0.0f;
    // Counted down once before the first loop; later loops do not wait again.
    float delayLeft = 0.0f;
    float elapsed = 0.0f;  // within the current loop
    int loops = 1;
    // Finished loops; whether it is odd gives the direction under PingPong.
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::uint64_t createdFrame = 0;
    bool ignoreTimeScale = false;
    bool paused = false;
    bool started = false;
    bool killed = false;
};
}  // namespace detail

using detail::TweenState;

namespace {

// Runs through p1 at t = 0 and p2 at t = 1. The outer points shape only the slopes: at p1 it is
// half of p2 - p0.
glm::vec3 catmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Segments share the progress equally.
glm::vec3 pathPoint(const std::vector<glm::vec3>& pts, PathType type, float p) {
    if (pts.empty()) return glm::vec3(0.0f);
    if (pts.size() == 1) return pts[0];
    // Easing may overshoot, but a path has nothing beyond its ends. NaN is caught separately
    // because clamp lets it through and converting it to int is undefined.
    p = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
    const int n = static_cast<int>(pts.size()) - 1;
    // Four points make three segments, so p = 0.5 gives 1.5: segment 1, halfway. At p = 1 the min
    // keeps segment 2 with local 1 and does not index past the last point.
    const int seg = std::min(static_cast<int>(p * n), n - 1);
    const float local = p * n - seg;
    if (type == PathType::Linear) return glm::mix(pts[seg], pts[seg + 1], local);
    // At either end of the path the end point itself stands in for the missing neighbour.
    const glm::vec3& p0 = pts[std::max(seg - 1, 0)];
    const glm::vec3& p3 = pts[std::min(seg + 2, n)];
    return catmullRom(p0, pts[seg], pts[seg + 1], p3, local);
}

// Takes the start value from the transform as it is now. advanceOne() calls this after the delay,
// so movement made during the delay is included and the tween does not jump back.
void capture(TweenState& s) {
    s.started = true;
    Transform* t = s.transform.get();
    if (!t) return;
    switch (s.kind) {
        case TweenState::Kind::Move:
            s.fromV = t->position();
            break;
        case TweenState::Kind::LocalMove:
            s.fromV = t->localPosition();
            break;
        case TweenState::Kind::Scale:
            s.fromV = t->localScale();
            break;
        case TweenState::Kind::Rotate:
            s.fromQ = t->rotation();
            break;
        case TweenState::Kind::LocalRotate:
            s.fromQ = t->localRotation();
            break;
        case TweenState::Kind::Path: {
            const glm::vec3 here = t->position();
            // The path starts where the object stands. With the object at H, points [A, B] become
            // [H, A, B] and A is reached at half progress; a first point already at H is not
            // doubled, which would add a segment without movement.
            if (s.points.empty() || glm::length(s.points.front() - here) > 1e-5f)
                s.points.insert(s.points.begin(), here);
            break;
        }
        case TweenState::Kind::Value:
            break;
    }
}

// p is eased progress: 0 the start value, 1 the end value (curves may overshoot).
void apply(TweenState& s, float p) {
    if (s.kind == TweenState::Kind::Value) {
        // Not clamped: from 10 to 20, an overshooting progress of 1.1 hands the setter 21.
        if (s.setter) s.setter(s.fromF + (s.toF - s.fromF) * p);
        return;
    }
    Transform* t = s.transform.get();
    if (!t) return;
    switch (s.kind) {
        case TweenState::Kind::Move:
            t->setPosition(glm::mix(s.fromV, s.toV, p));
            break;
        case TweenState::Kind::LocalMove:
            t->setLocalPosition(glm::mix(s.fromV, s.toV, p));
            break;
        case TweenState::Kind::Scale:
            t->setLocalScale(glm::mix(s.fromV, s.toV, p));
            break;
        case TweenState::Kind::Rotate:
            // slerp takes the shorter way round, so an end rotation 270 degrees away is reached by
            // turning 90 degrees the other way.
            t->setRotation(glm::slerp(s.fromQ, s.toQ, p));
            break;
        case TweenState::Kind::LocalRotate:
            t->setLocalRotation(glm::slerp(s.fromQ, s.toQ, p));
            break;
        case TweenState::Kind::Path:
            t->setPosition(pathPoint(s.points, s.pathType, p));
            break;
        case TweenState::Kind::Value:
            break;
    }
}

bool backwards(const TweenState& s) {
    return s.loopType == LoopType::PingPong && s.loopsDone % 2 == 1;
}

void complete(TweenState& s) {
    // Set before the callback, which therefore sees the tween as inactive and cannot complete it a
    // second time through kill().
    s.killed = true;
    if (s.onComplete) {
        // Moved to a local so that the function outlives its own call even if it sets a new
        // onComplete on this tween.
        std::function<void()> fn = std::move(s.onComplete);
        fn();
    }
}

// Advances one tween by dt, which may end the delay and finish several loops in a single call.
// Values at loop ends passed on the way are not written; one value and one onUpdate result from
// the call.
void advanceOne(TweenState& s, float dt) {
    if (s.delayLeft > 0.0f) {
        s.delayLeft -= dt;
        if (s.delayLeft > 0.0f) return;
        // Time beyond the delay is played, not lost: 0.1 left and a dt of 0.25 give the tween
        // 0.15.
        dt = -s.delayLeft;
        s.delayLeft = 0.0f;
    }
    if (!s.started) capture(s);
    s.elapsed += dt;
    // A duration that is not a number ends at once, as a zero one does.
    const bool instant = !(s.duration > 0.0f);
    while (instant || s.elapsed >= s.duration) {
        // Asked before the count goes up, as it concerns the loop just finished: under PingPong
        // the first loop ends at 1 and the second at 0. The curve is bypassed, so the end is exact
        // whatever the ease.
        const float end = backwards(s) ? 0.0f : 1.0f;
        s.loopsDone++;
        // A negative loop count is endless and has no last loop.
        const bool last = s.loops >= 0 && s.loopsDone >= s.loops;
        // An instant tween does one loop per call, because subtracting its duration would never
        // end the while. Three instant loops therefore complete on the third call, and endless
        // ones repeat until killed.
        if (last || instant) {
            apply(s, end);
            if (s.onUpdate) s.onUpdate();
            // The setter or onUpdate may have killed the tween just now; then it must not complete
            // as well.
            if (last && !s.killed) complete(s);
            return;
        }
        // Carries the rest into the next loop: with duration 1, an elapsed 2.25 leaves 0.25 after
        // two passes, so the rhythm does not drift with the frame rate.
        s.elapsed -= s.duration;
    }
    const float t = s.elapsed / s.duration;
    // The way back runs the same curve in reverse: a quarter into a returning loop is eased as
    // 0.75.
    apply(s, ease(s.ease, backwards(s) ? 1.0f - t : t));
    if (s.onUpdate) s.onUpdate();
}

bool targetGone(const TweenState& s) {
    // An object waiting for its deferred destroy counts as gone already. A Value tween made
    // without a target passes both tests and is never ended from here.
    if (s.hasTarget && (!s.target || s.target->markedForDestroy())) return true;
    return s.kind != TweenState::Kind::Value && !s.transform;
}

}  // namespace

// ---- Tween handle ----------------------------------------------------------------------------------------

Tween& Tween::ease(Ease e) {
    // The manager's lists own the state and the handle only watches it. On an erased tween these
    // calls do nothing, and returning *this still lets them be chained.
    if (auto s = s_.lock()) s->ease = e;
    return *this;
}
Tween& Tween::loops(int count, LoopType type) {
    if (auto s = s_.lock()) {
        // Any negative count means endless and is stored as -1; 0 is raised to 1, so a tween runs
        // at least once.
        s->loops = count < 0 ? -1 : std::max(count, 1);
        s->loopType = type;
    }
    return *this;
}
Tween& Tween::delay(float seconds) {
    // Ignored once the tween has started, because the start value is already captured.
    if (auto s = s_.lock())
        if (!s->started) s->delayLeft = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::ignoreTimeScale(bool ignore) {
    if (auto s = s_.lock()) s->ignoreTimeScale = ignore;
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    if (auto s = s_.lock()) s->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto s = s_.lock()) s->onComplete = std::move(fn);
    return *this;
}
bool Tween::active() const {
    auto s = s_.lock();
    return s && !s->killed;
}
bool Tween::paused() const {
    auto s = s_.lock();
    return s && !s->killed && s->paused;
}
void Tween::pause() {
    if (auto s = s_.lock()) s->paused = true;
}
void Tween::play() {
    if (auto s = s_.lock()) s->paused = false;
}
// With completeIt the tween jumps to its resting value and runs onComplete but not onUpdate;
// without it the value stays where it is and no callback runs.
void Tween::kill(bool completeIt) {
    auto s = s_.lock();
    if (!s || s->killed) return;
    if (completeIt && !targetGone(*s)) {
        // A tween still waiting has no start value yet, which a PingPong that rests at its start
        // needs, and a path needs its first point.
        if (!s->started) capture(*s);
        // An even number of PingPong loops rests at the start, so two loops end at 0 and three at
        // 1. An endless one is sent to its end value.
        const bool endsBack = s->loopType == LoopType::PingPong && s->loops > 0 && s->loops % 2 == 0;
        apply(*s, endsBack ? 0.0f : 1.0f);
        complete(*s);
    }
    // Marked, not erased, since this may run inside a callback of advance().
    s->killed = true;
}

// ---- Manager ---------------------------------------------------------------------------------------------

TweenManager::TweenManager(const TimeState& time) : time_(time) {}
TweenManager::~TweenManager() = default;

Tween TweenManager::add(std::shared_ptr<TweenState> s) {
    s->createdFrame = time_.frameCount;
    // Made before the move below empties s. While advance() is walking, new tweens wait in added_
    // so that the walked list does not grow.
    Tween handle(s);
    (advancing_ ? added_ : tweens_).push_back(std::move(s));
    return handle;
}

namespace {
std::shared_ptr<TweenState> transformTween(TweenState::Kind kind, Transform& target, float duration) {
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->transform = Ref<Transform>(target);
    // Kept beside the transform so that calls by GameObject find the tween and targetGone()
    // notices a pending destroy.
    s->target = Ref<GameObject>(target.gameObject());
    s->hasTarget = true;
    s->duration = duration;
    return s;
}
}  // namespace

Tween TweenManager::move(Transform& target, const glm::vec3& to, float duration) {
    auto s = transformTween(TweenState::Kind::Move, target, duration);
    s->toV = to;
    return add(std::move(s));
}
Tween TweenManager::localMove(Transform& target, const glm::vec3& to, float duration) {
    auto s = transformTween(TweenState::Kind::LocalMove, target, duration);
    s->toV = to;
    return add(std::move(s));
}
Tween TweenManager::scale(Transform& target, const glm::vec3& to, float duration) {
    auto s = transformTween(TweenState::Kind::Scale, target, duration);
    s->toV = to;
    return add(std::move(s));
}
Tween TweenManager::rotate(Transform& target, const glm::quat& to, float duration) {
    auto s = transformTween(TweenState::Kind::Rotate, target, duration);
    s->toQ = to;
    return add(std::move(s));
}
Tween TweenManager::localRotate(Transform& target, const glm::quat& to, float duration) {
    auto s = transformTween(TweenState::Kind::LocalRotate, target, duration);
    s->toQ = to;
    return add(std::move(s));
}
Tween TweenManager::path(Transform& target, std::vector<glm::vec3> points, float duration, PathType type) {
    auto s = transformTween(TweenState::Kind::Path, target, duration);
    s->points = std::move(points);
    s->pathType = type;
    return add(std::move(s));
}
Tween TweenManager::value(GameObject* target, float from, float to, float duration,
                          std::function<void(float)> setter) {
    auto s = std::make_shared<TweenState>();
    s->kind = TweenState::Kind::Value;
    // Without a target the calls by GameObject do not find this tween; it ends by itself, through
    // its handle or by killAll().
    if (target) {
        s->target = Ref<GameObject>(target);
        s->hasTarget = true;
    }
    s->fromF = from;
    s->toF = to;
    s->duration = duration;
    s->setter = std::move(setter);
    return add(std::move(s));
}

namespace {
template <class F>
int forTarget(std::vector<std::shared_ptr<TweenState>>& a, std::vector<std::shared_ptr<TweenState>>& b,
              const GameObject& target, F&& f) {
    int n = 0;
    for (auto* list : {&a, &b})
        for (std::size_t i = 0; i < list->size(); ++i) {
            // f may run an onComplete that starts tweens or clears the lists. The copy keeps this
            // state alive, and walking by index with the size read again survives a reallocation
            // where an iterator would not.
            std::shared_ptr<TweenState> s = (*list)[i];
            if (!s->killed && s->hasTarget && s->target.get() == &target) {
                f(s);
                ++n;
            }
        }
    return n;
}
}  // namespace

int TweenManager::kill(const GameObject& target, bool completeIt) {
    return forTarget(tweens_, added_, target,
                     [&](const std::shared_ptr<TweenState>& s) { Tween(s).kill(completeIt); });
}
int TweenManager::pause(const GameObject& target) {
    return forTarget(tweens_, added_, target, [](const std::shared_ptr<TweenState>& s) { s->paused = true; });
}
int TweenManager::play(const GameObject& target) {
    return forTarget(tweens_, added_, target,
                     [](const std::shared_ptr<TweenState>& s) { s->paused = false; });
}
// Paused tweens and those still in their delay count as well.
bool TweenManager::isTweening(const GameObject& target) const {
    for (auto* list : {&tweens_, &added_})
        for (auto& s : *list)
            if (!s->killed && s->hasTarget && s->target.get() == &target) return true;
    return false;
}

// Ends everything without running onComplete or moving a value to its end.
void TweenManager::killAll() {
    for (auto& s : tweens_)
        s->killed = true;
    for (auto& s : added_)
        s->killed = true;
    // During advance() the flags must do, because its loop still holds a reference to the current
    // state; it erases them itself.
    if (!advancing_) {
        tweens_.clear();
        added_.clear();
    }
}

std::size_t TweenManager::count() const {
    std::size_t n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& s : *list)
            n += s->killed ? 0 : 1;
    return n;
}

void TweenManager::advance(float gameDt, float realDt) {
    // added_ is filled only during a walk and emptied at its end, so nothing can be waiting there.
    if (tweens_.empty()) return;
    advancing_ = true;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // Stays valid through the callbacks: while advancing_ is set, killAll() does not clear the
        // list and add() writes to the other one.
        TweenState& s = *tweens_[i];
        if (s.killed) continue;
        // The tween ends silently; its onComplete does not run for a target that is gone.
        if (targetGone(s)) {
            s.killed = true;
            continue;
        }
        // A tween made in this frame waits for the next one, so its first step is a full dt that
        // began after it was created.
        if (s.paused || s.createdFrame >= time_.frameCount) continue;
        // The chosen clock drives the delay as well as the movement.
        advanceOne(s, s.ignoreTimeScale ? realDt : gameDt);
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->killed; });
    // Merged after the erase, so a new tween that was killed meanwhile stays in the list, skipped
    // and not counted, until the next advance() removes it.
    for (auto& s : added_)
        tweens_.push_back(std::move(s));
    added_.clear();
}

// ---- Facade ----------------------------------------------------------------------------------------------

namespace {
// Looked up on every call, so a tween belongs to the engine that is current when it is made.
TweenManager& mgr() {
    return Engine::current().tweens();
}
}  // namespace

Tween Tweens::move(Transform& t, const glm::vec3& to, float d) {
    return mgr().move(t, to, d);
}
Tween Tweens::localMove(Transform& t, const glm::vec3& to, float d) {
    return mgr().localMove(t, to, d);
}
Tween Tweens::scale(Transform& t, const glm::vec3& to, float d) {
    return mgr().scale(t, to, d);
}
Tween Tweens::rotate(Transform& t, const glm::quat& to, float d) {
    return mgr().rotate(t, to, d);
}
Tween Tweens::localRotate(Transform& t, const glm::quat& to, float d) {
    return mgr().localRotate(t, to, d);
}
Tween Tweens::path(Transform& t, std::vector<glm::vec3> points, float d, PathType type) {
    return mgr().path(t, std::move(points), d, type);
}
Tween Tweens::value(GameObject* target, float from, float to, float d, std::function<void(float)> setter) {
    return mgr().value(target, from, to, d, std::move(setter));
}
int Tweens::kill(const GameObject& target, bool completeIt) {
    return mgr().kill(target, completeIt);
}
int Tweens::pause(const GameObject& target) {
    return mgr().pause(target);
}
int Tweens::play(const GameObject& target) {
    return mgr().play(target);
}
bool Tweens::isTweening(const GameObject& target) {
    return mgr().isTweening(target);
}

}  // namespace platform
