/*
 * Runs delayed calls and coroutines against the frame clock. A wait fills in a Wait record that
 * suspend() stores in the coroutine's promise; a later resumeReady() pass tests it with ready()
 * and continues the routine through resume(), which hands an ended one to finish(). Callbacks may
 * start or cancel other work while a pass walks the lists, so entries are only marked then and
 * erased at the end of a pass. Sequence numbers taken at the start of a pass keep newly queued
 * calls and waits out of it.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

namespace {
// Times are sums of float frame steps; a wait due "now" must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// ---- Routine ------------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this test, self-assignment would destroy the frame it is about to keep.
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    // The handle is still set only for a routine that was never started, because start() and
    // startNested() release it and the scheduler then destroys the frame.
    if (h_) h_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // The coroutine calls this from inside its own catch handler, so a bare throw brings back
        // the current exception to be identified. Afterwards the coroutine reaches its final
        // suspend point and resume() treats it as a normal end, which also lets its waiters
        // continue.
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::error("Routine ended by an exception");
    }
}

namespace {
// Within a fixed step, delays and game-time waits count from the fixed clock instead of the frame
// clock.
double gameNow(const TimeState& t) {
    return t.inFixedStep ? t.fixedTime : t.time;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Scheduler& s = *h.promise().scheduler;
    detail::Wait w;
    w.kind = detail::Wait::Kind::GameSeconds;
    // Begun at 3.0 with 2 seconds, the wait is due at 5.0. A frame whose summed time is 4.9999995
    // still qualifies, since ready() adds the epsilon of 0.000001.
    w.until = gameNow(s.time()) + seconds;
    s.suspend(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Scheduler& s = *h.promise().scheduler;
    detail::Wait w;
    w.kind = detail::Wait::Kind::RealSeconds;
    w.until = s.time().unscaledTime + seconds;
    s.suspend(h, std::move(w));
}

void NextFrame::await_suspend(Routine::Handle h) const {
    detail::Wait w;
    w.kind = detail::Wait::Kind::Frame;
    h.promise().scheduler->suspend(h, std::move(w));
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    detail::Wait w;
    w.kind = detail::Wait::Kind::EndOfFrame;
    h.promise().scheduler->suspend(h, std::move(w));
}

void WaitUntil::await_suspend(Routine::Handle h) {
    detail::Wait w;
    w.kind = detail::Wait::Kind::Condition;
    w.ready = std::move(condition);
    h.promise().scheduler->suspend(h, std::move(w));
}

void WaitWhile::await_suspend(Routine::Handle h) {
    detail::Wait w;
    w.kind = detail::Wait::Kind::Condition;
    w.ready = [c = std::move(condition)] { return !c(); };
    h.promise().scheduler->suspend(h, std::move(w));
}

bool WaitForRoutine::await_suspend(Routine::Handle h) const {
    // Returning false from await_suspend makes the coroutine carry on at once, so waiting for a
    // routine that has already ended costs no frame.
    return h.promise().scheduler->waitFor(h, routine);
}

bool Routine::Awaiter::await_suspend(Routine::Handle parent) {
    return parent.promise().scheduler->startNested(parent, std::move(child));
}

// ---- Scheduler: delayed calls ----------------------------------------------------------------------------

Scheduler::~Scheduler() {
    // Ended routines have a null handle; the others are suspended midway, and destroying their
    // frames runs the destructors of their locals.
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

void Scheduler::invoke(Component& owner, std::string name, double delay, double interval,
                       std::function<void()> fn) {
    // A negative delay counts as 0, and even then fn runs in a later pass, not inside this call.
    // The owner is kept as a plain pointer that runDelayedCalls() dereferences, so cancelInvokes()
    // must be called before the component's memory goes away.
    calls_.push_back(Call{&owner,
                          {},
                          std::move(name),
                          gameNow(time_) + std::max(delay, 0.0),
                          interval,
                          std::move(fn),
                          nextCallSeq_++});
}

void Scheduler::after(const GameObject& guard, double delay, std::function<void()> fn) {
    calls_.push_back(Call{nullptr,
                          Ref<const GameObject>(&guard),
                          {},
                          gameNow(time_) + std::max(delay, 0.0),
                          -1.0,
                          std::move(fn),
                          nextCallSeq_++});
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view name) {
    // Cancelling only sets a flag, because a running pass holds indices into calls_ that an erase
    // would shift. The next runDelayedCalls() removes the entry.
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void Scheduler::cancelInvokes(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.name == name; });
}

bool Scheduler::isInvoking(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner; });
}

void Scheduler::runDelayedCalls() {
    if (calls_.empty()) return;
    const std::uint64_t passSeq = nextCallSeq_;  // calls made during the pass wait for a later one
    const double now = time_.time + kTimeEpsilon;
    dueScratch_.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].seq < passSeq && calls_[i].due <= now) dueScratch_.push_back(i);
    // Calls run in order of due time, and those due at the same moment in the order they were
    // made.
    std::sort(dueScratch_.begin(), dueScratch_.end(), [this](std::size_t a, std::size_t b) {
        const Call &x = calls_[a], &y = calls_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (std::size_t idx : dueScratch_) {
        // calls_ may grow while a call runs: index it, never hold a reference across fn().
        for (int runs = 0;; ++runs) {
            Call& c = calls_[idx];
            if (c.cancelled || c.due > now) break;
            if (c.owner ? c.owner->markedForDestroy() : (!c.guard || c.guard->markedForDestroy())) {
                c.cancelled = true;
                break;
            }
            const double interval = c.interval;
            if (interval == 0.0 && runs > 0) break;
            if (interval < 0.0)
                c.cancelled = true;
            else if (interval > 0.0)
                c.due += interval;  // a late frame catches up on the repeats it missed
            else
                c.due = time_.time + 2 * kTimeEpsilon;  // every frame while game time moves
            // The function is moved to a local because fn() may grow calls_ and relocate the entry
            // that holds it. It is put back only if the callback did not cancel its own entry.
            std::function<void()> fn = std::move(c.fn);
            fn();
            if (interval < 0.0) break;
            if (!calls_[idx].cancelled) calls_[idx].fn = std::move(fn);
            if (interval == 0.0) break;
        }
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

// ---- Scheduler: routines ---------------------------------------------------------------------------------

Scheduler::Running* Scheduler::find(std::uint64_t id) {
    for (auto& r : routines_)
        if (r->id == id) return r.get();
    return nullptr;
}

const Scheduler::Running* Scheduler::find(std::uint64_t id) const {
    for (auto& r : routines_)
        if (r->id == id) return r.get();
    return nullptr;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto r = std::make_unique<Running>(Running{nextRoutineId_++, &owner, h});
    // The waits reach the scheduler through the promise, so it must be set before the first
    // resume. That resume runs the body up to its first wait, so the returned handle may name a
    // routine that has already ended.
    h.promise().scheduler = this;
    h.promise().id = r->id;
    Running& ref = *r;
    routines_.push_back(std::move(r));
    const std::uint64_t id = ref.id;
    resume(ref);
    return RoutineHandle{id};
}

bool Scheduler::startNested(Routine::Handle parent, Routine child) {
    Routine::Handle h = child.release();
    if (!h) return false;
    const std::uint64_t parentId = parent.promise().id;
    Running* p = find(parentId);
    // The child takes the parent's owner, so stopAll() finds it, and the parent's id, so stopping
    // the parent stops it too.
    auto r = std::make_unique<Running>(Running{nextRoutineId_++, p ? p->owner : nullptr, h, parentId});
    h.promise().scheduler = this;
    h.promise().id = r->id;
    Running& ref = *r;
    routines_.push_back(std::move(r));
    const std::uint64_t id = ref.id;
    resume(ref);
    // A child that ended in its first run leaves nothing to wait for, and the parent continues
    // without suspending.
    if (!running(RoutineHandle{id})) return false;
    detail::Wait w;
    w.kind = detail::Wait::Kind::Routine;
    w.routine = id;
    suspend(parent, std::move(w));
    return true;
}

bool Scheduler::waitFor(Routine::Handle h, RoutineHandle other) {
    if (!running(other)) return false;
    detail::Wait w;
    w.kind = detail::Wait::Kind::Routine;
    w.routine = other.id;
    suspend(h, std::move(w));
    return true;
}

void Scheduler::suspend(Routine::Handle h, detail::Wait wait) {
    // The frame number holds most waits back until a later frame. The sequence number separates
    // waits made before a pass from those made during it.
    wait.frame = time_.frameCount;
    wait.seq = waitSeq_++;
    h.promise().wait = std::move(wait);
}

void Scheduler::resume(Running& r) {
    // The reference stays valid while the routine starts others, since routines_ stores pointers
    // and growing it moves only those. The flag tells stopEntry() that the frame is executing and
    // must not be destroyed yet; a routine that stops itself therefore runs on to its next
    // suspension.
    r.resuming = true;
    r.handle.resume();
    r.resuming = false;
    if (r.stopped) {  // stopped while it ran: its frame could only go now
        r.handle.destroy();
        r.handle = nullptr;
        return;
    }
    if (r.handle.done()) finish(r);
}

void Scheduler::finish(Running& r) {
    const std::uint64_t id = r.id;
    // Set before the waiters are woken, so that running() already reports this routine as ended.
    r.stopped = true;
    r.handle.destroy();
    r.handle = nullptr;
    routinesDirty_ = true;
    // Whoever waits for it goes on in the same pass.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Running& w = *routines_[i];
        // A parent that is itself resuming is skipped: it is still inside startNested(), which
        // sees that the child ended and lets it continue.
        if (w.stopped || w.resuming || !w.handle) continue;
        const detail::Wait& wait = w.handle.promise().wait;
        if (wait.kind == detail::Wait::Kind::Routine && wait.routine == id) resume(w);
    }
}

void Scheduler::stopEntry(Running& r) {
    if (r.stopped) return;
    r.stopped = true;
    routinesDirty_ = true;
    if (!r.resuming && r.handle) {
        r.handle.destroy();
        r.handle = nullptr;
    }
    // Nested routines go down the chain: if A awaits B and B awaits C, stopping A stops B, which
    // stops C. Routines that merely wait for this one are not woken here; ready() releases them in
    // a later pass.
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->parent == r.id) stopEntry(*routines_[i]);
}

void Scheduler::stop(const Component& owner, RoutineHandle handle) {
    Running* r = find(handle.id);
    // A handle belonging to another component's routine is ignored.
    if (r && r->owner == &owner) stopEntry(*r);
}

void Scheduler::stopAll(const Component& owner) {
    if (routines_.empty()) return;
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == &owner) stopEntry(*routines_[i]);
}

bool Scheduler::running(RoutineHandle handle) const {
    const Running* r = find(handle.id);
    return r && !r->stopped;
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->stopped; }));
}

bool Scheduler::ready(const Running& r, bool endOfFrame, std::uint64_t passSeq) const {
    const detail::Wait& w = r.handle.promise().wait;
    // If the pass began with passSeq 8, a routine that asks for another end of frame during it
    // gets number 8 and is left for the next one.
    if (w.seq >= passSeq) return false;
    using K = detail::Wait::Kind;
    if (w.kind == K::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    const bool laterFrame = time_.frameCount > w.frame;
    switch (w.kind) {
        case K::Frame:
            return laterFrame;
        case K::GameSeconds:
            return laterFrame && time_.time + kTimeEpsilon >= w.until;
        case K::RealSeconds:
            return laterFrame && time_.unscaledTime + kTimeEpsilon >= w.until;
        case K::Condition:
            // The condition is not called in the frame that suspended the routine, and an empty
            // one counts as met.
            return laterFrame && (!w.ready || w.ready());
        case K::Routine:
            return !running(RoutineHandle{w.routine});
        default:
            return false;
    }
}

void Scheduler::compactRoutines() {
    if (!routinesDirty_) return;
    routinesDirty_ = false;
    // Erasing waits for the end of a pass, when no loop is indexing the list. An entry still
    // resuming is kept because resume() uses it after the coroutine returns.
    std::erase_if(routines_, [](const std::unique_ptr<Running>& r) { return r->stopped && !r->resuming; });
}

void Scheduler::resumeRoutines() {
    resumeReady(false);
}

void Scheduler::resumeEndOfFrame() {
    resumeReady(true);
}

void Scheduler::resumeReady(bool endOfFrame) {
    if (routines_.empty()) return;
    const std::uint64_t passSeq = waitSeq_;
    const std::size_t n = routines_.size();  // started during the pass: from the next pass on
    for (std::size_t i = 0; i < n; ++i) {
        Running& r = *routines_[i];
        // Checked afresh for each entry, since a routine resumed earlier in the pass may have
        // stopped or already continued this one.
        if (!r.stopped && !r.resuming && r.handle && ready(r, endOfFrame, passSeq)) resume(r);
    }
    compactRoutines();
}

}  // namespace platform
