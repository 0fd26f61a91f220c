/*
 * Forwards calls to the world, scheduler or scene service of whichever engine is current at the
 * moment of the call, so no state is kept here. Two functions do more than forward: instantiate
 * for a component finds the counterpart of the original inside the copied object, and destroy for
 * a handle first checks that its target still exists.
 */
#pragma once
// Game-facing object functions on the current engine: create, find, instantiate, destroy, keep.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace platform {

inline World& currentWorld() {
    return Engine::current().world();
}

inline GameObject& createObject(std::string name = "New Game Object", Transform* parent = nullptr) {
    return currentWorld().create(std::move(name), parent);
}
inline GameObject& createTemplate(std::string name) {
    return currentWorld().createTemplate(std::move(name));
}

inline GameObject& instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return currentWorld().instantiate(original, parent, worldPositionStays);
}
inline GameObject& instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent = nullptr) {
    return currentWorld().instantiate(original, position, rotation, parent);
}
// Instantiates the component's object and returns the copy's matching component.
template <class T>
T& instantiate(const T& original, Transform* parent = nullptr) {
    // The copy is made of the owning object, so the returned component lives on a new object of
    // its own.
    GameObject& copy = instantiate(original.gameObject(), parent);
    // Components are matched by position: if original sits at index 2 of from, index 2 of to is
    // returned. The cast is unchecked, so this depends on both lists having the same order.
    const auto& from = original.gameObject().components();
    const auto& to = copy.components();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == &original) return static_cast<T&>(*to[i]);
    // Reached when the copy's list is too short to hold the matching index. The lookup by type
    // must then find a T, as its result is dereferenced.
    return *copy.getComponent<T>();
}

inline void destroy(GameObject& object) {
    currentWorld().destroy(object);
}
inline void destroy(Component& component) {
    currentWorld().destroy(component);
}
template <class T>
void destroy(const Ref<T>& ref) {
    // An empty handle, or one whose target is gone, makes this a no-op.
    if (T* p = ref.get()) currentWorld().destroy(*p);
}
void destroy(GameObject& object, float delay);  // after delay seconds of game time
inline void dontDestroyOnLoad(GameObject& object) {
    currentWorld().dontDestroyOnLoad(object);
}

inline GameObject* find(std::string_view name) {
    return currentWorld().find(name);
}
inline GameObject* findWithTag(std::string_view tag) {
    return currentWorld().findWithTag(tag);
}
inline std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) {
    return currentWorld().findAllWithTag(tag);
}
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    return currentWorld().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    return currentWorld().findObjectsOfType<T>(includeInactive);
}

// Scene facade.
class SceneLoader {
  public:
    static bool loadScene(std::string_view name) { return Engine::current().scenes().loadScene(name); }
    static bool loadScene(int buildIndex) { return Engine::current().scenes().loadScene(buildIndex); }
    static std::shared_ptr<const SceneLoad> loadSceneAsync(std::string_view name) {
        return Engine::current().scenes().loadSceneAsync(name);
    }
    static std::shared_ptr<const SceneLoad> loadSceneAsync(int buildIndex) {
        return Engine::current().scenes().loadSceneAsync(buildIndex);
    }
    static const std::string& activeSceneName() { return Engine::current().scenes().activeSceneName(); }
    static int activeSceneIndex() { return Engine::current().scenes().activeSceneIndex(); }
    // The service's own event by reference, so handlers added here belong to the engine that is
    // current now.
    static Event<const SceneInfo&>& sceneLoaded() { return Engine::current().scenes().sceneLoaded; }
};

}  // namespace platform
