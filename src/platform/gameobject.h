#pragma once
// A scene object: name, tag, layer, own and hierarchy activity, a transform and its components.
// Objects are created and owned by the engine's World (see objects.h for the game-facing functions).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace platform {

class World;
class Engine;

namespace detail {
// Whether T overrides a step hook. An override T declares non-public makes the name inaccessible here,
// which also means it is overridden.
template <class T>
constexpr bool overridesFixed() {
    if constexpr (requires { &T::fixedUpdate; })
        return !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
    else
        return true;
}
template <class T>
constexpr bool overridesUpdate() {
    if constexpr (requires { &T::update; })
        return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    else
        return true;
}
template <class T>
constexpr bool overridesLate() {
    if constexpr (requires { &T::lateUpdate; })
        return !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    else
        return true;
}
}  // namespace detail

class GameObject : public Object {
  public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Showing runs awake/onEnable down the subtree, hiding runs onDisable and ends the subtree's routines.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;
    GameObject& root();

    bool isTemplate() const;  // part of a template tree: never active, never found
    bool markedForDestroy() const { return marked_; }
    bool keptAcrossLoads() const;
    int sceneIndex() const;  // build index of the scene it was made in (-1 before any scene)

    World& world() const { return *world_; }
    Engine& engine() const;

    // Attaches a new T built from args. On an active object outside a scene build it is awake (and
    // enabled) when this returns.
    template <class T, class... A>
    T& addComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        std::uint8_t hooks = 0;
        if (detail::overridesFixed<T>()) hooks |= Component::kFixed;
        if (detail::overridesUpdate<T>()) hooks |= Component::kUpdate;
        if (detail::overridesLate<T>()) hooks |= Component::kLate;
        Component::Cloner cloner = nullptr;
        if constexpr (std::is_copy_constructible_v<T>)
            cloner = [](const Component& src) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(src));
            };
        attach(std::move(c), hooks, cloner);
        return ref;
    }

    // Components of a type, on this object, below it (itself included) or above it (itself included).
    // Destroyed-marked components are still found until the end of the frame, as their object is.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (auto* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Contact delivery for the physics: every component of this object, unless the object is doomed.
    void sendCollision(ContactPhase phase, const Collision& collision);
    void sendTrigger(ContactPhase phase, Collider& other);

  private:
    // Calls deliver(component) for each awake component not being destroyed, until the object itself is.
    template <class F>
    void deliverContact(F&& deliver);
    friend class World;
    friend class Transform;
    void attach(std::unique_ptr<Component> c, std::uint8_t hooks, Component::Cloner cloner);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : transform_.children())
            ch->gameObject().collectInChildren(out, includeInactive);
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Shared by a whole root tree: a child takes its parent's on parenting and keeps them when detached.
    bool template_ = false;
    bool kept_ = false;
    bool marked_ = false;
    bool finalized_ = false;  // destroy callbacks done, about to be freed
    int scene_ = -1;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return gameObject_ ? gameObject_->getComponent<T>() : nullptr;
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->getComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::getComponentInParent() const {
    return gameObject_ ? gameObject_->getComponentInParent<T>() : nullptr;
}

}  // namespace platform
