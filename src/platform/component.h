#pragma once
// Base of every behaviour attached to a scene object. All engine callbacks are declared here, in the order
// the engine delivers them; override the ones a component needs. The engine only iterates a step hook
// (fixedUpdate, update, lateUpdate) for classes that override it.
//
// A component's constructor runs before it is attached: touch gameObject() from awake() on, not before.
// Instantiating a template copies each component with its copy constructor; override remapReferences to
// point copied handles at the copy's own objects (see clone.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/routine.h"

namespace platform {

class GameObject;
class Transform;
class CloneMap;
class Collision;  // physics
class Collider;   // physics

enum class ContactPhase { Enter, Stay, Exit };

class Component : public Object {
  public:
    Component() = default;
    // A copy is unattached and keeps only the enabled flag; the derived class copies its own fields.
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;  // the object's name
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    bool markedForDestroy() const { return marked_; }

    template <class T>
    T* getComponent() const;  // defined in gameobject.h
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // ---- Lifecycle, in delivery order ------------------------------------------------------------------
    // Once, when the object is first active (at attach, at the end of a scene build or instantiation).
    virtual void awake() {}
    // Every time the component becomes enabled on an active object.
    virtual void onEnable() {}
    // Once, before the first step that would run, in creation order across all components.
    virtual void start() {}
    // Each fixed step of 0.008 s game time, before the physics step and its contact callbacks.
    virtual void fixedUpdate() {}
    // Each frame.
    virtual void update() {}
    // Each frame, after routines, delayed calls and tweens.
    virtual void lateUpdate() {}
    // Every time it stops being enabled on an active object, and before destruction.
    virtual void onDisable() {}
    // When destroyed (at the end of the frame of the destroy call), only if it was awake.
    virtual void onDestroy() {}
    // Contacts, delivered inside the fixed step, also to disabled components.
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    // After instantiation copied this component: redirect handles into the copied tree.
    virtual void remapReferences(const CloneMap&) {}

    // ---- Delayed calls by name: game time, cancelled when the object is destroyed, not when hidden --------
    void invoke(std::string name, float delay, std::function<void()> fn);
    void invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn);
    template <class C>
    void invoke(std::string name, float delay, void (C::*method)()) {
        invoke(std::move(name), delay, [self = static_cast<C*>(this), method] { (self->*method)(); });
    }
    template <class C>
    void invokeRepeating(std::string name, float delay, float interval, void (C::*method)()) {
        invokeRepeating(std::move(name), delay, interval,
                        [self = static_cast<C*>(this), method] { (self->*method)(); });
    }
    void cancelInvoke(std::string_view name);
    void cancelInvoke();  // all of this component's
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // ---- Routines (see routine.h) -----------------------------------------------------------------------
    // Runs the routine at once up to its first wait. On a hidden or doomed object it is not started: a
    // warning is logged and the handle is empty.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);  // only routines of this component
    void stopAllRoutines();
    bool isRunning(RoutineHandle handle) const;

  private:
    friend class World;
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    enum Hook : std::uint8_t { kFixed = 1, kUpdate = 2, kLate = 4 };

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    std::uint8_t hooks_ = 0;  // step hooks the class overrides
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable delivered, onDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool marked_ = false;
};

}  // namespace platform
