/*
 * Forwards a component's requests to the object it is attached to, to that object's world for
 * enabling, and to its engine's scheduler for delayed calls and routines. The scheduler calls that
 * start, stop or cancel work pass the component along as owner. Before attachment gameObject_ is
 * null: these requests then do nothing or return an empty result, whereas transform(), name() and
 * the tag calls require an attached component.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

// The cloner and hook flags belong to the class, so the copy needs them too. The remaining members
// take their defaults, so the copy has no object and has not been awoken or started.
Component::Component(const Component& other)
    : Object(other), cloner_(other.cloner_), hooks_(other.hooks_), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::compareTag(std::string_view tag) const {
    return gameObject_->compareTag(tag);
}

void Component::setEnabled(bool enabled) {
    // Returns early so the world is told only of real changes.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // An unattached component just stores the flag.
    if (!gameObject_) return;
    if (enabled)
        gameObject_->world().enable(*this);
    else
        gameObject_->world().disable(*this);
}

void Component::invoke(std::string name, float delay, std::function<void()> fn) {
    if (!gameObject_ || marked_) return;
    // The interval of -1 marks a single call; invokeRepeating() turns negative intervals into 0,
    // so it never passes such a value by accident.
    gameObject_->engine().scheduler().invoke(*this, std::move(name), delay, -1.0, std::move(fn));
}

void Component::invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn) {
    if (!gameObject_ || marked_) return;
    // A repeat of zero or less fires once a frame.
    gameObject_->engine().scheduler().invoke(*this, std::move(name), delay, interval < 0.0f ? 0.0 : interval,
                                             std::move(fn));
}

void Component::cancelInvoke(std::string_view name) {
    if (gameObject_) gameObject_->engine().scheduler().cancelInvoke(*this, name);
}
void Component::cancelInvoke() {
    if (gameObject_) gameObject_->engine().scheduler().cancelInvokes(*this);
}
bool Component::isInvoking(std::string_view name) const {
    return gameObject_ && gameObject_->engine().scheduler().isInvoking(*this, name);
}
bool Component::isInvoking() const {
    return gameObject_ && gameObject_->engine().scheduler().isInvoking(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!gameObject_) return {};
    // Tested after the null check because both the test and the warning read the object. A refused
    // routine is destroyed on return without being handed to the scheduler.
    if (!gameObject_->activeInHierarchy() || marked_ || gameObject_->markedForDestroy()) {
        Log::warning("Routine not started: object '" + gameObject_->name() + "' is inactive");
        return {};
    }
    return gameObject_->engine().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    if (gameObject_) gameObject_->engine().scheduler().stop(*this, handle);
}
void Component::stopAllRoutines() {
    if (gameObject_) gameObject_->engine().scheduler().stopAll(*this);
}
bool Component::isRunning(RoutineHandle handle) const {
    // Unlike stopRoutine(), this passes only the handle, not the component.
    return gameObject_ && gameObject_->engine().scheduler().running(handle);
}

}  // namespace platform
