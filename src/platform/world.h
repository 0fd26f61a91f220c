#pragma once
// Owns every scene object and runs their lifecycle: awake/enable as objects come to life, start in
// creation order, the step lists, deferred destroys, finds and instantiation.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/gameobject.h"

namespace platform {

class Engine;

class World {
  public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }

    GameObject& create(std::string name = "New Game Object", Transform* parent = nullptr);
    // A template is never active and never found; instantiate makes live copies of it.
    GameObject& createTemplate(std::string name);
    // Copies the tree (a template or a live object); the copy is named "<name>(Clone)". Without a parent
    // the copy takes the original's world placement; under a parent it keeps the original's local values
    // unless worldPositionStays.
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

    // Deferred to the end of the frame. From the call on the object and its subtree get no start, step,
    // delayed-call or routine callbacks; onDisable and onDestroy run at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    void dontDestroyOnLoad(GameObject& object);  // keeps the object's whole root tree

    // Active objects only, in creation order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!findable(*o, includeInactive)) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!findable(*o, includeInactive)) continue;
            for (auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }

    // While a batch is open, objects coming to life wait; closing the outermost batch runs their awake
    // and onEnable in creation order. Scene builds and instantiation run in a batch, so an object built
    // early can find one built later before its awake has run.
    void beginBatch() { ++batchDepth_; }
    void endBatch();
    struct Batch {
        explicit Batch(World& w) : world(w) { w.beginBatch(); }
        ~Batch() { world.endBatch(); }
        Batch(const Batch&) = delete;
        World& world;
    };

    // Frame phases, driven by the engine.
    void runStarts();
    void fixedUpdate();
    void update();
    void lateUpdate();
    void flushDestroys();
    // Destroys at once every root that is not kept across loads (a scene change).
    void unloadScene();
    void setActiveScene(int index) { activeScene_ = index; }
    int activeScene() const { return activeScene_; }

  private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    static bool findable(const GameObject& o, bool includeInactive) {
        return !o.template_ && (includeInactive || o.activeInHierarchy_);
    }

    GameObject& make(std::string name, Transform* parent);
    GameObject& copyTree(const GameObject& original, Transform* parent, CloneMap& map,
                         std::vector<Component*>& copies);
    void attached(Component& c);
    void hierarchyChanged(GameObject& root);  // recompute activity below root and deliver callbacks
    void propagateRootFlags(GameObject& root);
    void wake(Component& c);
    void enable(Component& c);
    void disable(Component& c);
    void queueStart(Component& c);
    void markTree(GameObject& o);
    void markComponent(Component& c);
    void destroyNow(std::vector<GameObject*>& roots, std::vector<Component*>& comps);
    template <class F>
    void preorder(GameObject& root, F&& f);
    template <class F>
    static void stepList(const std::vector<Component*>& list, F&& call);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startScratch_;
    std::vector<Component*> pendingWake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<GameObject*> activityScratch_;
    int batchDepth_ = 0;
    int activeScene_ = -1;
    bool listsDirty_ = false;
};

}  // namespace platform
